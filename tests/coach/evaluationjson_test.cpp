#include "coach/evaluationjson.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace {

TEST(EvaluationJson, StringsAreEscapedAndWrittenInUtf8) {
    EXPECT_EQ(ChaineJson(Cp1252::fromUtf8("« été » 20 €")), "\"« été » 20 €\"");
    EXPECT_EQ(ChaineJson("a\"b\\c\td\ne\x01"), "\"a\\\"b\\\\c\\u0009d\\u000ae\\u0001\"");
    EXPECT_EQ(ChaineJson(""), "\"\"");
}

TEST(EvaluationJson, OneObjectWithEveryCriterionAndItsEvidence) {
    Evaluation e;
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
    EXPECT_EQ(EvaluationJson(e),
              "{\"note\":42,\"mots\":7,\"secondes\":3,\"criteres\":["
              "{\"id\":\"concret\",\"nom\":\"Concret\",\"points\":6,\"max\":15,\"constat\":\"1 chiffre.\","
              "\"preuves\":[{\"debut\":3,\"longueur\":5,\"texte\":\"trois\"},"
              "{\"debut\":12,\"longueur\":4,\"texte\":\"20 %\"}],\"conseil\":\"Situez votre exemple.\"},"
              "{\"id\":\"ton\",\"nom\":\"Ton\",\"points\":10,\"max\":10,\"constat\":\"\",\"preuves\":[],"
              "\"conseil\":\"Bien.\"}],"
              "\"conseils\":[\"Situez votre exemple.\"]}");
    EXPECT_EQ(EvaluationJson(Evaluation{}),
              "{\"note\":0,\"mots\":0,\"secondes\":0,\"criteres\":[],\"conseils\":[]}");
}

}  // namespace
