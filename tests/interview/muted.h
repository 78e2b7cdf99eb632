#pragma once

// An engine's view and best-scores table that take everything and show
// nothing, and draws that always take the first entry: for tests and
// benchmarks that only look at the engine itself.

#include <string>

#include "interview/entretien.h"
#include "interview/hasard.h"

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

class HasardZero : public Hasard {
public:
    int Tirage(int) override { return 0; }
};
