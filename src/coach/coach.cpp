#include "coach/coach.h"

#include <algorithm>
#include <cmath>

#include "coach/criteres.h"
#include "coach/lecture.h"
#include "text/letters.h"

namespace {

// Half the words or more in lists: nothing of it is an answer.
bool mostlyList(const Lecture& l) { return l.motsComptes > 0 && l.motsEnListe * 2 >= l.motsComptes; }

int note(const std::vector<Critere>& criteres) {
    int points = 0, max = 0;
    for (const auto& k : criteres) points += k.points, max += k.max;
    return max == 0 ? 0 : static_cast<int>(std::lround(100.0 * points / max));
}

// The criteria that lost points, most points lost first; a tie keeps the
// criteria's order.
std::vector<const Critere*> perdants(const std::vector<Critere>& criteres) {
    std::vector<const Critere*> v;
    for (const auto& k : criteres)
        if (k.points < k.max) v.push_back(&k);
    std::stable_sort(v.begin(), v.end(), [](const Critere* a, const Critere* b) {
        return a->max - a->points > b->max - b->points;
    });
    return v;
}

}  // namespace

Coach::Coach(const ListesCoach& listes) : repertoire_(listes, racineur_), relances_(listes.relances) {
    for (const auto& mot : listes.motsCourants) courants_.insert(Letters::fold(mot));
}

Evaluation Coach::evalue(std::string_view question, std::string_view reponse) const {
    const Lecture r = Lis(reponse, repertoire_, racineur_);
    std::optional<Lecture> q;
    bool attendQuestions = false;
    if (!question.empty()) {
        q = Lis(question, repertoire_, racineur_);
        attendQuestions = !(*q)[Liste::DemandesQuestions].empty();
    }
    const Contexte c{reponse,         r,         q ? &*q : nullptr,
                     attendQuestions, courants_, std::min(1.0, static_cast<double>(r.motsComptes) / 20)};
    Evaluation e;
    if (!attendQuestions)
        for (auto critere : {Concret, Structure, Resultat, Engagement}) e.criteres.push_back(critere(c));
    for (auto critere : {Pertinence, Ton, Aisance, Longueur, EnListe}) e.criteres.push_back(critere(c));
    if (mostlyList(r))
        for (auto& k : e.criteres)
            if (k.id != "liste") k.points = 0;
    e.note = note(e.criteres);
    for (const Critere* k : perdants(e.criteres)) e.conseils.push_back(k->conseil);
    e.mots = static_cast<int>(r.motsDits);
    e.secondes = SecondesDeParole(e.mots);
    return e;
}

bool Coach::courant(std::string_view mot) const { return courants_.count(Letters::fold(mot)) != 0; }

std::string Coach::relance(const Evaluation& evaluation) const {
    for (const Critere* k : perdants(evaluation.criteres))
        for (const auto& r : relances_)
            if (r.critere == k->id) return r.phrase;
    return {};
}
