#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "coach/evaluation.h"
#include "interview/analyse.h"

// The coach's assessment as HTML in UTF-8, beside the specified score: its
// evidence is marked in the answer as typed, never in stems or folded forms.

// "Coach : 72/100 — <first piece of advice>", for the line under the boxes.
std::string LigneCoachHtml(const Evaluation& evaluation);

// The answer with every piece of evidence highlighted, then each criterion
// (points, what was found, its evidence) and the advice.
std::string CoachHtml(std::string_view reponse, const Evaluation& evaluation);

// « Les conseils du coach » for a whole interview (evaluations[i] assesses
// analyses[i]): each criterion that lost points, most lost first, with the
// candidate's answer where it lost most and what a stronger answer would add.
// Empty without assessments.
std::string ConseilsCoachHtml(const std::vector<AnalyseReponse>& analyses,
                              const std::vector<Evaluation>& evaluations);
