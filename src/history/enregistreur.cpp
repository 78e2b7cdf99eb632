#include "history/enregistreur.h"

#include "history/basehistorique.h"
#include "shell/services.h"

EnregistreurHistorique::EnregistreurHistorique(BaseHistorique& base, Messages& messages, Parent parent)
    : base_(base), messages_(messages), parent_(std::move(parent)) {}

void EnregistreurHistorique::Enregistre(const EntretienTermine& entretien) {
    base_.enregistre(entretien);
    // Set on failure, and on success after a damaged file was moved aside.
    if (!base_.avis().isEmpty()) messages_.information(parent_ ? parent_() : nullptr, base_.avis());
}
