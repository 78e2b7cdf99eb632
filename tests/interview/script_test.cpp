/*
 * Checks the script readers and writer. DecoupeSections splits a script into the quality line and
 * five sections at the marker lines. TexteEntree takes an entry's text. LitScriptEntretien fills
 * the interview's lists, and its Dialogue reading is compared with the line reader the checker
 * uses, through plain::dialogue. LitScriptEdition and EcritScript must read back what was written,
 * and the writer also reports which entry each line comes from.
 */
#include "interview/script.h"

#include <gtest/gtest.h>

#include "interview/plain_dialogue.h"
#include "text/cp1252.h"

namespace {

// The literals are written in UTF-8 and converted to CP1252 to match the text a script holds.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

const std::string M = "\\*";

// A script whose only non-empty section is Dialogue.
ListesEntretien litDialogue(const LineList& dialogue) {
    // The first line is the quality line and the second closes the Introduction, so the given
    // lines fall in Dialogue.
    LineList script{"Recruteur", M};
    script.insert(script.end(), dialogue.begin(), dialogue.end());
    script.push_back(M);
    ListesEntretien listes;
    LitScriptEntretien(script, listes);
    return listes;
}

// A marker is a line that is exactly a backslash and a star; with a trailing blank it is plain
// text. The first line is the quality line, never a marker. Lines after the fifth marker are
// ignored. {} stands for five empty sections, so a script without markers yields it.
TEST(Script, SectionWalk) {
    struct Case {
        const char* nom;
        LineList script;
        SectionsScript attendu;
    };
    const Case cases[] = {
        {"vide", {}, {}},
        {"qualite seule", {"Q"}, {}},
        {"cinq sections",
         {"Q", "i", M, "d1", "d2", M, "c", M, "p", M, "n", M},
         {{{"i"}, {"d1", "d2"}, {"c"}, {"p"}, {"n"}}}},
        {"sections vides", {"Q", M, M, M, M, M}, {}},
        {"fin dans Dialogue", {"Q", "i", M, "d1", "d2"}, {{{"i"}, {"d1", "d2"}, {}, {}, {}}}},
        {"marqueur suivi d'un blanc", {"Q", "\\* ", "", M}, {{{"\\* ", ""}, {}, {}, {}, {}}}},
        {"lignes après le cinquième marqueur",
         {"Q", M, M, M, M, "n", M, "x", M, "y"},
         {{{}, {}, {}, {}, {"n"}}}},
        {"ligne 0 jamais un marqueur", {M, "i", M}, {{{"i"}, {}, {}, {}, {}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(DecoupeSections(c.script), c.attendu) << c.nom;
}

// The text follows the number and its hyphen. Without a number it follows the first hyphen, and
// without a hyphen it is the whole line. Blanks, tabs and CR are trimmed, and the result holds at
// most 1024 characters.
TEST(Script, EntryText) {
    struct Case {
        std::string ligne, texte;
    };
    const Case cases[] = {
        {"3 - Bonjour", "Bonjour"},
        {"Bonjour", "Bonjour"},                     // no hyphen: the whole line
        {"Avez-vous un permis", "vous un permis"},  // no number: after the first hyphen
        {"\\* ", "\\*"},
        {"", ""},
        {"0 -\t x y \r", "x y"},
        {"0 -" + std::string(2000, 'a'), std::string(1024, 'a')},
        {std::string(1100, 'b'), std::string(1024, 'b')},
    };
    for (const auto& c : cases) EXPECT_EQ(TexteEntree(c.ligne), c.texte) << c.ligne;
}

// Each list's order follows the script. Keywords go into the index as " word -N", N being the
// 1-based question they call.
TEST(Script, InterviewReaderTakesEveryListInOrder) {
    const LineList script{"Recruteur commercial",
                          "0 - Bonjour [TITRE], asseyez-vous.",
                          "Entrez donc",
                          M,
                          "0 - Salaire,Prime/Parlons de votre salaire actuel.",
                          M,
                          "0 - Au revoir.",
                          M,
                          w("0 - Motivé"),
                          w("1 - ÉNERGIE"),
                          M,
                          "0 - Paresse",
                          M};
    ListesEntretien listes;
    // A list that already holds lines keeps them, and the new ones come after.
    listes.Intros = {"avant"};  // the reader appends
    LitScriptEntretien(script, listes);
    EXPECT_EQ(listes.Intros, (LineList{"avant", "Bonjour [TITRE], asseyez-vous.", "Entrez donc"}));
    EXPECT_EQ(listes.Questions, (LineList{"Parlons de votre salaire actuel."}));
    EXPECT_EQ(listes.IndexMotsCles, (LineList{" salaire -1", " prime -1"}));
    EXPECT_EQ(listes.Conclusions, (LineList{"Au revoir."}));
    // Words are lowered (A-Z only) so that they can match an answer, never folded.
    EXPECT_EQ(listes.MotsPositifs, (LineList{w("motivé"), w("Énergie")}));
    EXPECT_EQ(listes.MotsNegatifs, (LineList{"paresse"}));
}

TEST(Script, InterviewReaderDialogueEntries) {
    const std::string q1 = "Question numero une assez longue";
    const std::string q2 = "Question numero deux assez longue";
    struct Case {
        const char* nom;
        LineList dialogue;
        LineList questions, index;
    };
    // A phrase of 20 characters or fewer is dropped. An entry's keywords call the question of the
    // first entry written with the same number, with "3" and "03" kept apart. If that entry's
    // phrase was dropped, the keywords index nothing. An empty or non-integer number, or no hyphen
    // before the slash, gives no keywords. A line without a slash is all phrase.
    const Case cases[] = {
        {"sans blanc autour du tiret", {"3-salaire, prime/" + q1}, {q1}, {" salaire -1", " prime -1"}},
        {"avec blancs", {"3 - salaire,prime/" + q1}, {q1}, {" salaire -1", " prime -1"}},
        {"mots vides sautés", {"1 - ,a,, b ,/" + q1}, {q1}, {" a -1", " b -1"}},
        {"tiret dans un mot clé",
         {"1 - savoir-faire,Week-End/" + q1},
         {q1},
         {" savoir-faire -1", " week-end -1"}},
        {"accents", {w("1 - Expérience,ÉTÉ/") + q1}, {q1}, {" experience -1", w(" ÉtÉ -1")}},
        {"la question de sa propre entrée",
         {"0 - a/" + q1, "1 - b/Courte", "2 - c/" + q2},
         {q1, q2},
         {" a -1", " c -2"}},
        {"la première entrée portant le numéro",
         {"5 - x/" + q1, "5 - y/" + q2},
         {q1, q2},
         {" x -1", " y -1"}},
        {"première entrée au numéro abandonnée", {"5 - x/Courte", "5 - y/" + q2}, {q2}, {}},
        {"entrée sans barre portant le numéro", {"7 - " + q1, "7 - z/" + q2}, {q1, q2}, {" z -1"}},
        {"numéro écrit avec zéro", {"3 - x/" + q1, "03 - y/" + q2}, {q1, q2}, {" x -1", " y -1"}},
        {"numéro vide", {"- x/" + q1}, {q1}, {}},
        {"numéro non entier", {"a3 - x/" + q1}, {q1}, {}},
        {"sans tiret", {"salaire/" + q1}, {q1}, {}},
        {"premier tiret après la barre",
         {"salaire/Parlez-moi de votre salaire"},
         {"Parlez-moi de votre salaire"},
         {}},
        {"sans barre", {"4 - " + q1}, {q1}, {}},
        {"sans mot clé", {"4 - /" + q1}, {q1}, {}},
        {"phrase de 20 caractères", {"1 - a/" + std::string(20, 'p')}, {}, {}},
        {"phrase de 21 caractères",
         {"1 - a/  " + std::string(21, 'p') + " "},
         {std::string(21, 'p')},
         {" a -1"}},
        {"ligne vide", {""}, {}, {}},
    };
    for (const auto& c : cases) {
        const ListesEntretien l = litDialogue(c.dialogue);
        EXPECT_EQ(l.Questions, c.questions) << c.nom;
        EXPECT_EQ(l.IndexMotsCles, c.index) << c.nom;
    }
}

// The interview reads Dialogue in one pass, the checker line by line: on every
// combination of a line's parts, numbers met again included, they agree.
TEST(Script, InterviewReaderAgreesWithTheLineReader) {
    // Every combination of 8 numbers, 3 hyphens, 4 keyword lists and 4 phrases, 384 lines in all,
    // goes into one Dialogue section.
    const std::string longue = "Question assez longue pour compter";
    const std::string numeros[] = {"", "0", "00", "3", "03", "a3", " 7 ", "98765432109"};
    const std::string tirets[] = {"", " - ", "-"};
    const std::string motsCles[] = {"", "Salaire", w("Été, prime,,"), std::string(300, 'k') + ",x"};
    const std::string phrases[] = {"/" + longue, "", "/Courte", " " + longue};
    LineList script{"Recruteur", M};
    for (const auto& numero : numeros)
        for (const auto& tiret : tirets)
            for (const auto& mots : motsCles)
                for (const auto& phrase : phrases) script.push_back(numero + tiret + mots + phrase);
    script.push_back(M);
    ListesEntretien listes;
    LitScriptEntretien(script, listes);
    const plain::ListesDialogue attendu = plain::dialogue(script);
    EXPECT_EQ(listes.Questions, attendu.questions);
    EXPECT_EQ(listes.IndexMotsCles, attendu.index);
    // Guards against both readers agreeing on an index that is nearly empty.
    EXPECT_GT(attendu.index.size(), 40u);  // keywords that call up questions were found
}

TEST(Script, InterviewReaderLimits) {
    const std::string question = "Question numero une assez longue";
    // Keywords: at most 255 characters after the hyphen, here a blank and 254 letters.
    const ListesEntretien l = litDialogue({"1 - " + std::string(300, 'k') + "/" + question});
    // The 300 letters are cut after the blank and 254 of them, so the ",x" that follows is lost
    // too.
    EXPECT_EQ(l.IndexMotsCles, (LineList{" " + std::string(254, 'k') + " -1"}));
    // A phrase: at most 1024 characters after the slash.
    const ListesEntretien p = litDialogue({"1 - k/" + std::string(1500, 'p')});
    EXPECT_EQ(p.Questions, (LineList{std::string(1024, 'p')}));
}

TEST(Script, EditorReaderKeepsTextsAsWritten) {
    // An empty script reads as an empty edition, and a lone line gives only the quality.
    EXPECT_EQ(LitScriptEdition({}), ScriptEdition());
    ScriptEdition seule;
    seule.Qualite = "Q";
    EXPECT_EQ(LitScriptEdition({"Q"}), seule);

    // The line with a marker and a blank is an intro entry, and its trailing blank is trimmed. "9
    // - perdu" follows the fifth marker and is not read. The Dialogue texts keep their case,
    // accents and keywords as written.
    const LineList script{"Recruteur",
                          "0 - Bonjour [TITRE]",
                          "\\* ",
                          M,
                          "3-Salaire,Prime/Parlons-en",
                          "7 - " + w("Sans barre été"),
                          M,
                          "0 - Au revoir.",
                          M,
                          "0 - Motivé",
                          M,
                          "0 - ",
                          M,
                          "9 - perdu"};
    ScriptEdition attendu;
    attendu.Qualite = "Recruteur";
    attendu.Debuts = {"Bonjour [TITRE]", "\\*"};
    attendu.Corps = {"Salaire,Prime/Parlons-en", w("Sans barre été")};
    attendu.Fins = {"Au revoir."};
    attendu.Positifs = {"Motivé"};
    attendu.Negatifs = {""};
    EXPECT_EQ(LitScriptEdition(script), attendu);
}

// An empty edition still writes a quality line, empty here, and all five closing markers.
TEST(Script, WriterNumbersFromZeroAndClosesEverySection) {
    EXPECT_EQ(EcritScript(ScriptEdition()), (LineList{"", M, M, M, M, M}));

    ScriptEdition e;
    e.Qualite = "Recruteur";
    e.Debuts = {"Bonjour", "Entrez"};
    e.Corps = {"salaire/Parlons de votre salaire actuel."};
    e.Positifs = {"a\r\nb", ""};  // a line break starts a new line
    // Numbering starts from 0 in each section. The "b" after the line break carries no number, and
    // the empty positive word becomes "1 - ".
    EXPECT_EQ(EcritScript(e),
              (LineList{"Recruteur", "0 - Bonjour", "1 - Entrez", M,
                        "0 - salaire/Parlons de votre salaire actuel.", M, M, "0 - a", "b", "1 - ", M, M}));
    // Both lines of the entry with a line break come from it.
    std::vector<OrigineLigne> origines;
    EcritScript(e, &origines);
    // Each line is paired with the section and the entry it came from, with -1 for the quality
    // line and the markers. The two lines written from "a\r\nb" are both (3, 0).
    EXPECT_EQ(origines, (std::vector<OrigineLigne>{{-1, 0},
                                                   {0, 0},
                                                   {0, 1},
                                                   {-1, 0},
                                                   {1, 0},
                                                   {-1, 0},
                                                   {-1, 0},
                                                   {3, 0},
                                                   {3, 0},
                                                   {3, 1},
                                                   {-1, 0},
                                                   {-1, 0}}));

    // Every piece between line ends is a line, a last empty one too.
    ScriptEdition f;
    // A CR alone ends a line, so "Q\r" gives "Q" and an empty line. In "a\n\rb\n", the LF and the
    // CR each end a line, and the final LF leaves a last empty line.
    f.Qualite = "Q\r";
    f.Fins = {"a\n\rb\n"};
    EXPECT_EQ(EcritScript(f), (LineList{"Q", "", M, M, "0 - a", "", "b", "", M, M, M}));
}

TEST(Script, WrittenScriptReadsBack) {
    ScriptEdition e;
    e.Qualite = w("Directeur des ventes - région Est");
    e.Debuts = {"Bonjour [TITRE], asseyez-vous.", "\\*", "", "-"};
    e.Corps = {"salaire,prime/Parlons de votre salaire actuel.", "/Une question sans mot clé assez longue",
               "savoir-faire/Court", "week-end/Travaillez-vous le week-end ?"};
    e.Fins = {"Au revoir."};
    e.Positifs = {"dynamique", "motiv"};
    e.Negatifs = {"paresse"};
    EXPECT_EQ(LitScriptEdition(EcritScript(e)), e);

    // Numbered from 0 by the writer, each entry's keywords call up its own question.
    ListesEntretien l;
    // The writer numbers entries 0 to 3, so each keyword calls its own entry. "savoir-faire/Court"
    // is dropped, so its keyword is lost. The week-end entry's question is the third one kept,
    // hence "-3".
    LitScriptEntretien(EcritScript(e), l);
    EXPECT_EQ(l.Questions,
              (LineList{"Parlons de votre salaire actuel.", "Une question sans mot clé assez longue",
                        "Travaillez-vous le week-end ?"}));
    EXPECT_EQ(l.IndexMotsCles, (LineList{" salaire -1", " prime -1", " week-end -3"}));
}

}  // namespace
