/*
 * Reads the script's entries and, for each of the three kinds an interview needs but the script
 * lacks, names it in a French message converted to Windows-1252.
 */
#include "interview/complet.h"

#include <vector>

#include "interview/script.h"
#include "text/cp1252.h"

std::string ManquesEntretien(const LineList& script) {
    if (script.size() < 3) return {};
    ListesEntretien listes;
    LitScriptEntretien(script, listes);
    std::vector<std::string> manques;
    if (listes.Intros.empty()) manques.push_back("aucune phrase d'introduction");
    if (listes.Questions.empty()) manques.push_back("aucune question de dialogue (de plus de 20 caractères)");
    if (listes.Conclusions.empty()) manques.push_back("aucune conclusion");
    if (manques.empty()) return {};

    std::string liste = manques.front();
    // The last item is joined with « ni » and the others with commas, so three gaps read « a, b ni
    // c ».
    for (size_t i = 1; i < manques.size(); ++i)
        liste += (i + 1 == manques.size() ? " ni " : ", ") + manques[i];
    return Cp1252::fromUtf8("Le script ne permet pas de commencer un entretien : il ne contient " + liste +
                            ". Complétez-le avec Dialogue > Script.");
}
