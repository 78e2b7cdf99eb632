#include "coach/repertoire.h"

#include <algorithm>

namespace {

bool memesRacines(const Mot& texte, const Mot& entree) {
    return texte.aPourRacine(entree.racine) || (!entree.racine2.empty() && texte.aPourRacine(entree.racine2));
}

}  // namespace

Repertoire::Repertoire(const ListesCoach& listes, const Racineur& racineur) {
    for (size_t l = 0; l < NombreListes; ++l)
        for (const auto& ligne : listes.entrees[l]) {
            Entree e{static_cast<Liste>(l), Decoupe(ligne, racineur)};
            if (e.mots.empty()) continue;
            const size_t index = entrees_.size();
            parPremierMot_[e.mots[0].racine].push_back(index);
            if (!e.mots[0].racine2.empty()) parPremierMot_[e.mots[0].racine2].push_back(index);
            entrees_.push_back(std::move(e));
        }
}

size_t Repertoire::longueurA(const Entree& e, const std::vector<Mot>& mots, size_t i) const {
    if (i + e.mots.size() > mots.size()) return 0;
    for (size_t k = 0; k < e.mots.size(); ++k)
        if (mots[i + k].phrase != mots[i].phrase || !memesRacines(mots[i + k], e.mots[k])) return 0;
    return e.mots.size();
}

Occurrences Repertoire::trouve(const std::vector<Mot>& mots) const {
    Occurrences trouves;
    std::array<size_t, NombreListes> libreDes{};  // the first word each list may still take
    std::array<size_t, NombreListes> plusLongue{};
    for (size_t i = 0; i < mots.size(); ++i) {
        plusLongue.fill(0);
        for (const std::string* r : {&mots[i].racine, &mots[i].racine2}) {
            if (r->empty()) continue;
            const auto it = parPremierMot_.find(*r);
            if (it == parPremierMot_.end()) continue;
            for (size_t index : it->second) {
                const Entree& e = entrees_[index];
                auto& n = plusLongue[static_cast<size_t>(e.liste)];
                n = std::max(n, longueurA(e, mots, i));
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
