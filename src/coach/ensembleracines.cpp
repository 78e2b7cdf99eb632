/*
 * Indexes a list's one-word entries by stem and by folded spelling; contient accepts a word whose
 * lemma, stem or accent-restored stem is found.
 */
#include "coach/ensembleracines.h"

#include "coach/racineur.h"
#include "text/letters.h"

EnsembleRacines::EnsembleRacines(const LineList& entrees, const Racineur& racineur) {
    for (const auto& entree : entrees) {
        if (entree.find(' ') != std::string::npos) continue;
        racines_.insert(racineur.racine(entree));
        plies_.insert(Letters::fold(entree));
    }
}

bool EnsembleRacines::contient(const Mot& m, const MotEtiquete& e) const {
    return plies_.count(e.lemme) || racines_.count(m.racine) ||
           (!m.racine2.empty() && racines_.count(m.racine2));
}
