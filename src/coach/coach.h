#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "coach/ensembleracines.h"
#include "coach/evaluation.h"
#include "coach/grammaire.h"
#include "coach/intentions.h"
#include "coach/lexique.h"
#include "coach/listes.h"
#include "coach/racineur.h"
#include "coach/repertoire.h"

// The coach: what a recruiter values in one answer, judged on nine criteria
// and explained with the candidate's own words. It judges what the answer
// says, not the words it uses: the precise things it names (a noun of the
// French dictionary, not a generic one, not the question's), the candidate's
// actions on them, the figures that measure them, the outcomes, and whether
// the answer answers what the question asks (its intention, data/coach/intentions.txt,
// and the script's guidance). Markers alone ("Résultat :", "par exemple", "+40 %")
// earn nothing. Points, thresholds and texts are in bareme.h.
// Deterministic: the same question, answer, guidance and lists always give the
// same assessment. One coach serves one thread (Racineur); the dictionary may be
// shared, and may be missing: the grammar then reads by the closed classes alone.
class Coach {
public:
    explicit Coach(const ListesCoach& listes, std::shared_ptr<const Lexique> lexique = nullptr);

    // `question` empty: an answer to no particular question. `consignes`: the
    // script's guidance on the question (what the recruiter looks for, a strong answer).
    Evaluation evalue(std::string_view question, std::string_view reponse,
                      std::string_view consignes = {}) const;

    // The follow-up phrase (relances.txt) for the criterion that lost most
    // points and has one; empty when there is none.
    std::string relance(const Evaluation& evaluation) const;
    const std::vector<Relance>& relances() const { return relances_; }
    // Whether a word is one of the common words (mots-courants.txt), case and accents ignored.
    bool courant(std::string_view mot) const;
    const Lexique* lexique() const { return lexique_.get(); }

private:
    Lecture lis(std::string_view texte) const;

    Racineur racineur_;
    Repertoire repertoire_;
    MotsOutils outils_;
    Intentions intentions_;
    EnsembleRacines nonActions_, issues_;
    std::shared_ptr<const Lexique> lexique_;
    std::unordered_set<std::string> courants_;  // folded
    std::vector<Relance> relances_;
};
