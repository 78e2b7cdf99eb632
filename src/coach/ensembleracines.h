#pragma once

#include <string>
#include <unordered_set>

#include "coach/decoupage.h"
#include "coach/grammaire.h"
#include "text/linelist.h"

class Racineur;

// The one-word entries of a list, by their stems and as written folded, so
// that a word is found by its stem ("tombée") or by its dictionary lemma
// ("mis" as "mettre").
class EnsembleRacines {
public:
    EnsembleRacines(const LineList& entrees, const Racineur& racineur);
    bool contient(const Mot& m, const MotEtiquete& e) const;

private:
    std::unordered_set<std::string> racines_, plies_;
};
