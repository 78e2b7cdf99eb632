/*
 * Checks the text helpers that answers pass through before scoring. SignesEnBlancs blanks a fixed
 * set of signs, SansAccents folds a fixed set of lowercase accents, CompteMots counts runs between
 * plain spaces, and PrepareReponse trims, blanks signs, lowers and pads an answer.
 */
#include "interview/answer.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace {

std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

TEST(Answer, SignesEnBlancsTurnsTheThirteenSignsIntoBlanks) {
    // Each of the thirteen signs becomes one blank, so the length never changes.
    EXPECT_EQ(SignesEnBlancs(w("&#@,'?;:/!§.’")), std::string(13, ' '));
    // Hyphen, quotes, brackets, digits and control characters are no signs.
    const std::string garde = w("-\"()[]09\t\r\n«»_*%+=");
    EXPECT_EQ(SignesEnBlancs(garde), garde);
    // Both apostrophe forms and the comma become blanks in place, leaving two blanks after "été".
    EXPECT_EQ(SignesEnBlancs(w("l’été, c'est")), w("l été  c est"));
}

TEST(Answer, SansAccentsFoldsOnlyItsTable) {
    EXPECT_EQ(SansAccents(w("àâçèéêëîïôöùû")), "aaceeeeiioouu");
    const std::string garde = w("áãäåæìíñòóõúüÿÀÂÇÉÈÊËÎÏÔÖÙÛ");
    EXPECT_EQ(SansAccents(garde), garde);
    // Capitals are outside the table, so É stays and only è folds.
    EXPECT_EQ(SansAccents(w("Élève")), w("Éleve"));
}

TEST(Answer, CompteMotsCountsRunsBetweenBlanks) {
    struct Case {
        std::string texte;
        int mots;
    };
    // Only the space separates words: a tab or a line break stays inside a word, and a lone tab
    // counts as one.
    const Case cases[] = {
        {"", 0},      {"  ", 0},    {"a", 1},    {" a ", 1},      {"a b", 2},
        {"a  b ", 2}, {" a-b ", 1}, {"a\tb", 1}, {"a\r\nb c", 2}, {"\t", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(CompteMots(c.texte), c.mots) << '"' << c.texte << '"';
}

TEST(Answer, PrepareReponse) {
    struct Case {
        std::string tape, preparee;
        int mots;
    };
    // Signs become blanks after the trim, so "?" gives three characters: the two padding blanks
    // around the blank that replaced it. Lowering touches ASCII letters only, and accents are not
    // folded.
    const Case cases[] = {
        {"", "  ", 0},
        {"?", "   ", 0},
        {"   \t\r\n", "  ", 0},
        {"Bonjour", " bonjour ", 1},
        {"  Mon SALAIRE, actuel.  ", " mon salaire  actuel  ", 3},
        {w("L'expérience"), w(" l expérience "), 2},
        {w("l’équipe"), w(" l équipe "), 2},
        {w("Élan"), w(" Élan "), 1},  // accented capitals are neither lowered nor folded
        {"week-end", " week-end ", 1},
        {"un\r\ndeux", " un\r\ndeux ", 1},  // the line break stays inside a word
        {"ok", " ok ", 1},
    };
    for (const auto& c : cases) {
        const std::string p = PrepareReponse(c.tape);
        EXPECT_EQ(p, c.preparee) << c.tape;
        EXPECT_EQ(CompteMots(p), c.mots) << c.tape;
    }
}

}  // namespace
