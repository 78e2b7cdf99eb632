#pragma once

#include <string>
#include <vector>

#include "offre/banque.h"
#include "offre/lexique.h"

class Racineur;

// The bank's checker: what would make a script built from it wrong or
// unlawful. Every finding refuses the bank, so that the program never builds
// a script from a question it should not ask.
struct ConstatBanque {
    size_t ligne = 0;     // from 1
    std::string message;  // French, Windows-1252

    bool operator==(const ConstatBanque&) const = default;
};

std::vector<ConstatBanque> VerifieBanque(const Banque& banque, const LexiqueOffre& competences,
                                         const LexiqueOffre& familles, const Racineur& racineur);

// The subject a question may not be asked about, by its label (« la
// grossesse »); empty when it asks about none.
std::string SujetInterdit(const std::string& question, const Racineur& racineur);
