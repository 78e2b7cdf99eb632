#pragma once

#include <string>
#include <string_view>

#include "coach/evaluation.h"

// The coach's assessment as HTML in UTF-8, beside the specified score: its
// evidence is marked in the answer as typed, never in stems or folded forms.

// "Coach : 72/100 — <first piece of advice>", for the line under the boxes.
std::string LigneCoachHtml(const Evaluation& evaluation);

// The answer with every piece of evidence highlighted, then each criterion
// (points, what was found, its evidence) and the advice.
std::string CoachHtml(std::string_view reponse, const Evaluation& evaluation);
