#include "offre/choixquestions.h"

#include <algorithm>
#include <functional>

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

class Choix {
public:
    Choix(const OffreLue& offre, const Banque& banque)
        : offre_(offre), banque_(banque), pris_(banque.size()) {}

    // The best question not yet taken that `convient` lets through, by its accord then
    // `bonus`, then its place in the bank; false when none.
    bool prend(const std::function<bool(const QuestionBanque&)>& convient, const std::string& competence,
               const std::function<int(const QuestionBanque&)>& bonus = {}) {
        int meilleur = 0;
        size_t choisie = banque_.size();
        for (size_t i = 0; i < banque_.size(); ++i) {
            const QuestionBanque& q = banque_[i];
            const int accord = Accord(q, offre_);
            if (pris_[i] || accord == 0 || !convient(q)) continue;
            const int note = accord * 4 + (bonus ? bonus(q) : 0);
            if (note > meilleur) meilleur = note, choisie = i;
        }
        if (choisie == banque_.size()) return false;
        pris_[choisie] = true;
        retenues.push_back({&banque_[choisie], competence, {}});
        return true;
    }

    void classiques(Genre genre, size_t nombre) {
        for (size_t n = 0; n < nombre; ++n)
            if (!prend([&](const QuestionBanque& q) { return q.genre == genre; }, {})) return;
    }

    // A question that probes the skill first is sharper than one that names it among others;
    // a second question of another kind than the first.
    bool competence(const std::string& id) {
        const auto deja = std::find_if(retenues.begin(), retenues.end(),
                                       [&](const QuestionRetenue& r) { return r.competence == id; });
        const bool premiere = deja == retenues.end();
        const Genre genreDeja = premiere ? Genre::Comportementale : deja->question->genre;
        return prend([&](const QuestionBanque& q) { return !q.classique() && q.sonde(id); }, id,
                     [&](const QuestionBanque& q) {
                         return 2 * (q.competences.front() == id) + (premiere || q.genre != genreDeja);
                     });
    }

    std::vector<QuestionRetenue> retenues;

private:
    const OffreLue& offre_;
    const Banque& banque_;
    std::vector<bool> pris_;
};

// The skill of the offer a question probes, for one taken to fill up.
std::string CompetenceDe(const QuestionBanque& q, const OffreLue& offre, const Lexique& lexique) {
    for (const auto& c : offre.competences)
        if (q.sonde(lexique[c.entree].id)) return lexique[c.entree].id;
    return {};
}

}  // namespace

std::vector<QuestionRetenue> ChoisitQuestions(const OffreLue& offre, const Banque& banque,
                                              const Lexique& lexique, const ReglageScript& reglage) {
    Choix choix(offre, banque);
    choix.classiques(Genre::Presentation, reglage.presentations);
    choix.classiques(Genre::Motivation, reglage.motivations);
    const size_t place = reglage.plafond - reglage.conclusions;
    for (size_t tour = 0; tour < reglage.parCompetence; ++tour)
        for (const auto& c : offre.competences)
            if (choix.retenues.size() < place) choix.competence(lexique[c.entree].id);
    const size_t plancher = std::min(reglage.plancher, place);
    while (
        choix.retenues.size() < plancher &&
        choix.prend([](const QuestionBanque& q) { return !q.classique(); }, {},
                    [&](const QuestionBanque& q) { return CompetenceDe(q, offre, lexique).empty() ? 0 : 2; }))
        choix.retenues.back().competence = CompetenceDe(*choix.retenues.back().question, offre, lexique);
    choix.classiques(Genre::Conclusion, reglage.conclusions);
    return std::move(choix.retenues);
}
