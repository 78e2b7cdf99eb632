/*
 * Passes each ended interview to the history base. A VocarelError becomes an information box over
 * the window parent_ returns and is not rethrown.
 */
#include "history/enregistreur.h"

#include "history/basehistorique.h"
#include "shell/qtext.h"
#include "shell/services.h"
#include "text/error.h"

EnregistreurHistorique::EnregistreurHistorique(BaseHistorique& base, Messages& messages, Parent parent)
    : base_(base), messages_(messages), parent_(std::move(parent)) {}

void EnregistreurHistorique::Enregistre(const EntretienTermine& entretien) {
    try {
        base_.enregistre(entretien);
    } catch (const VocarelError& e) {
        messages_.information(parent_(), toQString(e.message()));
    }
}
