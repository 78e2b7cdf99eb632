#include "offre/intitule.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "offre/offre.h"
#include "text/letters.h"
#include "text/linelist.h"
#include "text/text.h"

namespace {

constexpr size_t kLongueurTitre = 80;

// Folded starts of a line that names the job: what follows the ":" is the title.
constexpr std::array<std::string_view, 6> kEtiquettes = {"intitule du poste", "intitule", "poste",
                                                         "offre d'emploi",    "metier",   "emploi"};
// Folded phrases after which an offer names the job it recruits for.
constexpr std::array<std::string_view, 10> kAnnonces = {
    "recrutons un ",    "recrutons une ", "recrute un ",    "recrute une ",  "recherchons un ",
    "recherchons une ", "recherche un ",  "recherche une ", "cherchons un ", "cherchons une "};
// Where a title taken from a sentence ends.
constexpr std::array<std::string_view, 9> kFins = {" pour ",  " afin ", " qui ",   " capable ", " dynamique ",
                                                   " motive", " (",     " en cdi", " en cdd"};

std::string SansMarques(std::string titre) {
    for (const std::string_view marque : {"(H/F)", "(F/H)", "H/F", "F/H", "(h/f)", "h/f", "(H-F)", "H-F"})
        for (size_t p; (p = titre.find(marque)) != std::string::npos;) titre.erase(p, marque.size());
    // « aide-soignant(e) », « administratif(ve) »: the ending of the other gender.
    for (size_t p = 0; (p = titre.find('(', p)) != std::string::npos;) {
        const size_t f = titre.find(')', p);
        const bool fin = f != std::string::npos && f - p <= 5 && p > 0 &&
                         std::isalpha(static_cast<unsigned char>(titre[p - 1]));
        if (fin)
            titre.erase(p, f - p + 1);
        else
            ++p;
    }
    // What follows a dash (the contract, the place) or a bracket (the level) is not the job.
    for (const std::string_view coupe : {" - ", " \x96 ", " \x97 ", " ("})
        if (const size_t p = titre.find(coupe); p != std::string::npos) titre.erase(p);
    titre = Text::trim(titre);
    while (!titre.empty() && std::string_view(".,;:!-").find(titre.back()) != std::string_view::npos)
        titre = Text::trim(titre.substr(0, titre.size() - 1));
    return titre;
}

// « Vendeur en boulangerie » as « vendeur en boulangerie », « Équipier » as
// « équipier »; « CHEF de rang » and « IT » as they are.
std::string Minuscule(std::string titre) {
    if (titre.size() > 1 && Minuscules(titre.substr(1, 1)) == titre.substr(1, 1))
        titre[0] = Minuscules(titre.substr(0, 1))[0];
    return titre;
}

std::string Propre(std::string_view brut) {
    std::string titre = SansMarques(std::string(brut));
    if (titre.size() > kLongueurTitre) return {};
    return Minuscule(titre);
}

std::string ParEtiquette(const LineList& lignes) {
    for (const auto& ligne : lignes) {
        const std::string plie = Letters::fold(Text::trim(ligne));
        for (const auto etiquette : kEtiquettes) {
            if (plie.rfind(etiquette, 0) != 0) continue;
            const size_t deux = plie.find(':', etiquette.size());
            if (deux == std::string::npos ||
                Text::trim(plie.substr(etiquette.size(), deux - etiquette.size())) != "")
                continue;
            const std::string trimmed = Text::trim(ligne);
            if (std::string t = Propre(trimmed.substr(deux + 1)); !t.empty()) return t;
        }
    }
    return {};
}

// Folding keeps one byte a character for the letters of a title, so positions agree.
std::string ParAnnonce(std::string_view texte) {
    const std::string plie = Letters::fold(texte);
    if (plie.size() != texte.size()) return {};
    for (const auto annonce : kAnnonces) {
        const size_t p = plie.find(annonce);
        if (p == std::string::npos) continue;
        const size_t debut = p + annonce.size();
        size_t fin = plie.find_first_of(".,;:!?\r\n", debut);
        if (fin == std::string::npos) fin = plie.size();
        for (const auto f : kFins)
            if (const size_t q = plie.find(f, debut); q != std::string::npos && q < fin) fin = q;
        if (std::string t = Propre(texte.substr(debut, fin - debut)); !t.empty()) return t;
    }
    return {};
}

// A first line that reads as a title, not as a sentence: a few words, no full stop.
constexpr size_t kMotsTitre = 10;

std::string PremiereLigne(const LineList& lignes) {
    for (const auto& ligne : lignes) {
        const std::string t = Text::trim(ligne);
        if (t.empty()) continue;
        const auto mots = static_cast<size_t>(std::count(t.begin(), t.end(), ' ')) + 1;
        if (mots > kMotsTitre || t.back() == '.') return {};
        return Propre(t);
    }
    return {};
}

}  // namespace

std::string Intitule(std::string_view offre) {
    const LineList lignes = Lines::split(offre);
    if (std::string t = ParEtiquette(lignes); !t.empty()) return t;
    if (std::string t = PremiereLigne(lignes); !t.empty()) return t;
    return ParAnnonce(offre);
}
