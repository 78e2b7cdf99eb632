#pragma once

#include <QString>
#include <string>
#include <vector>

#include "interview/analyse.h"
#include "text/linelist.h"

// An ended interview as the dialogue window hands it to the history. Texts are
// Windows-1252 like every text of the window; the script file name is the
// window's own (a file system name).
struct EntretienTermine {
    std::string nom, prenom, titre;
    QString fichierScript;
    LineList script;  // the script text the interview ran on
    int score = 0;
    int reponses = 0;
    int moyenneMots = 0;
    LineList transcript;
    std::vector<AnalyseReponse> analyses;
};

// Where the dialogue window keeps each ended interview. Called once per
// interview, at its automatic closing or at "Terminer dialogue", whichever
// comes first; it must not throw: a history that cannot be written never
// stops the interview.
class HistoriqueEntretiens {
public:
    virtual ~HistoriqueEntretiens() = default;
    virtual void Enregistre(const EntretienTermine& entretien) = 0;
};
