/*
 * Turns the interviews of the history into the Progrès charts' lines and the paragraphs on each
 * candidate's progress. Garde filters one interview by the selection. CourbesParCandidat and
 * CourbesDesScores group the kept interviews' indices in a std::map, so the lines come out ordered
 * by key, and each line is ordered by instant. Those indices point into the vector that was given,
 * so TextesEvolutions must receive that same vector. RangCandidat looks at the whole history, not
 * the selection. Evolutions compares criterion means between two interviews, and TextesEvolutions
 * words them.
 */
#include "history/courbesprogres.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "text/cp1252.h"

namespace {

// Rounded mean, and 0 when there were no answers. For example, 25 points over 2 answers gives
// 12.5, and lround rounds halves away from zero, so the result is 13.
int moyenne(int total, int reponses) {
    return reponses == 0 ? 0 : static_cast<int>(std::lround(static_cast<double>(total) / reponses));
}

// Takes the first criterion with this id that was answered at least once. A criterion with zero
// answers counts as absent, so Evolutions leaves it out.
const PointsCritere* trouve(const std::vector<PointsCritere>& criteres, const std::string& id) {
    const auto k = std::find_if(criteres.begin(), criteres.end(),
                                [&id](const PointsCritere& p) { return p.id == id && p.reponses > 0; });
    return k == criteres.end() ? nullptr : &*k;
}

// Joins the entries as "name before → after sur max", separated by commas. The names are converted
// from Windows-1252 so that the whole text is UTF-8, like the arrow.
std::string liste(const std::vector<const Evolution*>& evolutions) {
    std::string out;
    for (const Evolution* e : evolutions) {
        if (!out.empty()) out += ", ";
        out += Cp1252::toUtf8(e->nom) + " " + std::to_string(e->avant) + " → " + std::to_string(e->apres) +
               " sur " + std::to_string(e->sur);
    }
    return out;
}

}  // namespace

bool Garde(const EntretienProgres& e, const SelectionProgres& s) {
    using Etat = SelectionProgres::Etat;
    // An empty candidate or script matches every interview. Termines keeps only interrompu ==
    // false, Interrompus only true, and Tous ignores the flag.
    return (s.candidat.empty() || e.candidat == s.candidat) && (s.script.empty() || e.script == s.script) &&
           (s.etat == Etat::Tous || e.interrompu == (s.etat == Etat::Interrompus));
}

std::vector<CourbeCandidat> CourbesParCandidat(const std::vector<EntretienProgres>& entretiens,
                                               const SelectionProgres& selection) {
    std::map<std::string, std::vector<size_t>> parCandidat;
    // An interview without the coach's note is left out here, although CourbesDesScores keeps it.
    for (size_t i = 0; i < entretiens.size(); ++i)
        if (entretiens[i].note && Garde(entretiens[i], selection))
            parCandidat[entretiens[i].candidat].push_back(i);
    std::vector<CourbeCandidat> courbes;
    for (auto& [candidat, rangs] : parCandidat) {
        // The file gives them in date order; a line must go left to right whatever it was given.
        std::stable_sort(rangs.begin(), rangs.end(),
                         [&](size_t a, size_t b) { return entretiens[a].instant < entretiens[b].instant; });
        courbes.push_back({candidat, std::move(rangs)});
    }
    return courbes;
}

std::vector<CourbeScores> CourbesDesScores(const std::vector<EntretienProgres>& entretiens,
                                           const SelectionProgres& selection) {
    // The key is the pair (candidate, script), so the map orders lines by candidate first, then by
    // script.
    std::map<std::pair<std::string, std::string>, std::vector<size_t>> parLigne;
    for (size_t i = 0; i < entretiens.size(); ++i)
        if (Garde(entretiens[i], selection))
            parLigne[{entretiens[i].candidat, entretiens[i].script}].push_back(i);
    std::vector<CourbeScores> courbes;
    for (auto& [cle, rangs] : parLigne) {
        std::stable_sort(rangs.begin(), rangs.end(),
                         [&](size_t a, size_t b) { return entretiens[a].instant < entretiens[b].instant; });
        courbes.push_back({cle.first, cle.second, std::move(rangs)});
    }
    return courbes;
}

size_t RangCandidat(const std::vector<EntretienProgres>& entretiens, const std::string& candidat) {
    std::vector<size_t> ordre(entretiens.size());
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    // The stable sort keeps the list's order for equal instants, so a tie goes to whichever
    // interview comes first in the vector.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](size_t a, size_t b) { return entretiens[a].instant < entretiens[b].instant; });
    std::set<std::string> vus;
    for (size_t i : ordre) {
        // Returns how many distinct people had an interview before this candidate's first one. For
        // instants ordered A, B, A, C, asking for C gives 2. An unknown candidate gets the count
        // of everyone, which is the next free colour.
        if (entretiens[i].candidat == candidat) return vus.size();
        vus.insert(entretiens[i].candidat);
    }
    return vus.size();
}

std::vector<Evolution> Evolutions(const EntretienProgres& premier, const EntretienProgres& dernier) {
    std::vector<Evolution> out;
    for (const PointsCritere& apres : dernier.criteres) {
        const PointsCritere* avant = trouve(premier.criteres, apres.id);
        // Keeps a criterion only when it was answered in both interviews.
        if (!avant || apres.reponses == 0) continue;
        // Every value is a per-answer mean. A maximum of 30 over 2 answers gives sur = 15.
        out.push_back({apres.nom, moyenne(avant->points, avant->reponses),
                       moyenne(apres.points, apres.reponses), moyenne(apres.max, apres.reponses)});
    }
    return out;
}

std::vector<std::string> TextesEvolutions(const std::vector<EntretienProgres>& entretiens,
                                          const std::vector<CourbeCandidat>& courbes) {
    std::vector<std::string> textes;
    for (const CourbeCandidat& c : courbes) {
        // A line built by CourbesParCandidat always holds at least one index, so this branch means
        // exactly one interview.
        if (c.rangs.size() < 2) {
            textes.push_back(Cp1252::toUtf8(c.candidat) +
                             " : un seul entretien noté, rien à comparer encore.");
            continue;
        }
        // The indices are sorted by instant, so front and back are the oldest and newest
        // interviews shown.
        const auto evolutions = Evolutions(entretiens[c.rangs.front()], entretiens[c.rangs.back()]);
        std::vector<const Evolution*> mieux, moins;
        for (const Evolution& e : evolutions) {
            // A criterion whose mean did not change goes into neither list, so it is never
            // mentioned.
            if (e.apres > e.avant) mieux.push_back(&e);
            if (e.apres < e.avant) moins.push_back(&e);
        }
        std::string texte = Cp1252::toUtf8(c.candidat) + " (" + std::to_string(c.rangs.size()) +
                            " entretiens, du premier au dernier) : ";
        texte += mieux.empty() ? "aucun critère en progrès" : "en progrès : " + liste(mieux);
        if (!moins.empty()) texte += " ; en recul : " + liste(moins);
        textes.push_back(texte + ".");
    }
    return textes;
}
