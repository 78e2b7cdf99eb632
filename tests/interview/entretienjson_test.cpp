/*
 * Checks the JSON forms used for interview history: lists of found words with their points, lists
 * of texts, the code word for what followed an answer, and a whole finished interview. The writers
 * take Windows-1252 text and emit compact UTF-8 JSON. The readers accept any well-formed JSON and
 * turn it back into Windows-1252. For anything they cannot read, they give an empty result or
 * none.
 */
#include "interview/entretienjson.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace {

// Turns a UTF-8 literal into Windows-1252 bytes, the form the writers take and the readers give
// back.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

// The texts Qt's JSON writer gave for these lists, as history files hold them:
// a file written by this program reads the same to the one before.
TEST(EntretienJson, WrittenAsHistoryFilesHoldThem) {
    // Output is compact, with mot before points, Windows-1252 bytes written as UTF-8, and quotes,
    // backslashes and control characters escaped.
    EXPECT_EQ(JsonMots({}), "[]");
    EXPECT_EQ(JsonMots({{"motiv", 10}}), R"([{"mot":"motiv","points":10}])");
    EXPECT_EQ(JsonMots({{"paresse", -10}, {"\"x\\y\"", -10}}),
              R"([{"mot":"paresse","points":-10},{"mot":"\"x\\y\"","points":-10}])");
    EXPECT_EQ(JsonMots({{w("équipe"), 10}}), "[{\"mot\":\"\xC3\xA9quipe\",\"points\":10}]");
    EXPECT_EQ(JsonTextes({w("équipe"), "salaire"}), "[\"\xC3\xA9quipe\",\"salaire\"]");
    EXPECT_EQ(JsonTextes({"a\tb\x01"}), R"(["a\tb\u0001"])");
}

TEST(EntretienJson, ReadBackWhatever) {
    const std::vector<MotTrouve> mots{{w("équipe"), 10}, {"\"x\\y\"\n", -10}, {"", 0}};
    // Writing then reading gives back the same list, including an empty word with zero points.
    EXPECT_EQ(LitJsonMots(JsonMots(mots)), mots);
    const std::vector<std::string> textes{w("œuvre « là »"), "", "a/b"};
    EXPECT_EQ(LitJsonTextes(JsonTextes(textes)), textes);
    // Other writers' forms: blanks, escapes, a character Windows-1252 lacks.
    EXPECT_EQ(LitJsonTextes(R"( [ "\u00e9t\u00C9" , "\/", "\ud83d\ude00" ] )"),
              (std::vector<std::string>{w("étÉ"), "/", "?"}));
    // Key order and extra members are ignored; a mot of the wrong type yields an empty word with
    // zero points.
    EXPECT_EQ(LitJsonMots(R"([{"points": 20, "mot": "a", "autre": [1, {"x": null}]}, {"mot": true}])"),
              (std::vector<MotTrouve>{{"a", 20}, {"", 0}}));
    // What cannot be read is read as nothing.
    for (const char* faux : {"", "[", "[\"a\"", "{\"mot\":\"a\"}", "[\"a\" \"b\"]", "[\"\\x\"]", "nul",
                             "[1,]", "[\"a\"] x", "[\"\x01\"]"}) {
        EXPECT_TRUE(LitJsonTextes(faux).empty()) << faux;
        EXPECT_TRUE(LitJsonMots(faux).empty()) << faux;
    }
    // Brackets nested 100000 deep are read as nothing.
    EXPECT_TRUE(LitJsonTextes(std::string(100000, '[') + std::string(100000, ']')).empty());
}

TEST(EntretienJson, WhatCameNextAsACodeWord) {
    // Each code reads back as the value it was written from.
    for (const auto suite : {SuiteReponse::Ecoute, SuiteReponse::MotCle, SuiteReponse::Hasard,
                             SuiteReponse::Conclusion, SuiteReponse::Relance})
        EXPECT_EQ(LitCodeSuite(CodeSuite(suite)), suite);
    EXPECT_STREQ(CodeSuite(SuiteReponse::MotCle), "mot-cle");
    // An unknown code reads as Ecoute.
    EXPECT_EQ(LitCodeSuite("inconnu"), SuiteReponse::Ecoute);
}

// The whole value, every field set, reads back equal; what is not such an
// object is refused, and fields of another type are left empty.
TEST(EntretienJson, TheWholeValueReadsBackEqual) {
    EntretienTermine e;
    e.nom = "<Martin>";
    e.prenom = w("Zoé");
    e.titre = "Madame";
    e.date = {2026, 3, 2, 9, 30, 5, -3600};
    e.script = {"/home/zo\xC3\xA9/Recrut.scp", w("Recruteur « RH »"), "42891cba", {"motiv", w("équipe")}};
    e.score = 135;
    e.reponses = 2;
    e.moyenneMots = 7;
    e.interrompu = true;
    e.transcript = {w("Zoé Martin"), "", "\"\\\t"};
    AnalyseReponse a;
    a.numero = 2;
    a.question = "Q ?";
    a.reponse = w("Très motivé");
    a.longueur = 13;
    a.pointsLongueur = 0;
    a.positifs = {{"motiv", 10}};
    a.negatifs = {{"paresse", -10}, {"jamais", -20}};
    a.mots = 2;
    a.ecart = -20;
    a.score = 135;
    a.suite = SuiteReponse::MotCle;
    a.motsCles = {"salaire"};
    a.replique = "Merci.";
    e.analyses = {AnalyseReponse(), a};
    const std::string json = JsonEntretien(e);
    EXPECT_EQ(LitJsonEntretien(json), e) << json;
    // A default value also reads back equal.
    EXPECT_EQ(LitJsonEntretien(JsonEntretien(EntretienTermine())), EntretienTermine());

    // Anything but one whole object is refused.
    for (const char* faux : {"", "[]", "\"x\"", "{\"nom\":", "{} {}"})
        EXPECT_FALSE(LitJsonEntretien(faux)) << faux;
    // A syntax error anywhere refuses the whole value, however the other fields look.
    const auto autre = LitJsonEntretien(
        R"({"nom": 3, "score": "12", "interrompu": 1, "date": "hier", "analyses": [1, {"numero": 4}], "x": [}]})");
    EXPECT_FALSE(autre);
    // Well-formed but wrongly typed fields fall back to their defaults, and a non-object entry in
    // analyses is dropped.
    const auto types = LitJsonEntretien(R"({"nom": 3, "score": "12", "interrompu": 1, "date": "hier",
                                           "analyses": [1, {"numero": 4}], "script": []})");
    ASSERT_TRUE(types);
    EXPECT_EQ(types->nom, "");
    EXPECT_EQ(types->score, 0);
    EXPECT_FALSE(types->interrompu);
    EXPECT_FALSE(types->date.valide());
    ASSERT_EQ(types->analyses.size(), 1u);
    EXPECT_EQ(types->analyses[0].numero, 4);
}

}  // namespace
