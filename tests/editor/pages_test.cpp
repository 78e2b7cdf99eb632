/*
 * Tests the editor's page helpers. Phrases moves a shown position over a list of phrases, inserts,
 * deletes, reads and stores entries, and keeps the position on the list and never below zero.
 * DecoupeDialogue and AssembleDialogue convert between a Dialogue entry "keywords/phrase" and the
 * editor's five keyword boxes plus a phrase. TrieMots and PlaceMot order words ignoring case and
 * accents. TitreEntree and EntreeTrouvee build the list of entries and filter it by a search.
 */
#include "editor/pages.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace {

// Converts a UTF-8 literal to CP1252 so accented words compare the way the editor stores them.
std::string W(const char* utf8) { return Cp1252::fromUtf8(utf8); }

}  // namespace

TEST(EditeurPhrases, MovesStayOnTheListAndNeverBelowZero) {
    struct Case {
        const char* name;
        size_t n;
        int32_t pos;
        void (*op)(LineList&, int32_t&);
        size_t nAfter;
        int32_t posAfter;
    };
    // Each operation is wrapped to the same signature so the table can hold them as plain function
    // pointers; Precedent needs only the position.
    const auto precedent = [](LineList&, int32_t& p) { Phrases::Precedent(p); };
    const auto suivant = [](LineList& l, int32_t& p) { Phrases::Suivant(l, p); };
    const auto ajoute = [](LineList& l, int32_t& p) { Phrases::Ajoute(l, p); };
    const auto supprime = [](LineList& l, int32_t& p) { Phrases::Supprime(l, p); };
    // A position past the end is stepped back by one on previous or delete, with nothing removed.
    // Add then appends, and the position becomes the new last index: 2 for a list now of 3.
    const Case cases[] = {
        {"previous on first", 3, 0, precedent, 3, 0},
        {"previous", 3, 2, precedent, 3, 1},
        {"previous from past the end", 2, 5, precedent, 2, 4},
        {"next on last", 3, 2, suivant, 3, 2},
        {"next", 3, 0, suivant, 3, 1},
        {"next on empty list", 0, 0, suivant, 0, 0},
        {"add to empty list", 0, 0, ajoute, 1, 0},
        {"add inserts after the shown entry", 3, 0, ajoute, 4, 1},
        {"add after the last", 3, 2, ajoute, 4, 3},
        {"add past the end appends", 2, 5, ajoute, 3, 2},
        {"delete middle", 3, 1, supprime, 2, 1},
        {"delete last", 3, 2, supprime, 2, 1},
        {"delete only", 1, 0, supprime, 0, 0},
        {"delete on empty list", 0, 0, supprime, 0, 0},
        {"delete past the end steps back once", 2, 5, supprime, 2, 4},
    };
    for (const auto& c : cases) {
        LineList liste;
        // Entries are named e0, e1, … so only the size and the position are checked.
        for (size_t i = 0; i < c.n; ++i) liste.push_back("e" + std::to_string(i));
        int32_t pos = c.pos;
        c.op(liste, pos);
        EXPECT_EQ(liste.size(), c.nAfter) << c.name;
        EXPECT_EQ(pos, c.posAfter) << c.name;
    }
}

TEST(EditeurPhrases, ReadAndStoreOnlyAtAShownEntry) {
    LineList liste{"a", "b", "c"};
    int32_t pos = 1;
    // Deleting at 1 keeps the position at 1, which now shows the former third entry.
    Phrases::Supprime(liste, pos);
    EXPECT_EQ(liste, (LineList{"a", "c"}));  // the former third entry moves up
    ASSERT_NE(Phrases::Entree(liste, pos), nullptr);
    EXPECT_EQ(*Phrases::Entree(liste, pos), "c");

    // Stocke writes only at an existing index; indexes 2 and -1 leave the list unchanged.
    Phrases::Stocke(liste, 1, "x\ny");
    Phrases::Stocke(liste, 2, "dropped");
    Phrases::Stocke(liste, -1, "dropped");
    EXPECT_EQ(liste, (LineList{"a", "x\ny"}));
    EXPECT_EQ(Phrases::Entree(liste, 2), nullptr);
    // The counter shown to the user is one-based.
    EXPECT_EQ(Phrases::Compteur(0), "1");
    EXPECT_EQ(Phrases::Compteur(11), "12");

    int32_t place = 0;
    Phrases::Ajoute(liste, place);
    EXPECT_EQ(place, 1);
    EXPECT_EQ(liste, (LineList{"a", "", "x\ny"}));  // after the entry shown, not at the end
}

TEST(EditeurDialogue, SplitsAnEntryIntoFiveBoxesAndAPhrase) {
    struct Case {
        const char* entree;
        MotsCles mots;
        const char* phrase;
    };
    // Splitting happens at the first "/" only, so later slashes stay in the phrase. Keywords
    // beyond five are dropped and the phrase is trimmed. A text without "/" is all phrase,
    // keywords included.
    const Case cases[] = {
        {"a,b,c,d,e,f/Quelle question ?", {"a", "b", "c", "d", "e"}, "Quelle question ?"},
        {"Bonjour", {}, "Bonjour"},
        {"/  Vraiment ?  ", {}, "Vraiment ?"},
        {"salaire/Combien, et pourquoi / comment ?", {"salaire"}, "Combien, et pourquoi / comment ?"},
        {",x,, y/P", {"", "x", "", " y"}, "P"},  // pieces are not trimmed
        {"a,b", {}, "a,b"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        const EntreeDialogue vue = DecoupeDialogue(c.entree);
        EXPECT_EQ(vue.Mots, c.mots) << c.entree;
        EXPECT_EQ(vue.Phrase, c.phrase) << c.entree;
    }
}

TEST(EditeurDialogue, CutsLongPartsWithoutNotice) {
    const std::string longue(300, 'k');
    // Length limits apply per part: the first keyword stays whole at 300 characters, the second is
    // cut to 255, and the phrase is cut to 1024.
    const EntreeDialogue vue = DecoupeDialogue(longue + "," + longue + "/" + std::string(1030, 'p'));
    EXPECT_EQ(vue.Mots[0], longue);  // the first piece is whole
    EXPECT_EQ(vue.Mots[1], std::string(255, 'k'));
    EXPECT_EQ(vue.Phrase, std::string(1024, 'p'));
}

TEST(EditeurDialogue, JoinsTheFilledBoxes) {
    struct Case {
        MotsCles mots;
        const char* phrase;
        const char* texte;
    };
    // Empty boxes are left out, but a blank is not empty. The "/" is always written, even with no
    // keyword or an empty phrase.
    const Case cases[] = {
        {{"", "salaire"}, "Combien ?", ",salaire/Combien ?"},
        {{"a", "", "c"}, "P", "a,c/P"},
        {{}, "Bonjour", "/Bonjour"},
        {{" ", "b"}, " x\ny ", " ,b/ x\ny "},  // blanks are not empty; the phrase is kept as typed
        {{"a", "b", "c", "d", "e"}, "", "a,b,c,d,e/"},
    };
    for (const auto& c : cases) EXPECT_EQ(AssembleDialogue(c.mots, c.phrase), c.texte) << c.texte;
}

TEST(EditeurMots, CaseAndAccentsIgnoredEqualWordsInOrderOfAdding) {
    // Ordering ignores case and accents and keeps the order of adding among equal words, like a
    // stable sort.
    EXPECT_EQ(TrieMots({W("zèbre"), "Arbre", "maison"}), (LineList{"Arbre", "maison", W("zèbre")}));
    EXPECT_EQ(TrieMots({"arbre", "Arbre", "ARBRE"}), (LineList{"arbre", "Arbre", "ARBRE"}));
    EXPECT_EQ(TrieMots({W("étude"), "etude", "ecole", "Ezra"}),
              (LineList{"ecole", W("étude"), "etude", "Ezra"}));
    // "Œ" sorts as "oe", so "Œil" falls between "ode" and "oeuvre"; the empty word comes first.
    EXPECT_EQ(TrieMots({"oeuvre", W("Œil"), "ode", ""}), (LineList{"", "ode", W("Œil"), "oeuvre"}));
    EXPECT_EQ(TrieMots({"b", "a b", "ab"}), (LineList{"a b", "ab", "b"}));
    // "Þ" and "þ" sort after "z" and are equal to each other, so they keep their order of adding.
    EXPECT_EQ(TrieMots({W("Þa"), W("þb"), W("Þc"), "z"}), (LineList{"z", W("Þa"), W("þb"), W("Þc")}));

    const LineList mots{"alpha", "Beta", "beta", "gamma"};
    // PlaceMot gives the insertion point after every equal word: "BETA" equals "Beta" and "beta",
    // so 3. The accented "bé" goes before both, at 1.
    EXPECT_EQ(PlaceMot(mots, "BETA"), 3u);  // after the equal words
    EXPECT_EQ(PlaceMot(mots, W("bé")), 1u);
    EXPECT_EQ(PlaceMot(mots, ""), 0u);
    EXPECT_EQ(PlaceMot(mots, "zoo"), 4u);
    EXPECT_EQ(PlaceMot({}, "x"), 0u);
}

TEST(EditeurDialogue, TheListOfEntriesAndItsSearch) {
    // Titles are numbered from 1. Without a phrase they show the keywords joined by ", ", skipping
    // empty ones.
    EXPECT_EQ(TitreEntree("salaire,argent/Combien souhaitez-vous ?", 0), "1. Combien souhaitez-vous ?");
    EXPECT_EQ(TitreEntree("salaire,,argent/", 11), "12. salaire, argent");
    EXPECT_EQ(TitreEntree("", 2), "3. ");
    struct Case {
        const char* recherche;
        bool trouvee;
    };
    const std::string entree = Cp1252::fromUtf8("équipe,nuit/Comment travaillez-vous en ÉQUIPE de nuit ?");
    // Every word of the search must appear in the entry, ignoring case, accents and surrounding
    // blanks; an empty search matches.
    const Case cases[] = {
        {"", true},      {"equipe", true},       {"Équipe nuit", true}, {"  nuit  ", true},
        {"jour", false}, {"equipe jour", false}, {"NUIT", true},        {"travaillez-vous", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntreeTrouvee(entree, Cp1252::fromUtf8(c.recherche)), c.trouvee) << c.recherche;
}
