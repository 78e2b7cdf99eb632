#pragma once

#include <string>

#include "coach/evaluation.h"

// One answer's assessment in a line a careers adviser reads at a glance,
// Windows-1252: « Ligne 3 : 72/100 (45 mots, 19 s) ; acquis : Concret 15/15,
// Résultat 15/15 ; à travailler : Aisance 4/10, Longueur 6/10 ; conseil : ... ».
// The criteria to work on come by points lost, most first; one that does not
// apply to the question is left out.
std::string LigneResumeEvaluation(int ligne, const Evaluation& evaluation);

// The same place for a line with no answer: « Ligne 4 : vide, non évaluée ».
std::string LigneResumeVide(int ligne);
