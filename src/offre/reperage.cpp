/*
 * Turns text into stemmed words without the linking words, and finds, left to right, the lexicon
 * phrases those words name. The constructor runs each lexicon expression through the same Repere
 * that texts go through, so both lose the same words and can be compared stem by stem. trouve
 * looks up each word's stems in parPremiere_ and checks every candidate phrase with longueurA.
 */
#include "offre/reperage.h"

#include <array>

#include "coach/racineur.h"

namespace {

// Words that only link others: a phrase of the lexicon matches with or without them.
constexpr std::array<std::string_view, 16> kLiens = {"de", "du",  "des", "d", "la", "le",  "les", "l",
                                                     "un", "une", "et",  "a", "au", "aux", "en",  "avec"};

bool Lien(const Mot& mot) {
    for (const auto lien : kLiens)
        if (mot.plie == lien) return true;
    return false;
}

}  // namespace

TexteRepere Repere(std::string_view texte, const Racineur& racineur) {
    TexteRepere r{std::string(texte), {}};
    for (Mot& mot : Decoupe(texte, racineur))
        if (!Lien(mot)) r.mots.push_back(std::move(mot));
    return r;
}

Reperage::Reperage(const LexiqueOffre& lexique, const Racineur& racineur) {
    for (size_t e = 0; e < lexique.size(); ++e)
        for (const auto& expression : lexique[e].expressions) {
            Phrase p{e, {}};
            for (const Mot& mot : Repere(expression, racineur).mots) p.racines.push_back(mot.racine);
            // An expression made only of linking words (« de la ») keeps no stem and is never
            // indexed.
            if (p.racines.empty()) continue;
            parPremiere_[p.racines.front()].push_back(phrases_.size());
            phrases_.push_back(std::move(p));
        }
}

size_t Reperage::longueurA(const Phrase& p, const std::vector<Mot>& mots, size_t i) const {
    // Bounds come first: a phrase that would run past the last word gives 0, as does any stem that
    // differs.
    if (i + p.racines.size() > mots.size()) return 0;
    for (size_t k = 0; k < p.racines.size(); ++k)
        if (!mots[i + k].aPourRacine(p.racines[k])) return 0;
    return p.racines.size();
}

std::vector<Trouvaille> Reperage::trouve(const TexteRepere& texte) const {
    std::vector<Trouvaille> trouvailles;
    const auto& mots = texte.mots;
    for (size_t i = 0; i < mots.size();) {
        Trouvaille meilleure{0, i, i};
        // Both stems of the word are tried; an empty one, or one that starts no phrase, is
        // skipped.
        for (const std::string* racine : {&mots[i].racine, &mots[i].racine2}) {
            const auto it = parPremiere_.find(*racine);
            if (racine->empty() || it == parPremiere_.end()) continue;
            // Strict > keeps the first phrase found among equal lengths: of two 2-stem phrases at
            // i = 3, the earlier index sets fin to 5.
            for (size_t n : it->second)
                if (const size_t l = longueurA(phrases_[n], mots, i); i + l > meilleure.fin)
                    meilleure = {phrases_[n].entree, i, i + l};
        }
        if (meilleure.fin > i) trouvailles.push_back(meilleure);
        // After a match over words 3 to 5, reading resumes at word 5; after no match, at the next
        // word.
        i = std::max(meilleure.fin, i + 1);
    }
    return trouvailles;
}
