#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "coach/evaluation.h"

// An assessment as one line of JSON, in UTF-8:
//   {"note":72,"mots":54,"secondes":23,
//    "criteres":[{"id":"concret","nom":"Concret","points":9,"max":15,"constat":"...",
//                 "preuves":[{"debut":12,"longueur":7,"texte":"trois clients"}],"conseil":"..."},...],
//    "conseils":["...",...]}
// "debut" and "longueur" count characters of the answer as typed.
std::string EvaluationJson(const Evaluation& evaluation);

// That line read back, as the history keeps it: nothing for a text that is not
// such an object; a field missing or of another type is left empty, and a
// piece of evidence that does not lie inside its answer's words is dropped.
std::optional<Evaluation> LitEvaluationJson(std::string_view json);

// A Windows-1252 text as a JSON string, quotes included, in UTF-8.
std::string ChaineJson(std::string_view texte);
