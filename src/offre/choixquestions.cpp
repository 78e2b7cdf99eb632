#include "offre/choixquestions.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

// How well a question suits the offer's job: 3 for one of its main families,
// 2 for a question for every job, 1 for a family the offer names less, 0 when
// it does not suit. A bakery's sales offer that says « débutante acceptée »
// asks the questions of sales first, then those for anyone, before those of a first job.
int Accord(const QuestionBanque& q, const OffreLue& offre) {
    for (size_t i = 0; i < offre.principales; ++i)
        if (q.pourFamille(offre.familles[i])) return 3;
    if (q.pourToutes()) return 2;
    for (size_t i = offre.principales; i < offre.familles.size(); ++i)
        if (q.pourFamille(offre.familles[i])) return 1;
    return 0;
}

// The weights of a question's note, beyond its accord (which counts four).
struct Poids {
    int principale = 3;  // the skill is the question's first
    int motsOffre = 2;   // the question says a word the offer used for the skill (« HACCP »)
    int etrangere = 3;   // off, for each skill it probes that the offer does not ask
};

class Choix {
public:
    Choix(const OffreLue& offre, const Referentiel& r)
        : offre_(offre), r_(r), pris_(r.donnees().banque.size()) {
        const LexiqueOffre& lexique = r.donnees().competences;
        for (const auto& c : offre.competences) {
            demandees_.insert(lexique[c.entree].id);
            for (const auto& mot : c.mots)
                if (r.distinctif(mot)) racinesOffre_[lexique[c.entree].id].insert(r.racineur().racine(mot));
        }
        for (const auto& e : lexique)
            if (e.transversale) demandees_.insert(e.id);
    }

    // The best question not yet taken that `convient` lets through, by its accord then
    // `bonus`, then its place in the bank; false when none.
    bool prend(const std::function<bool(const QuestionBanque&)>& convient, const std::string& competence,
               const std::function<int(size_t)>& bonus = {}) {
        const Banque& banque = r_.donnees().banque;
        int meilleur = 0;
        size_t choisie = banque.size();
        for (size_t i = 0; i < banque.size(); ++i) {
            const int accord = Accord(banque[i], offre_);
            if (pris_[i] || accord == 0 || !convient(banque[i])) continue;
            if (const int note = accord * 4 + (bonus ? bonus(i) : 0); note > meilleur)
                meilleur = note, choisie = i;
        }
        if (choisie == banque.size()) return false;
        pris_[choisie] = true;
        retenues.push_back({&banque[choisie], competence, {}});
        return true;
    }

    // A classic question tagged with a skill the offer does not ask (the motivation for
    // software development, in an IT support offer) comes after those for any job: twice
    // the weight, which outweighs the accord of the job's family.
    void classiques(Genre genre, size_t nombre) {
        for (size_t n = 0; n < nombre; ++n)
            if (!prend([&](const QuestionBanque& q) { return q.genre == genre; }, {},
                       [&](size_t i) { return -2 * poids_.etrangere * etrangeres(r_.donnees().banque[i]); }))
                return;
    }

    // A first question on a skill: the sharpest, that probes it alone. A further one: of
    // another kind than the first, and probing another skill of the offer as well.
    bool competence(const std::string& id) {
        const auto deja = std::find_if(retenues.begin(), retenues.end(),
                                       [&](const QuestionRetenue& r) { return r.competence == id; });
        const bool premiere = deja == retenues.end();
        const Genre genreDeja = premiere ? Genre::Comportementale : deja->question->genre;
        return prend([&](const QuestionBanque& q) { return !q.classique() && q.sonde(id); }, id,
                     [&](size_t i) {
                         const QuestionBanque& q = r_.donnees().banque[i];
                         const int suite = premiere
                                               ? q.competences.size() == 1
                                               : (q.genre != genreDeja) + std::min(autresDemandees(q, id), 1);
                         return poids_.principale * (q.competences.front() == id) +
                                poids_.motsOffre * ditLesMots(i, id) + suite -
                                poids_.etrangere * etrangeres(q);
                     });
    }

    // A question taken to fill up: the skills of the offer it probes, less those it does not ask.
    bool complete() {
        if (!prend([](const QuestionBanque& q) { return !q.classique(); }, {},
                   [&](size_t i) {
                       const QuestionBanque& q = r_.donnees().banque[i];
                       return 2 * static_cast<int>(q.competences.size()) - 5 * etrangeres(q);
                   }))
            return false;
        for (const auto& c : retenues.back().question->competences)
            if (demandees_.count(c)) return retenues.back().competence = c, true;
        return true;
    }

    std::vector<QuestionRetenue> retenues;

private:
    // A quality every job asks for counts as asked.
    int etrangeres(const QuestionBanque& q) const {
        return static_cast<int>(std::count_if(q.competences.begin(), q.competences.end(),
                                              [&](const std::string& c) { return !demandees_.count(c); }));
    }

    int autresDemandees(const QuestionBanque& q, const std::string& id) const {
        return static_cast<int>(
            std::count_if(q.competences.begin(), q.competences.end(),
                          [&](const std::string& c) { return c != id && demandees_.count(c); }));
    }

    bool ditLesMots(size_t question, const std::string& id) const {
        const auto offre = racinesOffre_.find(id);
        if (offre == racinesOffre_.end()) return false;
        const auto& dites = r_.racinesQuestion(question);
        return std::any_of(offre->second.begin(), offre->second.end(),
                           [&](const std::string& racine) { return dites.count(racine) != 0; });
    }

    const OffreLue& offre_;
    const Referentiel& r_;
    const Poids poids_;
    std::vector<bool> pris_;
    std::set<std::string> demandees_;
    std::map<std::string, std::set<std::string>> racinesOffre_;  // stems of the offer's words, by skill
};

}  // namespace

std::vector<QuestionRetenue> ChoisitQuestions(const OffreLue& offre, const Referentiel& r,
                                              const ReglageScript& reglage) {
    Choix choix(offre, r);
    choix.classiques(Genre::Presentation, reglage.presentations);
    choix.classiques(Genre::Motivation, reglage.motivations);
    const size_t place = reglage.plafond - reglage.conclusions;
    // `nombre` questions more for each skill that `quelles` lets through.
    const auto tour = [&](size_t nombre, const std::function<bool(const CompetenceDemandee&)>& quelles) {
        for (const auto& c : offre.competences)
            for (size_t n = 0; n < nombre && quelles(c) && choix.retenues.size() < place; ++n)
                choix.competence(r.donnees().competences[c.entree].id);
    };
    const auto insistee = [&](const CompetenceDemandee& c) { return c.fois >= reglage.insistance; };
    tour(1, [](const CompetenceDemandee&) { return true; });
    tour(reglage.parCompetenceInsistee - 1, insistee);
    tour(reglage.parCompetence - 1, [&](const CompetenceDemandee& c) { return !insistee(c); });
    while (choix.retenues.size() < std::min(reglage.plancher, place) && choix.complete()) continue;
    choix.classiques(Genre::Conclusion, reglage.conclusions);
    return std::move(choix.retenues);
}
