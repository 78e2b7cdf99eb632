#include "app/policesenavance.h"

#include <fontconfig/fontconfig.h>

// fontconfig may be initialised from any thread; a second FcInit finds the
// configuration made by the first.
PolicesEnAvance::PolicesEnAvance() : lecture_([] { FcInit(); }) {}

PolicesEnAvance::~PolicesEnAvance() { attends(); }

void PolicesEnAvance::attends() {
    if (lecture_.joinable()) lecture_.join();
}
