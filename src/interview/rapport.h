#pragma once

#include <string>
#include <vector>

#include "interview/analyse.h"
#include "interview/bilan.h"
#include "interview/entretientermine.h"

// The summary and the analyses as HTML, in UTF-8: the same text for the
// windows, the exported file, the PDF and the printer. Only the subset of
// HTML that Qt's rich text draws is used, so all four look alike, and a
// page holds everything it shows (no outside file, no script).

// Pieces with their found words marked (green for +, red for -).
std::string MorceauxHtml(const std::vector<Morceau>& morceaux);

// The summary: score, answers, mean, best and weakest answers, advice.
std::string BilanHtml(const Bilan& bilan, const std::vector<AnalyseReponse>& analyses);

// The summary of an ended interview with « Les conseils du coach » after it:
// what the summary page, the export, the printed pages and the past-interview
// window all show, from the one value.
std::string BilanCompletHtml(const EntretienTermine& entretien);

// One answer in full: the question, the answer with its words marked, the
// points and what the recruiter did next.
std::string AnalyseHtml(const AnalyseReponse& analyse);

// The title, the candidate, the date and the script.
std::string EnTeteHtml(const EntretienTermine& entretien);

// The interview as it was said, each line with who said it: the recruiter's
// phrase and the candidate's answer in turn, from the analyses; an interview
// without them (none counted) gives its transcript's lines, unnamed.
struct Replique {
    std::string locuteur;  // « Recruteur », the candidate's name, or empty
    std::string texte;
};
std::vector<Replique> Repliques(const EntretienTermine& entretien);

// « Récapitulatif »: those lines, one paragraph each.
std::string RecapitulatifHtml(const EntretienTermine& entretien);

// A whole page: header, summary with the coach's advice, the table of analyses
// (with each answer's coach note when the coach assessed them) and the
// récapitulatif.
std::string RapportHtml(const EntretienTermine& entretien);
