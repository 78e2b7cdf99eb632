#pragma once

// What the history keeps of the coach's assessments of one interview, beside
// each answer's own: the interview's note and, per criterion, the points
// earned over its answers, so that Progrès reads them without the answers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coach/evaluation.h"

// One criterion over an interview's answers.
struct PointsCritere {
    std::string id, nom;  // as the coach names it (nom in Windows-1252)
    int points = 0;       // earned, summed over the answers it applied to
    int max = 0;          // summed the same way
    int reponses = 0;     // the answers it applied to

    bool operator==(const PointsCritere&) const = default;
};

struct ResumeCoach {
    // The mean of the answers' notes, rounded; nothing without an assessment.
    std::optional<int> note;
    std::vector<PointsCritere> criteres;  // in the coach's order

    bool operator==(const ResumeCoach&) const = default;
};

ResumeCoach Resume(const std::vector<Evaluation>& evaluations);

// The criteria as the history keeps them, in UTF-8:
//   [{"id":"concret","nom":"Concret","points":27,"max":60,"reponses":4},...]
// Read back with no trust: a list that cannot be read is empty.
std::string JsonCriteres(const std::vector<PointsCritere>& criteres);
std::vector<PointsCritere> LitJsonCriteres(std::string_view json);
