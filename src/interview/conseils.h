#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "interview/script.h"
#include "text/linelist.h"

// Guidance on the questions: a sixth section, right after the fifth "\*",
// which the interview's readers never reach. One line per question,
//     N - what the recruiter looks for/an example of a strong answer
// N being the number the Dialogue entry bears (the first entry bearing it),
// the first "/" parting the two texts; a sixth "\*" closes the section. The
// section is there only when the line after the fifth "\*" is such a line:
// anything else past the fifth marker stays text that nothing reads.

// One line of the section as read.
struct EntreeConseil {
    std::string numero;       // digits before the first "-", leading zeros dropped; empty when none
    bool barre = false;       // a "/" stands after that "-"
    ConseilQuestion conseil;  // both parts trimmed, each cut at kLongueurTexte
    bool coupe = false;       // a cut dropped more than blanks
};

EntreeConseil LitEntreeConseil(std::string_view ligne);

// Where the section stands, as line indexes from 0.
struct PlanConseils {
    bool presente = false;
    size_t debut = 0;     // its first entry
    size_t nombre = 0;    // its entries
    bool fermee = false;  // closed by a sixth marker
    size_t suite = 0;     // first line past the section; past the fifth marker when there is none
};

PlanConseils TrouveConseils(const LineList& script, const PlanSections& plan);

// The guidance of each Dialogue entry, in the section's order; empty when the
// script gives none. A line naming no entry, or an entry already given
// guidance, is left out.
std::vector<ConseilQuestion> LitConseils(const LineList& script);

// A guidance line as the writer writes it for Dialogue entry n: on one line,
// a "/" in what the recruiter looks for written "-".
std::string LigneConseil(size_t n, const ConseilQuestion& conseil);

// Guidance by the question the recruiter asks, as the interview reads it from
// its Dialogue entry; the first entry asking it that has guidance wins.
using ConseilsQuestions = std::unordered_map<std::string, ConseilQuestion>;
ConseilsQuestions ConseilsParQuestion(const LineList& script);

// What the recruiter looks for in the answer to the question, the coach's
// guidance on it (the strong answer is an example, not what is looked for);
// empty when the script gives none.
std::string Cherche(const ConseilsQuestions& conseils, const std::string& question);
