// The module's one entry: the program resolves it by name (ChargeurGreffon).

#include "app/greffondirect.h"

extern "C" __attribute__((visibility("default"))) Greffon* vocarel_greffon() { return new GreffonDirect; }
