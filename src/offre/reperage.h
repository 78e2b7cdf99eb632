#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "coach/decoupage.h"
#include "offre/lexique.h"

class Racineur;

// A text's words as the offer's phrases are looked for: cut and stemmed as the
// coach reads an answer (accents, case, plurals and endings ignored: « relation
// clientèle » is found in « relations avec la clientèle »), the articles and
// the short prepositions left out.
struct TexteRepere {
    std::string texte;      // Windows-1252, as given
    std::vector<Mot> mots;  // without the words left out
    std::string ecrit(const Mot& mot) const { return texte.substr(mot.debut, mot.longueur); }
};

TexteRepere Repere(std::string_view texte, const Racineur& racineur);

// Where an entry of a lexicon is named: words [premier, fin) of TexteRepere::mots.
struct Trouvaille {
    size_t entree = 0;
    size_t premier = 0, fin = 0;
};

// Every phrase of a lexicon by its stems, indexed by its first stem.
class Reperage {
public:
    Reperage(const LexiqueOffre& lexique, const Racineur& racineur);

    // In text order; at each word the longest phrase wins, and what it covers
    // is not read again.
    std::vector<Trouvaille> trouve(const TexteRepere& texte) const;

private:
    struct Phrase {
        size_t entree;
        std::vector<std::string> racines;
    };
    size_t longueurA(const Phrase& p, const std::vector<Mot>& mots, size_t i) const;

    std::vector<Phrase> phrases_;
    std::unordered_map<std::string, std::vector<size_t>> parPremiere_;
};
