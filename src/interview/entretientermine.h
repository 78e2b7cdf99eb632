#pragma once

// An interview as it ended, or as it was left: one value, made once from the
// engine by the dialogue window or read back from the history, that the
// summary page, its export and printing, the history and the past-interview
// window all show. Texts are Windows-1252; the script's file name is the one
// the file system gives, in UTF-8.

#include <string>
#include <vector>

#include "coach/evaluation.h"
#include "interview/analyse.h"
#include "interview/bilan.h"
#include "interview/dateheure.h"
#include "text/linelist.h"

class Entretien;

// The script an interview ran on.
struct ScriptEntretien {
    std::string fichier;    // as the dialogue window named it (UTF-8)
    std::string qualite;    // its first line: the recruiter's role
    std::string empreinte;  // Empreinte() of its text
    LineList motsPositifs;  // its Positif words; empty when they are not known

    std::string nomFichier() const;  // the name without its folder
    bool operator==(const ScriptEntretien&) const = default;
};

// File name, first line and SHA-256 of a script text (the words come with the interview).
ScriptEntretien ScriptDe(const LineList& script, std::string fichier);

// How the recruiter ran the interview: as the script alone says (the classic
// interview), or as a practice interviewer who follows up and never repeats.
enum class ModeEntretien { Classique, Guide };

struct EntretienTermine {
    std::string nom, prenom, titre;
    // When it began in the dialogue window; read from the history, when the
    // history kept it.
    DateHeure date;
    ScriptEntretien script;
    int score = 0;
    int reponses = 0;
    int moyenneMots = 0;
    bool interrompu = false;  // left by a new interview or by quitting, before its end
    LineList transcript;
    std::vector<AnalyseReponse> analyses;
    // The coach's assessment of each analysis, in the same order; empty when
    // the history did not keep them.
    std::vector<Evaluation> evaluations;
    ModeEntretien mode = ModeEntretien::Classique;

    std::string candidat() const;         // "Prénom Nom", or the name alone
    std::string scriptEtFichier() const;  // "Recruteur (Recrut.scp)"
    Bilan bilan() const;                  // the summary and its advice
    bool operator==(const EntretienTermine&) const = default;
};

// The interview the engine runs, or ran last, as it stands: its score, its
// analyses and the script's Positif words, with what the window holds.
EntretienTermine Termine(const Entretien& entretien, ScriptEntretien script, const DateHeure& debut,
                         LineList transcript, std::vector<Evaluation> evaluations = {},
                         bool interrompu = false);
