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
// that finding all of them in an answer costs one look-up a stem. Stems are
// numbered once here, so that matching an entry compares numbers.
class Repertoire {
public:
    Repertoire(const ListesCoach& listes, const Racineur& racineur);

    // For each list, where its entries occur within one sentence: the longest
    // entry at a word wins, and occurrences of one list do not overlap.
    Occurrences trouve(const std::vector<Mot>& mots) const;

private:
    // A word's stem and its stem with é (Mot::racine2) by their numbers; a
    // stem that no entry holds, or none, is a negative number that matches nothing.
    struct Racines {
        int racine = -1, racine2 = -1;
    };
    struct Entree {
        Liste liste;
        std::vector<Racines> mots;
    };
    int numero(const std::string& racine);
    Racines numeros(const Mot& mot) const;
    size_t longueurA(const Entree& e, const std::vector<Mot>& mots, const std::vector<Racines>& racines,
                     size_t i) const;

    std::vector<Entree> entrees_;
    std::unordered_map<std::string, int> numeros_;
    std::vector<std::vector<size_t>> parPremierMot_;  // entries by the number of their first word's stems
};
