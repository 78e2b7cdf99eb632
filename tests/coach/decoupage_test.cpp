/*
 * Checks how an answer is cut into words. Each word records its place in the Windows-1252 text,
 * whether it is a number, its folded and stemmed forms, and the sentence and clause it belongs to,
 * including whether its sentence is a question. Input is written in UTF-8 and converted before
 * cutting, as the coach does.
 */
#include "coach/decoupage.h"

#include <gtest/gtest.h>

#include "coach/racineur.h"
#include "text/cp1252.h"

namespace {

std::vector<Mot> Mots(std::string_view utf8) {
    // One stemmer, built on first use and shared by every call.
    static const Racineur racineur;
    return Decoupe(Cp1252::fromUtf8(utf8), racineur);
}

TEST(Decoupage, WordsKeepThePlaceTheyHaveInTheAnswerAsTyped) {
    const std::string texte = Cp1252::fromUtf8("J'ai signé 1 500 contrats, soit 12,5 % de plus en 2023.");
    const auto mots = Mots("J'ai signé 1 500 contrats, soit 12,5 % de plus en 2023.");
    std::vector<std::string> vus;
    // Positions are byte offsets into the Windows-1252 text, so they are cut from the converted
    // string, not from the UTF-8 literal.
    for (const Mot& m : mots) vus.push_back(Cp1252::toUtf8(texte.substr(m.debut, m.longueur)));
    // The apostrophe splits "J'ai" in two. "1 500" and "12,5" stay whole numbers, and "%" and
    // punctuation are not words.
    EXPECT_EQ(vus, (std::vector<std::string>{"J", "ai", "signé", "1 500", "contrats", "soit", "12,5", "de",
                                             "plus", "en", "2023"}));
    EXPECT_TRUE(mots[3].chiffre);
    EXPECT_TRUE(mots[6].chiffre);
    EXPECT_FALSE(mots[4].chiffre);
    EXPECT_EQ(mots[2].plie, "signe") << "folded: no accent, lower case";
    EXPECT_EQ(mots[0].plie, "j");
}

TEST(Decoupage, SentencesAndClauses) {
    const auto mots = Mots("Oui, bien sûr. Mais pourquoi pas\nvous ? Non");
    // Punctuation and the line break yield no words.
    ASSERT_EQ(mots.size(), 8u);  // Oui bien sûr Mais pourquoi pas vous Non
    EXPECT_EQ(mots[0].phrase, mots[2].phrase);
    EXPECT_NE(mots[0].proposition, mots[1].proposition) << "a comma ends a clause";
    EXPECT_NE(mots[2].phrase, mots[3].phrase);
    EXPECT_NE(mots[5].phrase, mots[6].phrase) << "a line end ends a sentence";
    EXPECT_FALSE(mots[3].interrogatif);
    // Only words of a sentence ended by "?" are interrogative; the unterminated "Non" is not.
    EXPECT_TRUE(mots[6].interrogatif);
    EXPECT_FALSE(mots[7].interrogatif);
    const auto mais = Mots("J'ai essayé mais sans succès");
    EXPECT_NE(mais[2].proposition, mais[3].proposition) << "\"mais\" opens a clause";
}

// Every form of a word shares the stem of its infinitive or its noun, typed
// with accents or without, in any case.
TEST(Decoupage, FormsOfAWordShareAStem) {
    const struct {
        const char* reference;
        std::vector<const char*> formes;
    } cas[] = {
        {"organiser", {"organisé", "organisée", "organisation", "ORGANISAIT", "organisee", "organise"}},
        {"négocier", {"négocié", "négociée", "negocie", "negociee", "negocier", "Négociations"}},
        {"motivé", {"motivée", "motivation", "motivee", "Motivés"}},
        {"client", {"clients", "cliente", "clientes"}},
        {"réduire", {"reduire"}},
    };
    for (const auto& c : cas) {
        // The reference form's stem is the target that every other form must match, whatever its
        // accents or case.
        const std::string racine = Mots(c.reference)[0].racine;
        for (const char* forme : c.formes)
            EXPECT_TRUE(Mots(forme)[0].aPourRacine(racine))
                << forme << " for " << c.reference << " (" << racine << ", got " << Mots(forme)[0].racine
                << ")";
    }
    // Guards against stems so loose that unrelated words match.
    EXPECT_FALSE(Mots("rigoureux")[0].aPourRacine(Mots("organiser")[0].racine));
}

}  // namespace
