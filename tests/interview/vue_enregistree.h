#pragma once

// An engine's view that keeps what it was last shown and the whole transcript.

#include <string>

#include "interview/entretien.h"
#include "text/linelist.h"

class VueEnregistree : public VueEntretien {
public:
    std::string recruteur, echo;
    LineList transcript;
    int vidages = 0;

    void AfficheRecruteur(const std::string& phrase) override { recruteur = phrase; }
    void AfficheEcho(const std::string& reponse) override { echo = reponse; }
    void VideTranscript() override {
        transcript.clear();
        ++vidages;
    }
    void AjouteTranscript(const std::string& ligne) override { transcript.push_back(ligne); }
};
