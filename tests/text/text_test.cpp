/*
 * Checks the text layer against fixed cases: conversion between Windows-1252 bytes and Unicode,
 * trimming and French phrasing helpers, folding of case and accents, splitting and joining of
 * lines, telling UTF-8 from Windows-1252 input, and writing and reading whole files. Most tests
 * run a table of input and expected pairs through one function and stream the input with each
 * failure, so the failing row is named. The file tests share a fixture that gives each test its
 * own temporary folder and removes it afterwards.
 */
#include "text/text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "text/cp1252.h"
#include "text/encoding.h"
#include "text/error.h"
#include "text/letters.h"
#include "text/linelist.h"
#include "text/textfile.h"

namespace fs = std::filesystem;

// Walks all 256 byte values, the undefined ones included, so no byte may be lost on the way to a
// code point and back.
TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    for (int b = 0; b < 256; ++b) {
        const char32_t code = Cp1252::toUnicode(static_cast<unsigned char>(b));
        const auto back = Cp1252::fromUnicode(code);
        // ASSERT stops at the first byte with no way back, because the next line dereferences the
        // optional.
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, b);
    }
}

TEST(Cp1252, KnownMappings) {
    EXPECT_EQ(Cp1252::toUnicode(0x80), U'\u20AC');
    EXPECT_EQ(Cp1252::toUnicode(0x92), U'\u2019');
    EXPECT_EQ(Cp1252::toUnicode(0x81), U'\u0081');  // undefined byte keeps its C1 value
    EXPECT_EQ(Cp1252::toUnicode(0xE9), U'\u00E9');
    // A character with no byte in the table gives an empty optional rather than a substitute byte.
    EXPECT_FALSE(Cp1252::fromUnicode(U'\u4E2D'));
    EXPECT_FALSE(Cp1252::fromUnicode(U'\u0080'));  // € owns 0x80
    EXPECT_EQ(Cp1252::fromUtf8("é€"), "\xE9\x80");
}

// Control bytes such as 0x01 count as blanks for trim. contains is a plain case-sensitive
// substring match, so the capital S makes the last check fail.
TEST(Text, CaseTrimAndSearch) {
    EXPECT_EQ(Text::lowerAscii("ABC\xC9xyZ"), "abc\xC9xyz");  // É stays
    EXPECT_EQ(Text::trim("\t \x01 a b \r\n"), "a b");
    EXPECT_EQ(Text::trim("  "), "");
    EXPECT_EQ(Text::trim("\xA0x\xA0"), "\xA0x\xA0");  // no-break space is a character
    const std::string_view cadre = " \t a b \r";
    EXPECT_EQ(Text::trimView(cadre), "a b");
    EXPECT_EQ(Text::trimView(cadre).data(), cadre.data() + 3);  // a view into the text, not a copy
    EXPECT_TRUE(Text::contains(" le salaire ", " salaire "));
    EXPECT_FALSE(Text::contains(" le Salaire ", " salaire "));
}

// Items are separated by commas, except the last two, which are joined by et; an empty list gives
// an empty string.
TEST(Text, EnumeratesTheFrenchWay) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, ""}, {{"4"}, "4"}, {{"4", "9"}, "4 et 9"}, {{"2", "4", "9"}, "2, 4 et 9"}};
    for (const auto& [items, expected] : cases) EXPECT_EQ(Text::enumerate(items), expected);
}

// Elision happens before a vowel, an accented capital or a ligature. Before Y it happens only when
// a consonant follows (Yves, but not Yann or yaourt). Before h it goes word by word: homme and
// Hélène elide, while hasard, Haut-Rhin and a lone h do not. Digits, guillemets and empty text
// keep the full word and a space.
TEST(Text, ElidesBeforeAVowelOrAMuteH) {
    const std::pair<const char*, const char*> cases[] = {
        // UTF-8 here, Windows-1252 in the program.
        {"entretien-helene.dia", "d'entretien-helene.dia"},
        {"Anne Martin", "d'Anne Martin"},
        {"Élodie", "d'Élodie"},
        {"Œuvre.dia", "d'Œuvre.dia"},
        {"ÎLE.scp", "d'ÎLE.scp"},
        {"Hélène", "d'Hélène"},
        {"homme.dia", "d'homme.dia"},
        {"Yves", "d'Yves"},
        {"Martin", "de Martin"},
        {"hasard.dia", "de hasard.dia"},
        {"Haut-Rhin", "de Haut-Rhin"},
        {"Yann", "de Yann"},
        {"yaourt", "de yaourt"},
        {"2026.dia", "de 2026.dia"},
        {"«Anne»", "de «Anne»"},
        {"", "de "},
        {"h", "de h"},
    };
    // Both sides go through fromUtf8, so the comparison is byte for byte in Windows-1252, and the
    // UTF-8 input names the failing row.
    for (const auto& [next, expected] : cases)
        EXPECT_EQ(Text::elide("de", Cp1252::fromUtf8(next)), Cp1252::fromUtf8(expected)) << next;
    // The elided form drops the word's final e, whatever the word: le gives l' and que gives qu'.
    EXPECT_EQ(Text::elide("le", "entretien"), "l'entretien");
    EXPECT_EQ(Text::elide("que", "Yves"), "qu'Yves");
}

// Fold lowers case, strips accents and splits ligatures (Æ gives ae, ß gives ss). Thorn is only
// lowered, and symbols pass unchanged. Results go back to UTF-8 before they are compared.
TEST(Letters, FoldCaseAccentsAndLigatures) {
    struct Case {
        const char* utf8;
        const char* folded;  // UTF-8 too
    };
    const Case cases[] = {
        {"ÉlÈve À l'ŒUVRE, ça ÿ Ñ", "eleve a l'oeuvre, ca y n"},
        {"Ærø Straße Šúž Ðé Ýÿ", "aero strasse suz de yy"},
        {"Þorn þorn", "þorn þorn"},
        // Not letters: kept as they are.
        {"0-9 × ÷ ’ € µ ƒ", "0-9 × ÷ ’ € µ ƒ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cp1252::toUtf8(Letters::fold(Cp1252::fromUtf8(c.utf8))), c.folded) << c.utf8;
}

// Every capital of Windows-1252 folds as its small letter: Š š, Œ œ, Ž ž, Ÿ ÿ,
// A-Z a-z, and À-Þ à-þ (× and ÷ are no letters).
TEST(Letters, EveryCaseIsIgnored) {
    // These four pairs lie outside the two contiguous ranges, so they are listed by hand.
    std::vector<std::pair<int, int>> pairs{{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
    for (int b = 'A'; b <= 'Z'; ++b) pairs.emplace_back(b, b + 0x20);
    // In this range each small letter sits 0x20 above its capital. 0xD7 is left out, so that
    // neither it nor its partner 0xF7 is compared.
    for (int b = 0xC0; b <= 0xDE; ++b)
        if (b != 0xD7) pairs.emplace_back(b, b + 0x20);
    for (const auto& [upper, lower] : pairs)
        EXPECT_EQ(Letters::fold(static_cast<unsigned char>(upper)),
                  Letters::fold(static_cast<unsigned char>(lower)))
            << std::hex << upper;
}

// Each of \r, \n and \r\n ends one line, and a final line end adds no empty line. \n followed by
// \r counts as two ends, so an empty line appears between a and b.
TEST(Lines, SplitAtEveryLineEnd) {
    struct Case {
        std::string text;
        LineList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines::split(c.text), c.lines) << c.text;
    // Join ends every line with CR LF, the last line included; an empty list gives no bytes.
    EXPECT_EQ(Lines::join({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(Lines::join({}), "");
}

// Text that is valid UTF-8 is converted to Windows-1252, and anything else is taken as
// Windows-1252 already. A leading byte-order mark is dropped.
TEST(Encoding, DecodesUtf8AndKeepsWindows1252) {
    struct Case {
        std::string bytes, text;
    };
    const Case cases[] = {
        {"plain ascii", "plain ascii"},
        {"caf\xE9", "caf\xE9"},                        // not UTF-8: already Windows-1252
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},  // UTF-8 with multi-byte sequences
        {"\xEF\xBB\xBFligne", "ligne"},                // the mark is not a character
        {"\xEF\xBB\xBF", ""},
        {"\xC3\xA9\xFF", "\xC3\xA9\xFF"},  // invalid UTF-8 is Windows-1252
        {"\xC0\xAF", "\xC0\xAF"},          // overlong form is not UTF-8
    };
    // The same table goes through both entry points, so they must agree wherever the text fits
    // Windows-1252.
    for (const auto& c : cases) {
        EXPECT_EQ(decodeFileText(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(decodeHandedText(c.bytes), c.text) << c.bytes << " (handed over)";
    }
}

// The third line holds a character with no Windows-1252 byte. The message must give that line's
// number, counted across mixed CRLF and LF ends, and the code point in U+ form.
TEST(Encoding, RefusesAnUnrepresentableCharacterNamingItsLine) {
    try {
        decodeFileText("un\r\ndeux\nt\xC3\xA9 \xE4\xB8\xAD");
        // This is reached only if decoding returned instead of throwing.
        FAIL() << "no error";
    } catch (const VocarelError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("ligne 3"), std::string::npos) << message;
        EXPECT_NE(message.find("U+4E2D"), std::string::npos) << message;
    }
}

// Each test gets a folder under the system temporary directory, named from the process id and the
// test name, so no two tests or runs share files. TearDown deletes the folder with everything in
// it.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vocarel-text-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

// Every line is written with CR LF after it and its bytes as given. Reading splits the file back
// into the same list, the empty line included.
TEST_F(TextFileTest, WritesCrLfWindows1252AndReadsItBack) {
    const LineList lines = {"Qualit\xE9", "", "fin \x80"};
    TextFile::writeLines(path("a.scp"), lines);
    EXPECT_EQ(TextFile::readBytes(path("a.scp")), "Qualit\xE9\r\n\r\nfin \x80\r\n");
    EXPECT_EQ(TextFile::readLines(path("a.scp")), lines);
}

// The error text must be exactly the French open message followed by the full path.
TEST_F(TextFileTest, MissingFileGivesTheOpenMessage) {
    try {
        TextFile::readLines(path("absent.dia"));
        FAIL();
    } catch (const VocarelError& e) {
        EXPECT_EQ(std::string(e.what()), "Ne peut ouvrir le fichier " + path("absent.dia"));
    }
}

// Writing over a folder must throw and leave the folder where it was; reading a folder must throw
// too.
TEST_F(TextFileTest, AFolderCannotBeReplaced) {
    fs::create_directory(path("folder.dia"));
    EXPECT_THROW(TextFile::writeLines(path("folder.dia"), {"x"}), VocarelError);
    EXPECT_TRUE(fs::is_directory(path("folder.dia")));
    EXPECT_THROW(TextFile::readLines(path("folder.dia")), VocarelError);
}
