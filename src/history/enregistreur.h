#pragma once

// Keeps each ended interview in the history file for the dialogue window. A
// file that cannot be used costs one information box naming it; the
// interview goes on as if there were no history.

#include <functional>

#include "interview/historique.h"

class BaseHistorique;
class Messages;
class QWidget;

class EnregistreurHistorique : public HistoriqueEntretiens {
public:
    // The window the message box stands over, asked when there is one to show.
    using Parent = std::function<QWidget*()>;

    EnregistreurHistorique(BaseHistorique& base, Messages& messages, Parent parent);

    void Enregistre(const EntretienTermine& entretien) override;

private:
    BaseHistorique& base_;
    Messages& messages_;
    Parent parent_;
};
