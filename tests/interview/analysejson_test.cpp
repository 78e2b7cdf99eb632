#include "interview/analysejson.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace {

std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

// The texts Qt's JSON writer gave for these lists, as history files hold them:
// a file written by this program reads the same to the one before.
TEST(AnalyseJson, WrittenAsHistoryFilesHoldThem) {
    EXPECT_EQ(JsonMots({}), "[]");
    EXPECT_EQ(JsonMots({{"motiv", 10}}), R"([{"mot":"motiv","points":10}])");
    EXPECT_EQ(JsonMots({{"paresse", -10}, {"\"x\\y\"", -10}}),
              R"([{"mot":"paresse","points":-10},{"mot":"\"x\\y\"","points":-10}])");
    EXPECT_EQ(JsonMots({{w("équipe"), 10}}), "[{\"mot\":\"\xC3\xA9quipe\",\"points\":10}]");
    EXPECT_EQ(JsonTextes({w("équipe"), "salaire"}), "[\"\xC3\xA9quipe\",\"salaire\"]");
    EXPECT_EQ(JsonTextes({"a\tb\x01"}), R"(["a\tb\u0001"])");
}

TEST(AnalyseJson, ReadBackWhatever) {
    const std::vector<MotTrouve> mots{{w("équipe"), 10}, {"\"x\\y\"\n", -10}, {"", 0}};
    EXPECT_EQ(LitJsonMots(JsonMots(mots)), mots);
    const std::vector<std::string> textes{w("œuvre « là »"), "", "a/b"};
    EXPECT_EQ(LitJsonTextes(JsonTextes(textes)), textes);
    // Other writers' forms: blanks, escapes, a character Windows-1252 lacks.
    EXPECT_EQ(LitJsonTextes(R"( [ "\u00e9t\u00C9" , "\/", "\ud83d\ude00" ] )"),
              (std::vector<std::string>{w("étÉ"), "/", "?"}));
    EXPECT_EQ(LitJsonMots(R"([{"points": 20, "mot": "a", "autre": [1, {"x": null}]}, {"mot": true}])"),
              (std::vector<MotTrouve>{{"a", 20}, {"", 0}}));
    // What cannot be read is read as nothing.
    for (const char* faux : {"", "[", "[\"a\"", "{\"mot\":\"a\"}", "[\"a\" \"b\"]", "[\"\\x\"]", "nul",
                             "[1,]", "[\"a\"] x", "[\"\x01\"]"}) {
        EXPECT_TRUE(LitJsonTextes(faux).empty()) << faux;
        EXPECT_TRUE(LitJsonMots(faux).empty()) << faux;
    }
    EXPECT_TRUE(LitJsonTextes(std::string(100000, '[') + std::string(100000, ']')).empty());
}

TEST(AnalyseJson, WhatCameNextAsACodeWord) {
    for (const auto suite :
         {SuiteReponse::Ecoute, SuiteReponse::MotCle, SuiteReponse::Hasard, SuiteReponse::Conclusion})
        EXPECT_EQ(LitCodeSuite(CodeSuite(suite)), suite);
    EXPECT_STREQ(CodeSuite(SuiteReponse::MotCle), "mot-cle");
    EXPECT_EQ(LitCodeSuite("inconnu"), SuiteReponse::Ecoute);
}

}  // namespace
