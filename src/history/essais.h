#pragma once

// How an operation on the history file is tried: again while another program
// holds the file, for a while; once more after a damaged file was moved aside;
// otherwise it stops with the failure that a message will explain.

#include <functional>
#include <optional>

#include "history/echechistorique.h"

struct Essais {
    int attenteMs;                     // how long "occupé" is tried again
    std::function<void()> essai;       // throws EchecHistorique
    std::function<void()> apresEchec;  // closes what the failed try left open
    std::function<bool()> metDeCote;   // moves a damaged file aside; false when it cannot
};

// Nothing once an attempt succeeds; otherwise the last failure.
std::optional<EchecHistorique> Essaie(const Essais& essais);
