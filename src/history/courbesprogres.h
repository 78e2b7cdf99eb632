#pragma once

// What Progrès draws of the coach's notes, without a window: which interviews
// the filters keep, one line per candidate (a line never joins two people),
// and which criteria moved between a candidate's first and last interviews
// shown. Texts are Windows-1252, but for the paragraphs of TextesEvolutions,
// in UTF-8 for the arrow that Windows-1252 lacks.

#include <optional>
#include <string>
#include <vector>

#include "history/resumecoach.h"

// One interview as the filters and the chart see it.
struct EntretienProgres {
    std::string candidat;   // "Prénom Nom"
    std::string script;     // the file name without its folder
    long long instant = 0;  // milliseconds since the epoch: the chart's abscissa
    bool interrompu = false;
    std::optional<int> note;  // the coach's, when the interview has one
    std::vector<PointsCritere> criteres;
};

// The filters' choice; an empty text keeps every candidate or every script.
struct SelectionProgres {
    enum class Etat { Tous, Termines, Interrompus };
    std::string candidat, script;
    Etat etat = Etat::Tous;
};

bool Garde(const EntretienProgres& entretien, const SelectionProgres& selection);

// One candidate's interviews kept by the selection and noted by the coach:
// the ranks in the list given, oldest first.
struct CourbeCandidat {
    std::string candidat;
    std::vector<size_t> rangs;

    bool operator==(const CourbeCandidat&) const = default;
};

// One line per candidate, the candidates in alphabetical order.
std::vector<CourbeCandidat> CourbesParCandidat(const std::vector<EntretienProgres>& entretiens,
                                               const SelectionProgres& selection);

// The score chart's lines: one per candidate and script (a line never joins
// two people, nor two scripts whose scores do not compare), with or without
// the coach's note; by candidate, then by script, alphabetically.
struct CourbeScores {
    std::string candidat, script;
    std::vector<size_t> rangs;

    bool operator==(const CourbeScores&) const = default;
};
std::vector<CourbeScores> CourbesDesScores(const std::vector<EntretienProgres>& entretiens,
                                           const SelectionProgres& selection);

// A candidate's colour, the same on both charts whoever else is shown: the
// place of her first interview among the people of the whole history, in date
// order, so that a newcomer takes the next colour and changes no one's.
size_t RangCandidat(const std::vector<EntretienProgres>& entretiens, const std::string& candidat);

// A criterion's mean points per answer it applied to, in the first and the
// last interview of a line.
struct Evolution {
    std::string nom;
    int avant = 0, apres = 0;
    int sur = 0;  // its mean maximum in the last interview

    bool operator==(const Evolution&) const = default;
};

// The criteria judged in both interviews, in the coach's order.
std::vector<Evolution> Evolutions(const EntretienProgres& premier, const EntretienProgres& dernier);

// One paragraph per line that holds two interviews or more, e.g.
//   « Zoé Martin (3 entretiens, du premier au dernier) : en progrès : Concret 4 → 12 sur 15,
//     Résultat 3 → 9 sur 15 ; en recul : Aisance 10 → 6 sur 10. »
// and for a single interview, that there is nothing to compare yet.
std::vector<std::string> TextesEvolutions(const std::vector<EntretienProgres>& entretiens,
                                          const std::vector<CourbeCandidat>& courbes);
