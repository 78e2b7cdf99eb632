/*
 * Gathers every entry of the coach's lists for matching against a text. Each entry's words become
 * stem numbers, and the entry is filed under the stems of its first word. trouve numbers the
 * text's words the same way, without adding numbers. At each word it tries only the entries filed
 * under that word's stems, keeping the longest match of each list. Each list then takes the match
 * only when it starts after that list's last occurrence.
 */
#include "coach/repertoire.h"

#include <algorithm>

namespace {

constexpr int kAucune = -1;    // an entry's word without a second stem
constexpr int kInconnue = -2;  // a word of the text whose stem no entry holds

}  // namespace

// Decoupe gives each word its stem and, when it has one, its second stem; a line with no word is
// skipped.
Repertoire::Repertoire(const ListesCoach& listes, const Racineur& racineur) {
    for (size_t l = 0; l < NombreListes; ++l)
        for (const auto& ligne : listes.entrees[l]) {
            const std::vector<Mot> mots = Decoupe(ligne, racineur);
            if (mots.empty()) continue;
            Entree e{static_cast<Liste>(l), {}};
            for (const Mot& m : mots)
                e.mots.push_back({numero(m.racine), m.racine2.empty() ? kAucune : numero(m.racine2)});
            const size_t index = entrees_.size();
            // The entry is filed under both stems of its first word, so a text word that has
            // either stem reaches it.
            parPremierMot_[static_cast<size_t>(e.mots[0].racine)].push_back(index);
            if (e.mots[0].racine2 >= 0)
                parPremierMot_[static_cast<size_t>(e.mots[0].racine2)].push_back(index);
            entrees_.push_back(std::move(e));
        }
}

// A new stem takes the next number, the map's size before insertion: the first stem gets 0, the
// next 1. Each new stem also gets an empty bucket, so parPremierMot_ always has one bucket per
// number.
int Repertoire::numero(const std::string& racine) {
    const auto [it, nouvelle] = numeros_.try_emplace(racine, static_cast<int>(numeros_.size()));
    if (nouvelle) parPremierMot_.emplace_back();
    return it->second;
}

// Only looks numbers up, adding none: a stem no entry holds, and a missing second stem, both give
// kInconnue.
Repertoire::Racines Repertoire::numeros(const Mot& mot) const {
    const auto cherche = [this](const std::string& racine) {
        const auto it = numeros_.find(racine);
        return it == numeros_.end() ? kInconnue : it->second;
    };
    return {cherche(mot.racine), mot.racine2.empty() ? kInconnue : cherche(mot.racine2)};
}

namespace {

// The word of the text has one of the entry word's stems (Mot::aPourRacine).
template <typename R>
bool memesRacines(const R& texte, const R& entree) {
    // A text word never holds kAucune and an entry's first stem is never negative. Checking the
    // entry's second stem for a negative value stops two missing stems from comparing equal.
    return texte.racine == entree.racine || texte.racine2 == entree.racine ||
           (entree.racine2 >= 0 && (texte.racine == entree.racine2 || texte.racine2 == entree.racine2));
}

}  // namespace

size_t Repertoire::longueurA(const Entree& e, const std::vector<Mot>& mots,
                             const std::vector<Racines>& racines, size_t i) const {
    // An entry longer than the words left from i cannot match.
    if (i + e.mots.size() > mots.size()) return 0;
    for (size_t k = 0; k < e.mots.size(); ++k)
        if (mots[i + k].phrase != mots[i].phrase || !memesRacines(racines[i + k], e.mots[k])) return 0;
    return e.mots.size();
}

Occurrences Repertoire::trouve(const std::vector<Mot>& mots) const {
    std::vector<Racines> racines;
    racines.reserve(mots.size());
    for (const Mot& m : mots) racines.push_back(numeros(m));
    Occurrences trouves;
    std::array<size_t, NombreListes> libreDes{};  // the first word each list may still take
    std::array<size_t, NombreListes> plusLongue{};
    for (size_t i = 0; i < mots.size(); ++i) {
        // Per word, the longest match of each list starting at i; 0 means none.
        plusLongue.fill(0);
        for (const int r : {racines[i].racine, racines[i].racine2}) {
            if (r < 0) continue;
            for (size_t index : parPremierMot_[static_cast<size_t>(r)]) {
                const Entree& e = entrees_[index];
                auto& n = plusLongue[static_cast<size_t>(e.liste)];
                n = std::max(n, longueurA(e, mots, racines, i));
            }
        }
        for (size_t l = 0; l < NombreListes; ++l)
            if (plusLongue[l] > 0 && i >= libreDes[l]) {
                trouves[l].push_back({i, i + plusLongue[l]});
                libreDes[l] = i + plusLongue[l];
            }
    }
    return trouves;
}
