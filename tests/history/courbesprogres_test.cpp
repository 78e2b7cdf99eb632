#include "history/courbesprogres.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace {

constexpr long long kJour = 24LL * 3600 * 1000;

PointsCritere critere(const char* id, const char* nom, int points, int max, int reponses) {
    return {id, Cp1252::fromUtf8(nom), points, max, reponses};
}

EntretienProgres entretien(const char* candidat, const char* script, int jour, std::optional<int> note,
                           std::vector<PointsCritere> criteres = {}, bool interrompu = false) {
    return {Cp1252::fromUtf8(candidat), script, jour * kJour, interrompu, note, std::move(criteres)};
}

// Two candidates on the same script and the same days: each keeps a line of
// their own, whatever the order of the list; an interview without a note
// draws no point, and the filters choose what is drawn.
TEST(CourbesProgres, OneLinePerCandidateNeverJoiningTwo) {
    const std::vector<EntretienProgres> liste{
        entretien("Zoé Martin", "Recrut.scp", 1, 40),             // 0
        entretien("Paul Durand", "Recrut.scp", 1, 70),            // 1
        entretien("Zoé Martin", "Banque.scp", 3, 55),             // 2
        entretien("Paul Durand", "Recrut.scp", 2, std::nullopt),  // 3: kept before the coach, never assessed
        entretien("Zoé Martin", "Recrut.scp", 5, 62, {}, true),   // 4: interrupted
        entretien("Paul Durand", "Recrut.scp", 4, 75),            // 5
        entretien("Zoé Martin", "Recrut.scp", 2, 48),             // 6: out of date order in the list
    };
    using S = SelectionProgres;
    struct Cas {
        const char* nom;
        S selection;
        std::vector<CourbeCandidat> attendu;
    };
    const std::string zoe = Cp1252::fromUtf8("Zoé Martin");
    for (const Cas& c : {
             Cas{"tout", S{}, {{"Paul Durand", {1, 5}}, {zoe, {0, 6, 2, 4}}}},
             Cas{"un script",
                 S{"", "Recrut.scp", S::Etat::Tous},
                 {{"Paul Durand", {1, 5}}, {zoe, {0, 6, 4}}}},
             Cas{"un autre", S{"", "Banque.scp", S::Etat::Tous}, {{zoe, {2}}}},
             Cas{"un candidat", S{zoe, "", S::Etat::Tous}, {{zoe, {0, 6, 2, 4}}}},
             Cas{"terminés",
                 S{"", "Recrut.scp", S::Etat::Termines},
                 {{"Paul Durand", {1, 5}}, {zoe, {0, 6}}}},
             Cas{"interrompus", S{"", "", S::Etat::Interrompus}, {{zoe, {4}}}},
             Cas{"personne", S{"Inconnu", "", S::Etat::Tous}, {}},
         }) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(CourbesParCandidat(liste, c.selection), c.attendu);
    }
}

// Mean points per answer the criterion applied to, from the first interview
// of a line to its last; a criterion judged in one of them only is left out.
TEST(CourbesProgres, TheCriteriaThatMovedBetweenTheFirstAndTheLastInterview) {
    const std::vector<EntretienProgres> liste{
        entretien("Zoé Martin", "a.scp", 1, 30,
                  {critere("concret", "Concret", 16, 60, 4), critere("aisance", "Aisance", 40, 40, 4),
                   critere("ton", "Ton", 20, 20, 2), critere("pertinence", "Pertinence", 0, 0, 0)}),
        entretien("Paul Durand", "a.scp", 2, 50, {critere("concret", "Concret", 9, 45, 3)}),
        entretien("Zoé Martin", "a.scp", 3, 45, {critere("concret", "Concret", 30, 60, 4)}),
        entretien("Zoé Martin", "a.scp", 4, 70,
                  {critere("concret", "Concret", 36, 45, 3), critere("aisance", "Aisance", 18, 30, 3),
                   critere("ton", "Ton", 30, 30, 3), critere("pertinence", "Pertinence", 10, 10, 1)}),
    };
    EXPECT_EQ(Evolutions(liste[0], liste[3]),
              (std::vector<Evolution>{{"Concret", 4, 12, 15}, {"Aisance", 10, 6, 10}, {"Ton", 10, 10, 10}}));
    const auto courbes = CourbesParCandidat(liste, {});
    const auto textes = TextesEvolutions(liste, courbes);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0], "Paul Durand : un seul entretien noté, rien à comparer encore.");
    EXPECT_EQ(textes[1],
              "Zoé Martin (3 entretiens, du premier au dernier) : en progrès : Concret 4 → 12 sur 15 ; "
              "en recul : Aisance 10 → 6 sur 10.");

    // Nothing better: said so.
    const std::vector<EntretienProgres> stable{
        entretien("Zoé Martin", "a.scp", 1, 30, {critere("ton", "Ton", 10, 10, 1)}),
        entretien("Zoé Martin", "a.scp", 2, 30, {critere("ton", "Ton", 10, 10, 1)})};
    EXPECT_EQ(TextesEvolutions(stable, CourbesParCandidat(stable, {})),
              std::vector<std::string>{
                  "Zoé Martin (2 entretiens, du premier au dernier) : aucun critère en progrès."});
}

}  // namespace
