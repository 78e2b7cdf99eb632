#pragma once

#include "interview/hasard.h"
#include "interview/script.h"
#include "text/linelist.h"

#include <string>

// What the interview writes to: the dialogue window binds these to its boxes.
class VueEntretien {
public:
    virtual ~VueEntretien() = default;
    virtual void AfficheRecruteur(const std::string& phrase) = 0;  // recruiter box, replaced
    virtual void AfficheEcho(const std::string& reponse) = 0;      // echo box, replaced
    virtual void VideTranscript() = 0;
    virtual void AjouteTranscript(const std::string& ligne) = 0;  // appended; marks it modified
};

// Where an ended interview offers its result (the best-scores table).
class OffreScore {
public:
    virtual ~OffreScore() = default;
    virtual void MeilleurScore(const std::string& nom, int score) = 0;
};

// One interview at a time, from a script text to its score lines.
class Entretien {
public:
    enum class Etat { Aucun, EnCours, Clos };

    Entretien(Hasard& hasard, VueEntretien& vue, OffreScore& offre);

    // Start, before the identity dialog: false, with nothing changed, when the
    // script has fewer than 3 lines ("Aucun script n'est chargé"); otherwise
    // resets the counters and draws MaxReponses.
    bool Prepare(const LineList& script);

    // Start, after the identity dialog: false when the name is empty (nothing
    // else changes). Otherwise the interview runs from here on, its lists are
    // read from the script and the opening phrase is shown; a script without an
    // Introduction entry throws after the state is set.
    bool Commence(const std::string& nom, const std::string& prenom, const std::string& titre,
                  const LineList& script);

    // One submitted answer, as typed; ignored unless the interview runs.
    void Repond(const std::string& brute);

    void Reponse(const std::string& preparee);
    void CalculScore(const std::string& preparee);
    void FinDial();
    void Terminer();

    Etat etat() const { return etat_; }
    bool reponseOuverte() const { return etat_ == Etat::EnCours; }

    std::string Nom, Prenom, Titre;
    ListesEntretien listes;  // Intros, Questions, IndexMotsCles, Conclusions, MotsPositifs, MotsNegatifs
    LineList Trouvees;
    int NbReponses = 0;
    int MaxReponses = 0;
    int Score = 0;
    int TotalMots = 0;

private:
    Hasard& hasard_;
    VueEntretien& vue_;
    OffreScore& offre_;
    Etat etat_ = Etat::Aucun;
};
