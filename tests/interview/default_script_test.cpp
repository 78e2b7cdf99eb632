/*
 * Checks that the shipped Recrut.scp meets the rules the readers rely on: encoding and line ends,
 * the numbering of entries and guidance, the size of each section, and that no phrase is dropped
 * for being short. It also checks that every keyword is unique, lower case and calls up only its
 * own question, and that score words move the score the way they should. The fixture reads the
 * file once per test into raw lines, the editor's ScriptEdition and the interview's
 * ListesEntretien, so checks can compare the two readers' views of the same lines.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "interview/answer.h"
#include "interview/matcher.h"
#include "interview/script.h"
#include "text/cp1252.h"
#include "text/encoding.h"
#include "text/text.h"
#include "text/textfile.h"

// The recruiter script shipped as data/Recrut.scp, read as the interview and
// the editor read it.

namespace {

const std::string ScriptPath = std::string(VOCAREL_SOURCE_DATA) + "/Recrut.scp";

// Keywords are the part before the first slash, split at each comma. "a,b/Question" gives {"a",
// "b"}, and empty pieces are kept so the checks below catch them.
std::vector<std::string> keywordsOf(const std::string& dialogueEntry) {
    std::vector<std::string> out;
    const std::string head = dialogueEntry.substr(0, dialogueEntry.find('/'));
    size_t from = 0;
    for (;;) {
        const size_t comma = head.find(',', from);
        out.push_back(head.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return out;
        from = comma + 1;
    }
}

class DefaultScript : public ::testing::Test {
protected:
    void SetUp() override {
        lines = TextFile::readLines(ScriptPath);
        edition = LitScriptEdition(lines);
        LitScriptEntretien(lines, listes);
    }
    LineList lines;
    ScriptEdition edition;
    ListesEntretien listes;
};

}  // namespace

TEST_F(DefaultScript, IsWindows1252WithCrLfAndNumberedEntries) {
    const std::string bytes = TextFile::readBytes(ScriptPath);
    // Decoding leaves the bytes as they are only when the file is not taken as UTF-8.
    EXPECT_EQ(decodeFileText(bytes), bytes) << "read as Windows-1252 as it stands, not as UTF-8";
    for (unsigned char undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(bytes.find(static_cast<char>(undefined)), std::string::npos);
    // Joining with CR LF gives back the exact bytes only if every line, the last one too, ends
    // that way.
    EXPECT_EQ(Lines::join(lines), bytes) << "every line, the last included, ends with CR LF and nothing else";

    // Entries are numbered from 0 in each of the five sections, with " - "
    // after the number; the guidance after them bears the numbers of its
    // questions, in order, and the script ends with its sixth marker.
    EXPECT_EQ(lines.back(), "\\*");
    // expected is the number the next line must bear. It goes back to 0 after each marker, and the
    // loop starts past the title line.
    int markers = 0, expected = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i] == "\\*") {
            ++markers;
            expected = 0;
            continue;
        }
        // In the guidance, numbers may skip but never go down, and each must name a Dialogue
        // entry. Taking the line's own number lets the prefix check below pass.
        if (markers == 5) {
            const int numero = std::stoi(lines[i]);
            EXPECT_GE(numero, expected) << "line " << i << ": " << lines[i];
            EXPECT_LT(static_cast<size_t>(numero), edition.Corps.size()) << "line " << i;
            expected = numero;
        }
        // rfind from position 0 returns 0 only when the line starts with that prefix.
        EXPECT_EQ(lines[i].rfind(Text::toString(expected) + " - ", 0), 0u)
            << "line " << i << ": " << lines[i];
        EXPECT_EQ(Text::trim(lines[i]), lines[i]) << "line " << i;
        ++expected;
    }
    EXPECT_EQ(markers, 6);
}

TEST_F(DefaultScript, HasEnoughOfEverythingAndDropsNoPhrase) {
    EXPECT_EQ(Cp1252::toUtf8(edition.Qualite), "Responsable des ressources humaines");
    EXPECT_GE(edition.Debuts.size(), 8u);
    EXPECT_GE(edition.Corps.size(), 60u);
    EXPECT_GE(edition.Fins.size(), 8u);
    EXPECT_GE(edition.Positifs.size(), 35u);
    EXPECT_GE(edition.Negatifs.size(), 25u);

    EXPECT_EQ(listes.Intros, edition.Debuts);
    EXPECT_EQ(listes.Conclusions, edition.Fins);
    // The interview reader drops phrases of 20 characters or fewer, so equal counts mean none was
    // dropped.
    EXPECT_EQ(listes.Questions.size(), edition.Corps.size())
        << "a phrase of 20 characters or fewer was dropped";
    for (const auto* list : {&listes.Intros, &listes.Questions, &listes.Conclusions})
        for (const auto& phrase : *list) EXPECT_GT(phrase.size(), 20u) << phrase;

    int withTitle = 0;
    // contains gives a bool, which adds as 0 or 1.
    for (const auto& intro : listes.Intros) withTitle += Text::contains(intro, "[TITRE]");
    EXPECT_GE(withTitle, 3);
    for (const auto& closing : listes.Conclusions)
        EXPECT_FALSE(Text::contains(closing, "[TITRE]")) << "only opening phrases get the title: " << closing;

    // Score words are matched on the prepared answer, where signs have become
    // blanks and nothing is upper case: such a word could never match.
    for (const auto* list : {&listes.MotsPositifs, &listes.MotsNegatifs})
        for (const auto& word : *list) {
            EXPECT_EQ(SignesEnBlancs(word), word) << word;
            EXPECT_EQ(Text::lowerAscii(word), word) << word;
            EXPECT_EQ(Text::trim(word), word) << word;
        }
}

TEST_F(DefaultScript, EveryKeywordCallsUpTheQuestionOfItsOwnEntryAndNoOther) {
    IndexReponses index;
    // The index is built from every entry's keywords together with the number of questions.
    index.Construit(listes.IndexMotsCles, listes.Questions.size());

    // Words so common that they would call up their question at every answer.
    const std::set<std::string> tooCommon = {"je",      "suis",       "pas",   "oui",   "non",    "bien",
                                             "travail", "travailler", "faire", "fait",  "avoir",  "plus",
                                             "tres",    "entreprise", "poste", "temps", "partir", "rapport",
                                             "seul",    "ensemble",   "force"};
    std::map<std::string, size_t> ownerOf;
    size_t keywords = 0;
    for (size_t entry = 0; entry < edition.Corps.size(); ++entry) {
        const std::string& text = edition.Corps[entry];
        ASSERT_NE(text.find('/'), std::string::npos) << text;
        // The interview's question is the trimmed text after the first slash of the same entry.
        EXPECT_EQ(listes.Questions[entry], Text::trim(text.substr(text.find('/') + 1)));
        const auto words = keywordsOf(text);
        EXPECT_LE(words.size(), 5u) << "the editor shows five keywords: " << text;
        for (const auto& word : words) {
            ++keywords;
            EXPECT_FALSE(word.empty()) << text;
            EXPECT_EQ(Text::trim(word), word) << text;
            EXPECT_EQ(Text::lowerAscii(word), word) << text;
            EXPECT_EQ(word.find('-'), std::string::npos) << "a keyword with a hyphen never matches: " << word;
            const std::string folded = SansAccents(word);
            EXPECT_FALSE(tooCommon.count(folded)) << word;
            // emplace fails when the folded keyword already belongs to an entry, and returns that
            // earlier entry.
            const auto [owner, fresh] = ownerOf.emplace(folded, entry);
            EXPECT_TRUE(fresh) << word << " is a keyword of entries " << owner->second << " and " << entry;

            // Said in an answer, glued to signs, it calls up its own question only.
            const std::string answer = Cp1252::fromUtf8("Oui, ") + word + Cp1252::fromUtf8(" ! Voilà.");
            std::set<int> called;
            // The answer goes through the interview's own preparation, then accent folding, before
            // the index searches it.
            for (const auto& hit : index.Cherche(SansAccents(PrepareReponse(answer))))
                called.insert(hit.question);
            EXPECT_EQ(called, std::set<int>{static_cast<int>(entry)}) << Cp1252::toUtf8(answer);
        }
    }
    // The index holds exactly the keywords counted here, none lost and none added.
    EXPECT_EQ(listes.IndexMotsCles.size(), keywords);
}

TEST_F(DefaultScript, PositiveWordsRaiseTheScoreAndNegativeOnesNever) {
    MotsScore mots;
    mots.Construit(listes.MotsPositifs, listes.MotsNegatifs);
    // A word that holds another (a negative one holding a positive stem) may
    // cancel out, but never turns the other way.
    for (const auto& word : listes.MotsPositifs) {
        // Each word is prepared the way an answer is, so it is searched in the same form as in an
        // interview.
        const auto compte = mots.Cherche(PrepareReponse(word));
        EXPECT_GT(compte.positifs, compte.negatifs) << Cp1252::toUtf8(word);
    }
    for (const auto& word : listes.MotsNegatifs) {
        const auto compte = mots.Cherche(PrepareReponse(word));
        EXPECT_GT(compte.negatifs, 0) << Cp1252::toUtf8(word);
        EXPECT_LE(compte.positifs, compte.negatifs) << Cp1252::toUtf8(word);
    }
    // A plain, well-meant answer earns something.
    const auto compte = mots.Cherche(PrepareReponse(
        Cp1252::fromUtf8("Je suis motivé, j'aime travailler en équipe et j'ai réussi mon dernier projet.")));
    // At least three positive words in a plain answer, and no negative word.
    EXPECT_GE(compte.positifs, 3);
    EXPECT_EQ(compte.negatifs, 0);
}
