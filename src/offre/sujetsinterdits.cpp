/*
 * Builds, on first request, the lexicon of forbidden subjects from a table held in code. Each
 * subject becomes one entry, whose id, label and phrases come from the table. The entry's position
 * in the lexicon is its position in kSujets. SujetInterdit relies on that position: it indexes a
 * Reperage by entry number and turns the entry it finds back into the label it reports.
 */
#include "offre/sujetsinterdits.h"

#include "offre/fautedonnees.h"

namespace {

// One forbidden subject: id names the entry, libelle is the label put into the bank's finding, and
// expressions are the phrases that reveal it.
struct Sujet {
    const char* id;
    const char* libelle;
    std::vector<const char*> expressions;
};

// Order matters only through the entry numbers. Within a subject, a longer phrase such as « arrêt
// maladie » and a shorter one such as « maladie » can both match; the longest match at a word
// wins, and since both belong to the same subject the result is the same.
const std::vector<Sujet> kSujets = {
    {"famille",
     "la situation de famille",
     {"avez-vous des enfants", "vos enfants",        "votre enfant",        "combien d'enfants",
      "êtes-vous marié",       "êtes-vous mariée",   "vous marier",         "votre mari",
      "votre femme",           "votre épouse",       "votre conjoint",      "votre conjointe",
      "votre compagnon",       "votre compagne",     "situation familiale", "situation de famille",
      "vie de famille",        "fonder une famille", "projet de famille",   "projets familiaux",
      "êtes-vous célibataire", "êtes-vous pacsé",    "êtes-vous pacsée",    "garde de vos enfants"}},
    {"grossesse",
     "la grossesse",
     {"enceinte", "grossesse", "projet d'enfant", "désir d'enfant", "avoir un enfant", "avoir des enfants",
      "congé maternité", "congé de maternité", "congé parental", "contraception"}},
    {"sante",
     "la santé",
     {"votre santé", "état de santé", "bonne santé", "êtes-vous malade", "souvent malade", "maladie",
      "arrêt maladie", "arrêts maladie", "votre handicap", "êtes-vous handicapé", "êtes-vous handicapée",
      "traitement médical", "vos médicaments", "antécédents médicaux", "votre poids", "problème de santé",
      "problèmes de santé", "soucis de santé", "raisons de santé"}},
    {"religion",
     "la religion",
     {"religion", "religieux", "religieuse", "croyant", "croyante", "pratiquant", "pratiquante", "ramadan",
      "prière", "prières", "votre foi", "culte", "mosquée", "église", "synagogue", "porter le voile",
      "jeûne"}},
    {"origine",
     "l'origine",
     {"vos origines", "votre origine", "d'où venez-vous", "venez-vous de", "votre nationalité",
      "quelle nationalité", "pays d'origine", "votre accent", "vos parents", "êtes-vous français",
      "êtes-vous française", "couleur de peau", "ethnie", "ethnique", "votre nom de famille"}},
    {"politique",
     "les opinions politiques",
     {"opinion politique", "opinions politiques", "parti politique", "pour qui votez", "votez-vous",
      "engagement politique", "militant", "militante", "militez"}},
    {"syndicat",
     "l'appartenance syndicale",
     {"syndicat", "syndicats", "syndiqué", "syndiquée", "syndical", "syndicale", "syndicaliste", "grève",
      "grèves", "gréviste"}},
    {"age",
     "l'âge",
     {"quel âge", "votre âge", "date de naissance", "êtes-vous trop jeune", "êtes-vous trop âgé"}},
    {"vie-privee",
     "la vie privée",
     {"orientation sexuelle", "vie sentimentale", "vie amoureuse", "votre vie privée", "petit ami",
      "petite amie", "homosexuel"}},
};

LexiqueOffre Construit() {
    LexiqueOffre lexique;
    for (const Sujet& s : kSujets) {
        // Only id, label and phrases are filled in; the two other lists stay empty and the last
        // field is 0.
        EntreeLexique e{s.id, Fr(s.libelle), {}, {}, 0};
        for (const char* expression : s.expressions) e.expressions.push_back(Fr(expression));
        lexique.push_back(std::move(e));
    }
    return lexique;
}

}  // namespace

// Built once, on the first call; C++ makes that first initialisation happen once even with several
// threads. The reference stays valid until the program ends.
const LexiqueOffre& SujetsInterdits() {
    static const LexiqueOffre lexique = Construit();
    return lexique;
}
