/*
 * Reads every coach word list through a reader the caller supplies, so the lists can come from any
 * folder. kFichiers gives each list's file name in the order of enum Liste. lue turns a file that
 * cannot be read into an empty list and records its name. LitRelances then splits the follow-up
 * lines into criterion and phrase.
 */
#include "coach/listes.h"

#include "text/text.h"

namespace {

// One name for each value of Liste, in the enum's order: the array is indexed by the enum's
// number, so a name out of place feeds its lines to the wrong list.
constexpr const char* kFichiers[NombreListes] = {
    "remplissage.txt",         "hesitations.txt", "familier.txt",      "negatif.txt",
    "negations-positives.txt", "qualites.txt",    "verbes-action.txt", "verbes-changement.txt",
    "resultats.txt",           "situations.txt",  "nombres.txt",       "demandes-questions.txt",
    "generiques.txt",          "locutions.txt",   "issues.txt",        "non-actions.txt",
    "etiquettes.txt",          "marqueurs.txt",   "unites.txt",        "vantardises.txt",
    "evaluatifs.txt",          "critiques.txt",   "formules.txt",
};

// A file the reader cannot give yields an empty list; its name is recorded only when the caller
// passed manquants.
LineList lue(const LecteurListe& lis, const std::string& fichier, std::vector<std::string>* manquants) {
    auto lignes = lis(fichier);
    if (!lignes) {
        if (manquants) manquants->push_back(fichier);
        return {};
    }
    return Lines::entries(*lignes);
}

}  // namespace

std::string FichierListe(Liste liste) {
    // For example, Liste::Negatif (number 3) gives "coach/negatif.txt".
    return std::string("coach/") + kFichiers[static_cast<size_t>(liste)];
}

ListesCoach LitListes(const LecteurListe& lis, std::vector<std::string>* manquants) {
    ListesCoach listes;
    for (size_t i = 0; i < NombreListes; ++i)
        listes.entrees[i] = lue(lis, FichierListe(static_cast<Liste>(i)), manquants);
    listes.motsCourants = lue(lis, ListeMotsCourants, manquants);
    listes.motsOutils = lue(lis, ListeMotsOutils, manquants);
    listes.intentions = lue(lis, ListeIntentions, manquants);
    listes.relances = LitRelances(lue(lis, ListeRelances, manquants));
    return listes;
}

std::vector<Relance> LitRelances(const LineList& lignes) {
    std::vector<Relance> relances;
    for (const auto& ligne : Lines::entries(lignes)) {
        // Only the first " : " splits the line: "exemple : un cas précis : chiffré" gives the
        // criterion "exemple" and the phrase "un cas précis : chiffré". The criterion is trimmed
        // and lowered in ASCII only, so accented capitals keep their case.
        const size_t deux = ligne.find(" : ");
        if (deux == std::string::npos) continue;
        relances.push_back(
            {Text::lowerAscii(Text::trim(ligne.substr(0, deux))), Text::trim(ligne.substr(deux + 3))});
    }
    return relances;
}
