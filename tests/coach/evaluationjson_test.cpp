/*
 * Checks the JSON written for a coaching assessment and the reader that takes it back. ChaineJson
 * turns a Windows-1252 string into a quoted UTF-8 JSON string, and EvaluationJson writes an
 * Evaluation as one compact object with its fields in a fixed order. LitEvaluationJson parses that
 * text into an optional Evaluation: a round trip gives back an equal value, while fields of the
 * wrong shape are zeroed or dropped instead of failing the whole object.
 */
#include "coach/evaluationjson.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace {

TEST(EvaluationJson, StringsAreEscapedAndWrittenInUtf8) {
    // The input is converted to Windows-1252 first, so the UTF-8 output shows ChaineJson
    // converting back while quoting; guillemets, accents and the euro sign are not escaped.
    EXPECT_EQ(ChaineJson(Cp1252::fromUtf8("« été » 20 €")), "\"« été » 20 €\"");
    EXPECT_EQ(ChaineJson("a\"b\\c\td\ne\x01"), "\"a\\\"b\\\\c\\u0009d\\u000ae\\u0001\"");
    EXPECT_EQ(ChaineJson(""), "\"\"");
}

// An assessment with evidence, a criterion without any, and its advice.
Evaluation Exemple() {
    Evaluation e;
    e.version = 2;
    e.note = 42;
    e.mots = 7;
    e.secondes = 3;
    e.criteres.push_back({"concret",
                          "Concret",
                          6,
                          15,
                          "1 chiffre.",
                          {{3, 5, "trois"}, {12, 4, "20 %"}},
                          "Situez votre exemple."});
    e.criteres.push_back({"ton", "Ton", 10, 10, "", {}, "Bien."});
    e.conseils = {"Situez votre exemple."};
    return e;
}

TEST(EvaluationJson, OneObjectWithEveryCriterionAndItsEvidence) {
    EXPECT_EQ(EvaluationJson(Exemple()),
              "{\"version\":2,\"note\":42,\"mots\":7,\"secondes\":3,\"criteres\":["
              "{\"id\":\"concret\",\"nom\":\"Concret\",\"points\":6,\"max\":15,\"constat\":\"1 chiffre.\","
              "\"preuves\":[{\"debut\":3,\"longueur\":5,\"texte\":\"trois\"},"
              "{\"debut\":12,\"longueur\":4,\"texte\":\"20 %\"}],\"conseil\":\"Situez votre exemple.\"},"
              "{\"id\":\"ton\",\"nom\":\"Ton\",\"points\":10,\"max\":10,\"constat\":\"\",\"preuves\":[],"
              "\"conseil\":\"Bien.\"}],"
              "\"conseils\":[\"Situez votre exemple.\"]}");
    EXPECT_EQ(EvaluationJson(Evaluation{}),
              "{\"version\":0,\"note\":0,\"mots\":0,\"secondes\":0,\"criteres\":[],\"conseils\":[]}");
}

// What the history keeps comes back whole; what it cannot trust is left out.
TEST(EvaluationJson, ReadBackAsWritten) {
    Evaluation e = Exemple();
    // Texts with accents, and signs JSON escapes.
    e.criteres[0].constat = Cp1252::fromUtf8("« trois » clients : où, quand.");
    e.criteres.push_back({"pertinence", "Pertinence", 0, 0, "", {}, "\"guillemets\"\n\\"});
    EXPECT_EQ(LitEvaluationJson(EvaluationJson(e)), e);
    EXPECT_EQ(LitEvaluationJson(EvaluationJson(Evaluation{})), Evaluation{});

    // Empty text, an array, a truncated object, null and a bare string each yield an empty result.
    for (const char* faux : {"", "[]", "{", "null", "\"note\""})
        EXPECT_FALSE(LitEvaluationJson(faux)) << faux;
    // Fields of another type read as empty; evidence whose length is not its text's is dropped.
    const auto lu = LitEvaluationJson(
        "{\"note\":\"beaucoup\",\"criteres\":[{\"id\":\"ton\",\"points\":1e300,"
        "\"preuves\":[{\"debut\":2,\"longueur\":9,\"texte\":\"vir\\u00e9\"},"
        "{\"debut\":-1,\"longueur\":1,\"texte\":\"x\"},{\"debut\":4,\"longueur\":4,\"texte\":\"vir\\u00e9\"}]"
        "},7],"
        "\"conseils\":[3,\"Bien.\"]}");
    // The object is kept: the string note and the out-of-range 1e300 points read as 0, the
    // criterion 7 is dropped, and so is the number 3 in conseils. Of the three pieces of evidence,
    // the first claims 9 characters for a 4-character text and the second starts at -1, so only
    // the third survives.
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->note, 0);
    ASSERT_EQ(lu->criteres.size(), 1u);
    EXPECT_EQ(lu->criteres[0].points, 0);
    EXPECT_EQ(lu->criteres[0].preuves, (std::vector<Preuve>{{4, 4, Cp1252::fromUtf8("viré")}}));
    EXPECT_EQ(lu->conseils, std::vector<std::string>{"Bien."});
}

}  // namespace
