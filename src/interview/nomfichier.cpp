/*
 * Builds an interview's file name: its kind, candidate and day, each reduced to hyphenated letters
 * and digits, joined by hyphens and followed by the extension.
 */
#include "interview/nomfichier.h"

#include <cstdio>
#include <vector>

#include "text/letters.h"

namespace {

// Letters and digits kept, folded; any other run one hyphen, none at the ends.
std::string tirets(std::string_view cp1252) {
    std::string out;
    for (const char c : Letters::fold(cp1252)) {
        const bool garde = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        // After folding, "jean  dupont!" gives "jean-dupont": the double blank makes one hyphen,
        // and the "!" makes one that is then dropped.
        if (garde)
            out.push_back(c);
        else if (!out.empty() && out.back() != '-')
            out.push_back('-');
    }
    if (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

std::string jour(const DateHeure& date) {
    if (!date.valide()) return {};
    char texte[40];
    std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", date.annee, date.mois, date.jour);
    return texte;
}

}  // namespace

std::string NomFichierEntretien(std::string_view sorte, std::string_view candidat, const DateHeure& date,
                                std::string_view extension) {
    std::string nom;
    for (const std::string& partie : {tirets(sorte), tirets(candidat), jour(date)}) {
        // An empty part, like an invalid date's, is left out with its hyphen.
        if (partie.empty()) continue;
        if (!nom.empty()) nom.push_back('-');
        nom += partie;
    }
    return nom + std::string(extension);
}
