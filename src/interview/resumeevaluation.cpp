/*
 * Builds one plain-text line, in Windows-1252, that sums up an evaluated answer from its note,
 * word count, time, criteria and first piece of advice. A blank answer gets its own short line
 * instead.
 */
#include "interview/resumeevaluation.h"

#include <algorithm>
#include <vector>

#include "text/cp1252.h"
#include "text/text.h"

namespace {

// Turns the accented UTF-8 literals into Windows-1252, so the whole line has one encoding.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

std::string debut(int ligne) { return "Ligne " + Text::toString(ligne) + " : "; }

std::string points(const Critere& c) {
    return c.nom + " " + Text::toString(c.points) + "/" + Text::toString(c.max);
}

std::string liste(const std::vector<const Critere*>& criteres) {
    std::vector<std::string> textes;
    for (const Critere* c : criteres) textes.push_back(points(*c));
    return Text::enumerate(textes);
}

}  // namespace

// Criteria with a max of 0 are skipped. Full ones go to acquis, the rest are ordered by points
// missing, and stable_sort keeps ties in order. For example: « Ligne 2 : 64/100 (1 mot, 12 s) ». «
// mots » only above one, so 0 gives « 0 mot ».
std::string LigneResumeEvaluation(int ligne, const Evaluation& e) {
    std::vector<const Critere*> acquis, aTravailler;
    for (const Critere& c : e.criteres) {
        if (c.max == 0) continue;
        (c.points >= c.max ? acquis : aTravailler).push_back(&c);
    }
    std::stable_sort(aTravailler.begin(), aTravailler.end(), [](const Critere* a, const Critere* b) {
        return a->max - a->points > b->max - b->points;
    });
    std::string texte = debut(ligne) + Text::toString(e.note) + "/100 (" + Text::toString(e.mots) + " mot" +
                        (e.mots > 1 ? "s" : "") + ", " + Text::toString(e.secondes) + " s)";
    if (!acquis.empty()) texte += " ; acquis : " + liste(acquis);
    if (!aTravailler.empty()) texte += w(" ; à travailler : ") + liste(aTravailler);
    if (!e.conseils.empty()) texte += " ; conseil : " + e.conseils.front();
    return texte;
}

std::string LigneResumeVide(int ligne) { return debut(ligne) + w("vide, non évaluée"); }
