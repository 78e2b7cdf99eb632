/*
 * Reads an offer: it checks the offer's length, takes its title, then counts the lexicon's skills
 * and job families found in it, with a find in the title weighing three times a find in the body.
 * Skills are merged by lexicon entry and sorted most counted first, with ties broken by first
 * appearance. Families collect points in a map, and the leading ones are counted in principales.
 * The words that named each skill are kept whole, hyphens included, and lowered, for the script's
 * keywords.
 */
#include "offre/offre.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "offre/fautedonnees.h"
#include "offre/intitule.h"

namespace {

constexpr size_t kPoidsIntitule = 3;

void AjouteMot(std::vector<std::string>& mots, const std::string& mot) {
    if (std::find(mots.begin(), mots.end(), mot) == mots.end()) mots.push_back(mot);
}

// A word as the interview matches it: « week-end », « aide-soignant » whole,
// since an answer keeps the hyphen.
std::string MotEntier(const TexteRepere& texte, const Mot& mot) {
    // ASCII letters as isalpha sees them, plus every byte from 0xC0, which covers the accented
    // letters of Windows-1252.
    const auto lettre = [&](size_t i) {
        const auto b = static_cast<unsigned char>(texte.texte[i]);
        return std::isalpha(b) || b >= 0xC0;
    };
    size_t debut = mot.debut, fin = mot.debut + mot.longueur;
    // Extends across hyphens on both sides. If mot covers « soignant » in « aide-soignant »,
    // texte[4] is '-' and texte[3] is a letter, so debut moves to 3 and then back to 0, giving «
    // aide-soignant ». The debut > 1 test keeps debut - 2 in range.
    while (debut > 1 && texte.texte[debut - 1] == '-' && lettre(debut - 2)) {
        debut -= 2;
        while (debut > 0 && lettre(debut - 1)) --debut;
    }
    while (fin + 1 < texte.texte.size() && texte.texte[fin] == '-' && lettre(fin + 1)) {
        fin += 2;
        while (fin < texte.texte.size() && lettre(fin)) ++fin;
    }
    return texte.texte.substr(debut, fin - debut);
}

void Compte(std::vector<CompetenceDemandee>& demandes, const TexteRepere& texte,
            const std::vector<Trouvaille>& trouvees, size_t poids) {
    for (const auto& t : trouvees) {
        auto it = std::find_if(demandes.begin(), demandes.end(),
                               [&](const CompetenceDemandee& c) { return c.entree == t.entree; });
        // A skill seen for the first time enters with a count of 0, its first word position, and
        // no words yet.
        if (it == demandes.end()) it = demandes.insert(demandes.end(), {t.entree, 0, t.premier, {}});
        it->fois += poids;
        for (size_t i = t.premier; i < t.fin; ++i)
            AjouteMot(it->mots, Minuscules(MotEntier(texte, texte.mots[i])));
    }
}

std::vector<CompetenceDemandee> Competences(const TexteRepere& offre, const TexteRepere& titre,
                                            const Referentiel& r) {
    std::vector<CompetenceDemandee> demandes;
    Compte(demandes, titre, r.competences().trouve(titre), kPoidsIntitule);
    // Positions from the title count words of the title, not of the offer. Setting them to 0 puts
    // the title's skills ahead of offer-only skills on equal counts. A later find in the body
    // keeps that 0.
    for (auto& c : demandes) c.premiere = 0;
    Compte(demandes, offre, r.competences().trouve(offre), 1);
    // Example: a skill named once in the title and twice in the body scores 3 + 2 = 5 and ranks
    // before a skill named four times in the body only.
    std::stable_sort(demandes.begin(), demandes.end(),
                     [](const CompetenceDemandee& a, const CompetenceDemandee& b) {
                         return a.fois != b.fois ? a.fois > b.fois : a.premiere < b.premiere;
                     });
    return demandes;
}

void Familles(OffreLue& lue, const TexteRepere& offre, const TexteRepere& titre, const Referentiel& r) {
    std::map<size_t, size_t> points;
    for (const auto& t : r.familles().trouve(titre)) points[t.entree] += kPoidsIntitule;
    for (const auto& t : r.familles().trouve(offre)) points[t.entree] += 1;
    std::vector<std::pair<size_t, size_t>> rangs(points.begin(), points.end());
    std::stable_sort(rangs.begin(), rangs.end(), [](auto& a, auto& b) { return a.second > b.second; });
    for (const auto& [entree, n] : rangs) {
        lue.familles.push_back(r.donnees().familles[entree].id);
        // Counts the families scoring at least half of the top score. With scores 6, 3, 2: 2×3 = 6
        // ≥ 6 counts, 2×2 = 4 < 6 does not, so principales is 2. Since the list is sorted, the
        // counted families are the first ones. Ties keep the map's order by entry.
        if (2 * n >= rangs.front().second) ++lue.principales;
    }
}

}  // namespace

std::string Minuscules(std::string_view texte) {
    std::string bas(texte);
    for (char& c : bas) {
        const auto b = static_cast<unsigned char>(c);
        // Windows-1252 capitals from 0xC0 to 0xDE, except 0xD7, become lower case by adding 0x20
        // (É 0xC9 gives é 0xE9). Every other byte is left unchanged.
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) c = static_cast<char>(b + 0x20);
    }
    return bas;
}

OffreLue LitOffre(std::string_view texte, const Referentiel& r) {
    const TexteRepere offre = Repere(texte, r.racineur());
    // Counts the words marked by Repere, not the bytes.
    if (offre.mots.size() < kMotsOffreMin)
        throw VocarelError(
            Fr("L'offre est trop courte pour y lire un poste : collez le texte entier de l'annonce "
               "(l'intitulé, les missions, le profil recherché)"));
    OffreLue lue;
    lue.intitule = Intitule(texte);
    if (lue.intitule.empty())
        throw VocarelError(
            Fr("Aucun intitulé de poste n'a été trouvé : commencez l'offre par une ligne "
               "« Poste : ... »"));
    // The title is marked again on its own, so its words and positions come from the cleaned title
    // rather than from the offer.
    const TexteRepere titre = Repere(lue.intitule, r.racineur());
    for (const Mot& mot : titre.mots) AjouteMot(lue.motsIntitule, Minuscules(MotEntier(titre, mot)));
    lue.competences = Competences(offre, titre, r);
    Familles(lue, offre, titre, r);
    return lue;
}
