#pragma once

#include "interview/entretientermine.h"

// Where the dialogue window keeps each interview: once it has ended (at its
// automatic closing or at "Terminer dialogue", whichever comes first) or,
// marked interrupted, when it is left before its end with at least one
// answer. It must not throw: a history that cannot be written never stops
// the interview.
class HistoriqueEntretiens {
public:
    virtual ~HistoriqueEntretiens() = default;
    virtual void Enregistre(const EntretienTermine& entretien) = 0;
};
