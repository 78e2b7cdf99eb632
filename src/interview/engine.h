#pragma once

#include <string>

#include "interview/hasard.h"
#include "interview/matcher.h"
#include "interview/script.h"
#include "text/linelist.h"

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
    // read from the script, the matchers built and the opening phrase is shown;
    // a script without an Introduction entry throws VocarelError after the
    // state is set, the lists read and the transcript's first line written.
    // An interview started here offers its score once (see FinDial).
    bool Commence(const std::string& nom, const std::string& prenom, const std::string& titre,
                  const LineList& script);

    // One submitted answer, as typed; ignored unless the interview runs.
    // Echoes it, replies, scores and counts it; the answer past MaxReponses
    // closes the interview, and when its reply was a conclusion the score
    // lines follow, with this answer scored and counted. A reply drawn from
    // an empty list throws VocarelError after the echo, before the scoring.
    void Repond(const std::string& brute);

    // The reply to one prepared answer. A conclusion (the fall-back at or past
    // MaxReponses) leaves the score lines due for Repond to write.
    void Reponse(const std::string& preparee);
    void CalculScore(const std::string& preparee);

    // Appends the score lines; offers Nom + " " + Prenom and Score to the
    // best-scores table only once per started interview. An offer that throws
    // does not count: the exception propagates and a later call offers again.
    void FinDial();
    void Terminer();

    // Mean words per counted answer, halves to the even neighbour; 0 when none.
    int MoyenneMots() const;
    LineList LignesScore() const;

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
    IndexReponses index_;  // built from listes by Commence
    MotsScore mots_;
    bool offreDue_ = false;
    bool lignesScoreDues_ = false;
};
