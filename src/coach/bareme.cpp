/*
 * Holds the coach's tables, each indexed by an enum value: criterion ids and names, each form's
 * rules, each fault's advice, and the findings and advice of every criterion. The four accessors
 * cast the enum to an array index without checking it. Each array must therefore list its entries
 * in the declaration order of its enum and hold as many as bareme.h counts. kTextes fills the
 * Textes fields by name.
 */
#include "coach/bareme.h"

namespace {

// Critere ids are compared with these strings by IdTexte when the coach finds a criterion or
// matches a follow-up phrase. A renamed id must be renamed wherever criteria are built and kept.
constexpr const char* kIds[NombreCriteres] = {"concret", "structure", "resultat", "engagement", "pertinence",
                                              "ton",     "aisance",   "longueur", "liste"};
// The names shown to people, in UTF-8, accents included.
constexpr const char* kNoms[NombreCriteres] = {"Concret", "Structure", "Résultat", "Engagement", "Pertinence",
                                               "Ton",     "Aisance",   "Longueur", "Liste"};

// By Forme: Recit, Methode, Parcours, Motivation, Defaut, Factuel, Questions, Libre.
constexpr ReglesForme kRegles[] = {
    {22, Plan::Recit, true, true, 45},    {16, Plan::Etapes, false, true, 35},
    {16, Plan::Contenu, false, true, 45}, {11, Plan::Contenu, false, false, 35},
    {11, Plan::Contenu, false, true, 35}, {3, Plan::Aucune, false, false, 8},
    {0, Plan::Aucune, false, false, 15},  {14, Plan::Contenu, false, true, 35},
};

// One advice per Defaut, in its declaration order: 21 entries for NombreDefauts. Adjacent literals
// join into one string, so a line split mid-sentence is still a single advice. Several entries
// repeat a kTextes text word for word, such as HorsSujet and pertinenceHorsSujet. Changing one
// leaves the other as it was.
constexpr const char* kConseils[NombreDefauts] = {
    "Répondez par des phrases qui disent ce que vous avez fait : une liste de mots ne montre rien.",
    "Répondez à la question posée : votre réponse parle d'autre chose.",
    "Évitez les critiques et les tournures négatives : présentez les faits, et ce que vous en avez appris.",
    "Ne niez pas une qualité (« pas motivé ») : dites ce que vous faites bien, ou ce que vous faites pour "
    "progresser.",
    "Retirez les mots de remplissage et les hésitations (« euh », « du coup », « je pense que peut-être »).",
    "Gardez un registre professionnel (« travail » plutôt que « boulot », « je n'ai pas » plutôt que « j'ai "
    "pas »).",
    "Ces chiffres ne sont pas crédibles (des taux empilés, 100 % ou plus) : un recruteur n'y croit pas. "
    "Donnez un "
    "chiffre vrai, et ce qu'il mesure.",
    "Des étiquettes vides (« Situation : », « Résultat : ») ne racontent rien : dites ce qui s'est passé, ce "
    "que "
    "vous avez fait, ce qui a changé.",
    "Vous annoncez un exemple (« par exemple », « concrètement ») sans le donner : nommez la situation, les "
    "personnes, ce que vous avez fait.",
    "Vous répétez la même phrase : dite une fois, elle compte une fois. Ajoutez plutôt un exemple.",
    "Une affirmation sans preuve (« je suis le meilleur », « jamais d'erreur ») ne convainc pas : "
    "remplacez-la par "
    "un fait que vous avez vécu.",
    "Vous parlez en termes généraux (« une méthode », « des résultats », « efficace ») : dites plutôt ce que "
    "vous "
    "avez fait, sur quoi, avec qui.",
    "Répondez avec vos mots et vos faits : une formule de lettre, une citation ou une supplique ne répond "
    "pas à la "
    "question.",
    "Préparez deux ou trois questions sur le poste, l'équipe ou les objectifs : en poser montre votre "
    "intérêt.",
    "Appuyez-vous sur un exemple précis : nommez les choses, les lieux, les personnes, les outils, et "
    "chiffrez si "
    "vous le pouvez.",
    "Dites ce que vous avez fait vous-même, sur quoi : « j'ai repris le planning », « je range les dossiers "
    "dans "
    "l'armoire ».",
    "Situez votre exemple : quand, où, dans quel poste, quel était le problème.",
    "Terminez par le résultat : ce qui a changé grâce à vous, pour qui, de combien.",
    "Développez : quelques phrases de plus laissent le temps d'un exemple.",
    "Resserrez : au-delà d'une minute et demie à l'oral, le recruteur décroche. Gardez l'exemple et le "
    "résultat.",
    "Dites ce que vous ferez plutôt que ce que vous pourriez faire.",
};

}  // namespace

// Each accessor turns the enum into its position in the table. A value must stay below the table's
// length, and the order of a table must follow its enum.
const char* IdTexte(IdCritere id) { return kIds[static_cast<size_t>(id)]; }
const char* NomCritere(IdCritere id) { return kNoms[static_cast<size_t>(id)]; }
const ReglesForme& Regles(Forme forme) { return kRegles[static_cast<size_t>(forme)]; }
const char* ConseilDefaut(Defaut d) { return kConseils[static_cast<size_t>(d)]; }

// Designated initialisers must follow the declaration order of the fields in Textes. Any text
// missing here would be a null pointer. structureRecit ends open, with a trailing space after "il
// manque", to be followed by the missing parts. The aisance texts start in lower case with no full
// stop. longueurCourte holds a %d for a number of words.
const Textes kTextes{
    .concretRien =
        "Appuyez-vous sur un exemple précis : nommez les choses, les lieux, les personnes, les outils "
        "(« les bulletins de paie », « le rayon frais »).",
    .concretSansMesure = "Chiffrez ce que vous racontez, si vous le pouvez : combien, en combien de temps.",
    .concretSansRepere = "Situez votre exemple : quand, où, dans quel poste.",
    .concretPlein = "Votre réponse est concrète : elle nomme ce dont elle parle.",
    .concretDouteux =
        "Des chiffres empilés ou invraisemblables ne comptent pas : un seul chiffre vrai, et ce qu'il "
        "mesure, convainc davantage.",
    .structureRecit =
        "Racontez dans l'ordre la situation, ce que vous avez fait, puis le résultat : il manque ",
    .structureEtapes =
        "Décrivez votre façon de faire en étapes précises : ce que vous faites d'abord, ensuite, sur "
        "quoi.",
    .structureContenu = "Étayez votre réponse : chaque phrase peut dire un fait précis de votre parcours.",
    .structurePleine = "Votre réponse est bien construite : chaque partie dit quelque chose de précis.",
    .resultatMesure = "Le résultat est clair et chiffré : c'est ce qui reste en mémoire du recruteur.",
    .resultatNomme = "Chiffrez le résultat si vous le pouvez : de combien, en combien de temps.",
    .resultatRien = "Terminez par le résultat : ce qui a changé grâce à vous, pour qui, de combien.",
    .engagementOn =
        "Remplacez le « on » vague par ce que vous avez fait vous-même (« j'ai organisé », « j'ai "
        "proposé »).",
    .engagementRien = "Dites ce que vous avez fait vous-même, avec « je » et ce sur quoi vous avez agi.",
    .engagementVide = "Dites sur quoi vous avez agi : « j'ai résolu » ne dit pas quoi ni comment.",
    .engagementPlein = "Vous dites ce que vous avez fait vous-même : le recruteur voit votre rôle.",
    .pertinencePleine = "Votre réponse porte sur la question posée.",
    .pertinenceFaible = "Reliez votre réponse à la question : répondez-y directement avant de développer.",
    .pertinenceHorsSujet = "Répondez à la question posée : votre réponse parle d'autre chose.",
    .pertinenceNonJugee = "Réponse à aucune question en particulier : non jugée.",
    .questionsRien =
        "Préparez deux ou trois questions sur le poste, l'équipe ou les objectifs : en poser montre "
        "votre intérêt.",
    .questionsPosees = "Vous posez des questions : elles montrent votre intérêt pour le poste.",
    .questionsGeneriques =
        "Posez des questions sur ce poste-ci : les missions, l'équipe, les outils, les premiers "
        "mois. Les valeurs ou le salaire se demandent à tout employeur.",
    .tonCritique =
        "Évitez les critiques et les tournures négatives : présentez les faits, et ce que vous en avez "
        "appris.",
    .tonNiee =
        "Ne niez pas une qualité (« pas motivé ») : dites ce que vous faites bien, ou ce que vous faites "
        "pour "
        "progresser.",
    .tonCourt =
        "Développez en phrases qui disent quelque chose : quelques mots ne montrent pas votre attitude.",
    .tonPlein = "Le ton est positif et professionnel.",
    .aisanceRemplissage =
        "retirez les mots de remplissage et les hésitations (« euh », « du coup », « je pense que "
        "peut-être »)",
    .aisanceFamilier =
        "gardez un registre professionnel (« travail » plutôt que « boulot », « je n'ai pas » plutôt "
        "que « j'ai pas »)",
    .aisanceConditionnel = "dites ce que vous ferez plutôt que ce que vous pourriez faire",
    .aisancePleine = "Vous vous exprimez avec assurance.",
    .aisanceCourte = "Développez en phrases complètes : l'aisance se juge sur quelques phrases.",
    .longueurCourte = "Développez : une réponse d'au moins %d mots laisse le temps d'un exemple.",
    .longueurLongue =
        "Resserrez : au-delà d'une minute et demie à l'oral, le recruteur décroche. Gardez l'exemple et "
        "le résultat.",
    .longueurPleine = "La longueur convient : entre vingt secondes et une minute et demie à l'oral.",
    .listePhrases = "Vous répondez par des phrases, pas par une liste de qualités.",
    .listeListe = "Une liste de qualités ne convainc pas : choisissez-en une et prouvez-la par un exemple.",
};
