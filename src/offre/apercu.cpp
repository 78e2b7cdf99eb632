/*
 * Turns a pasted offer into a short French preview. Blank text gives an invitation; otherwise the
 * offer is read and its title, first family and at most eight skill labels fill two lines. A read
 * that throws VocarelError gives the error's message and a full stop instead.
 */
#include "offre/apercu.h"

#include "offre/fautedonnees.h"
#include "offre/offre.h"
#include "text/error.h"
#include "text/text.h"

namespace {

constexpr size_t kCompetencesMontrees = 8;

std::string Competences(const OffreLue& offre, const Referentiel& r) {
    std::vector<std::string> libelles;
    for (const auto& c : offre.competences)
        if (libelles.size() < kCompetencesMontrees)
            libelles.push_back(r.donnees().competences[c.entree].libelle);
    if (libelles.empty()) return Fr("aucune compétence reconnue : le script posera les questions générales.");
    std::string texte = Text::enumerate(libelles);
    // With 11 skills recognised, the first 8 labels are listed and the line ends with "…" rather
    // than ".", showing that more were left out.
    return texte + (offre.competences.size() > libelles.size() ? Fr("…") : ".");
}

}  // namespace

std::string ApercuOffre(std::string_view texte, const Referentiel& r) {
    if (Text::trimView(texte).empty())
        return Fr("Vocarel dira ici le poste et les compétences qu'il lit dans l'offre.");
    try {
        const OffreLue offre = LitOffre(texte, r);
        std::string apercu = Fr("Poste : ") + offre.intitule;
        if (!offre.familles.empty())
            apercu += Fr(" (") + Cherche(r.donnees().familles, offre.familles.front())->libelle + ")";
        return apercu + Fr("\nL'offre demande ") + Competences(offre, r);
    } catch (const VocarelError& e) {
        return e.message() + ".";
    }
}
