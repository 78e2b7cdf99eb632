#pragma once

// An engine's view and best-scores table that take everything and show
// nothing: for tests and benchmarks that only look at the engine itself.

#include "interview/engine.h"

#include <string>

class VueMuette : public VueEntretien {
public:
    void AfficheRecruteur(const std::string&) override {}
    void AfficheEcho(const std::string&) override {}
    void VideTranscript() override {}
    void AjouteTranscript(const std::string&) override {}
};

class OffreMuette : public OffreScore {
public:
    void MeilleurScore(const std::string&, int) override {}
};
