#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "coach/decoupage.h"
#include "coach/listes.h"

// Words [premier, fin) of a text where one entry of a list was found.
struct Occurrence {
    size_t premier = 0, fin = 0;
};
using Occurrences = std::array<std::vector<Occurrence>, NombreListes>;

// Every entry of the coach's lists, by its stems, indexed by its first word so
// that finding all of them in an answer costs one look-up a word.
class Repertoire {
public:
    Repertoire(const ListesCoach& listes, const Racineur& racineur);

    // For each list, where its entries occur within one sentence: the longest
    // entry at a word wins, and occurrences of one list do not overlap.
    Occurrences trouve(const std::vector<Mot>& mots) const;

private:
    struct Entree {
        Liste liste;
        std::vector<Mot> mots;
    };
    size_t longueurA(const Entree& e, const std::vector<Mot>& mots, size_t i) const;

    std::vector<Entree> entrees_;
    std::unordered_map<std::string, std::vector<size_t>> parPremierMot_;
};
