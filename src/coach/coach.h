#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "coach/evaluation.h"
#include "coach/listes.h"
#include "coach/racineur.h"
#include "coach/repertoire.h"

// The coach: what a recruiter values in one answer, judged on nine criteria
// and explained with the candidate's own words. Deterministic: the same
// question, answer and lists always give the same assessment. One coach
// serves one thread: it keeps the stems it has taken (Racineur).
//
// The note is the points earned over the points that apply, out of 100:
//   Concret     15  figures (6, then 3 each, 9 at most) and an example, a moment or a task
//                   (4, then 2 each, 6 at most)
//   Structure   15  5 each for the situation or task, an action, a result (STAR)
//   Résultat    15  15 for a verb of change followed by a figure, 9 for an outcome stated
//   Engagement  10  4 for each action in the first person ("j'ai organisé"); 2 for each with
//                   "nous" when there is none; 3 off for a vague "on" used more than "je"
//   Pertinence  10  10 for two stems shared with the question, 6 for one; when the question
//                   asks for the candidate's questions, 25 for at least one question asked, out
//                   of 25. Not judged for an answer to no particular question.
//   Ton         10  earned by what the answer says without fault (see below); 5 off for each
//                   piece of negative content, 4 off for each quality denied ("pas motivé")
//   Aisance     10  the same way; 2 off for each filler, hedge, familiar word, "ne" left out
//                   ("j'ai pas") and conditional beyond the first
//   Longueur    10  in proportion up to 40 words (about 17 s at 140 words a minute), full up to
//                   210 words (90 s), then 1 off for every 15 words more, 3 at least; an answer
//                   to "avez-vous des questions" is full from 15 words
//   Liste        5  earned like Ton, less the share of words in lists; at least 1 for an
//                   answer in sentences, whatever it denies
// Words are counted as said: "j'ai" is one word. Ton, Aisance and Liste are
// earned in proportion up to 20 words that count,
// so that "Rien." earns next to nothing. An answer mostly made of a list (half
// its words or more) earns nothing on any criterion. Words of a clause that
// denies a quality never count for the candidate, and neither do words under
// a negation. When the question asks for questions, Concret, Structure,
// Résultat and Engagement do not apply.
class Coach {
public:
    explicit Coach(const ListesCoach& listes);

    // `question` empty: an answer to no particular question.
    Evaluation evalue(std::string_view question, std::string_view reponse) const;

    // The follow-up phrase (relances.txt) for the criterion that lost most
    // points and has one; empty when there is none.
    std::string relance(const Evaluation& evaluation) const;
    const std::vector<Relance>& relances() const { return relances_; }
    // Whether a word is one of the common words (mots-courants.txt), case and accents ignored.
    bool courant(std::string_view mot) const;

private:
    Racineur racineur_;
    Repertoire repertoire_;
    std::unordered_set<std::string> courants_;  // folded
    std::vector<Relance> relances_;
};
