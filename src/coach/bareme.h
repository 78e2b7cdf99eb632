#pragma once

#include <cstddef>

#include "coach/intentions.h"

// The coach's tuning in one place: every criterion's points and thresholds,
// the rules of each form of answer, the faults in order of importance and
// every advice text. A change here changes notes: raise kVersionCoach with
// it, so that the interviews kept are assessed again.
inline constexpr int kVersionCoach = 2;

enum class IdCritere { Concret, Structure, Resultat, Engagement, Pertinence, Ton, Aisance, Longueur, Liste };
inline constexpr size_t NombreCriteres = 9;
const char *IdTexte(IdCritere id);     // "concret", for files and programs
const char *NomCritere(IdCritere id);  // "Concret", for people (UTF-8)

struct Bareme {
    // Points of each criterion (IdCritere order); Pertinence is worth more when the question asks for
    // questions.
    int max[NombreCriteres] = {15, 15, 15, 10, 10, 10, 10, 10, 5};
    int pertinenceQuestions = 25;
    int questionsGeneriques = 10;  // of those 25, for questions that name nothing of the job

    // Concret: what the precise things named, the figures that measure them and the moments placed are worth,
    // against what fills the criterion for the form (ReglesForme::concretPlein).
    double parChose = 1.5, parMesure = 3, parRepere = 2;
    int reperesComptes = 2;

    int partieStructure = 5;  // each part of a story told, or each step of a method, up to max
    int resultatMesure = 15, resultatNomme = 12;
    int engagementPremiere = 4, engagementSuivante = 3, engagementNous = 2, engagementNousMax = 4,
        retraitOn = 3;
    int pertinenceDeux = 10, pertinenceUn = 6;  // by the signs that the answer answers the question
    int plafondHorsSujet = 35;                  // the note of an answer to another question, at most
    // What a recruiter sees through caps the note, whatever else the answer holds.
    int plafondQualiteNiee = 30, plafondVantardise = 30, plafondEtiquettes = 25, plafondMarqueurs = 30,
        plafondRepetition = 35, plafondChiffres = 25, plafondGeneralites = 30, plafondCritique = 35,
        plafondRegistre = 45, plafondFormules = 30;
    // A story or a method with no action of the candidate's own is about someone else.
    int plafondSansAction = 55;
    size_t registreMin = 2;  // familiar words or "ne" left out from which the register caps the note
    // Generalities: at least this many generic nouns and judgements, and this many times the precise
    // things and figures (plus one).
    double generalitesMin = 5, generalitesPart = 1.5;

    int retraitNegatif = 5, retraitQualiteNiee = 4, retraitAisance = 2;
    int motsPourLaForme = 20;      // Ton, Aisance and Liste are earned in proportion up to this many words
    double partSansContenu = 0.4;  // and at this share only when the answer names nothing
    int motsLongMax = 210, motsParRetrait = 15, longueurMin = 3;
    size_t motsLus =
        2000;  // words read at most: a longer answer is judged on its start, its length on the whole
};
inline constexpr Bareme kBareme{};

enum class Plan { Recit, Etapes, Contenu, Aucune };

struct ReglesForme {
    double concretPlein;  // 0: Concret not judged
    Plan plan;            // what Structure looks for
    bool resultat, engagement;
    int motsAssez;  // Longueur is full from this many words
};
const ReglesForme &Regles(Forme forme);

// The faults a recruiter notices, most serious first: the live line names the
// first one found, the Bilan lists them in this order.
enum class Defaut {
    Liste,
    HorsSujet,
    Critique,
    QualiteNiee,
    Remplissage,
    Familier,
    ChiffresDouteux,
    EtiquettesVides,
    MarqueursVides,
    Repetition,
    Vantardise,
    Generalites,
    Formules,
    SansQuestion,
    SansExemple,
    SansAction,
    SansSituation,
    SansResultat,
    TropCourt,
    TropLong,
    Conditionnels,
};
inline constexpr size_t NombreDefauts = 21;
const char *ConseilDefaut(Defaut d);  // UTF-8

// The findings and advice of each criterion, UTF-8.
struct Textes {
    const char *concretRien, *concretSansMesure, *concretSansRepere, *concretPlein, *concretDouteux;
    const char *structureRecit, *structureEtapes, *structureContenu, *structurePleine;
    const char *resultatMesure, *resultatNomme, *resultatRien;
    const char *engagementOn, *engagementRien, *engagementVide, *engagementPlein;
    const char *pertinencePleine, *pertinenceFaible, *pertinenceHorsSujet, *pertinenceNonJugee;
    const char *questionsRien, *questionsPosees, *questionsGeneriques;
    const char *tonCritique, *tonNiee, *tonCourt, *tonPlein;
    const char *aisanceRemplissage, *aisanceFamilier, *aisanceConditionnel, *aisancePleine, *aisanceCourte;
    const char *longueurCourte, *longueurLongue, *longueurPleine;
    const char *listePhrases, *listeListe;
};
extern const Textes kTextes;
