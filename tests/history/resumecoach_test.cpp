/*
 * Checks how per-answer evaluations are summed into one interview summary and how its criteria are
 * written to and read from JSON. Resume folds a list of Evaluation into a ResumeCoach.
 * JsonCriteres writes the PointsCritere list, and LitJsonCriteres reads it back, giving an empty
 * list or default fields for input it cannot use.
 */
#include "history/resumecoach.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace {

// Builds an Evaluation whose i-th criterion takes the i-th fixed id and name with the i-th pair as
// its points and max, so pointsMax may hold at most two pairs.
Evaluation evaluation(int note, std::vector<std::pair<int, int>> pointsMax) {
    static const char* const ids[] = {"concret", "pertinence"};
    static const char* const noms[] = {"Concret", "Pertinence"};
    Evaluation e;
    e.note = note;
    for (size_t i = 0; i < pointsMax.size(); ++i)
        e.criteres.push_back({ids[i], noms[i], pointsMax[i].first, pointsMax[i].second, "", {}, ""});
    return e;
}

// The interview's note is the mean of its answers', rounded; a criterion
// sums its points over the answers it applied to, and counts them.
TEST(ResumeCoach, TheNoteIsTheMeanAndTheCriteriaSumWhereTheyApplied) {
    // No evaluations give a default-constructed summary.
    EXPECT_EQ(Resume({}), ResumeCoach{});
    const ResumeCoach r = Resume({evaluation(40, {{6, 15}, {10, 10}}), evaluation(61, {{15, 15}, {0, 0}}),
                                  evaluation(0, {{0, 15}, {6, 10}})});
    EXPECT_EQ(r.note, 34);  // 101 / 3 = 33.67
    // Concret: 6+15+0 = 21 of 15×3 = 45 over 3 answers. Pertinence skips the middle answer, whose
    // max is 0: 10+6 = 16 of 10+10 = 20 over 2 answers.
    EXPECT_EQ(r.criteres, (std::vector<PointsCritere>{{"concret", "Concret", 21, 45, 3},
                                                      {"pertinence", "Pertinence", 16, 20, 2}}));
    EXPECT_EQ(Resume({evaluation(0, {})}).note, 0);  // assessed, noted 0: a point at 0, not none
}

TEST(ResumeCoach, TheCriteriaAreKeptAsJsonAndReadBackWithoutTrust) {
    const std::vector<PointsCritere> criteres{{"resultat", Cp1252::fromUtf8("Résultat"), 9, 30, 2},
                                              {"ton", "Ton", 0, 0, 0}};
    // The name is held in Windows-1252 but written as UTF-8, and reading it back restores the
    // Windows-1252 bytes, so the round trip below compares equal.
    const std::string json = JsonCriteres(criteres);
    EXPECT_EQ(json,
              "[{\"id\":\"resultat\",\"nom\":\"Résultat\",\"points\":9,\"max\":30,\"reponses\":2},"
              "{\"id\":\"ton\",\"nom\":\"Ton\",\"points\":0,\"max\":0,\"reponses\":0}]");
    EXPECT_EQ(LitJsonCriteres(json), criteres);
    EXPECT_EQ(JsonCriteres({}), "[]");
    for (const char* faux : {"", "{}", "[", "null"}) EXPECT_TRUE(LitJsonCriteres(faux).empty()) << faux;
    // The number 7 is dropped, and a field of the wrong type or a missing one takes its default.
    EXPECT_EQ(LitJsonCriteres("[7,{\"id\":\"ton\",\"points\":\"dix\"}]"),
              (std::vector<PointsCritere>{{"ton", "", 0, 0, 0}}));
}

}  // namespace
