/*
 * Tests the ten-rank Palmares score table. It covers entering a score with MeilleurScore, parsing
 * stored scores with Text::toInteger, reading the score file with Remplit and Chargeini, and
 * writing it with Sauveini and SauveiniPartage. Table-driven cases apply their offers in order to
 * a copy of a starting table and compare the whole result, which PrintTo shows rank by rank.
 * ScoreFileTest gives each test its own temporary folder and counts the files in it, so that no
 * temporary or lock file may remain. The file cases cover a folder, a named pipe, a file size
 * limit and a second program writing between load and save.
 */
#include "scores/palmares.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>
#include <vector>

#include "text/cp1252.h"
#include "text/error.h"
#include "text/text.h"
#include "text/textfile.h"

namespace fs = std::filesystem;

namespace {

using Lignes = std::vector<std::pair<std::string, std::string>>;  // rank 1 first; missing ranks empty

// Entry i holds rank i+1. Rows past the given lines keep their default value, which the tests
// treat as empty rows.
Palmares table(const Lignes& lignes) {
    Palmares p;
    for (size_t i = 0; i < lignes.size(); ++i) p.Entrees[i] = {lignes[i].first, lignes[i].second};
    return p;
}

// Rang is 1-based, so ranks 1 to NbRangs are listed as "rank=name/points ".
std::string montre(const Palmares& p) {
    std::string s;
    for (int r = 1; r <= Palmares::NbRangs; ++r)
        s += std::to_string(r) + "=" + p.Rang(r).Candidat + "/" + p.Rang(r).Points + " ";
    return s;
}

Palmares dixAUn() {  // 100, 90, ..., 10
    Lignes l;
    for (int s = 100; s >= 10; s -= 10) l.push_back({"n" + std::to_string(s), std::to_string(s)});
    return table(l);
}

// The expected message for stored text that is not a whole number is the text in quotes, then a
// message converted to CP1252 to match how errors carry their text.
std::string pasEntier(const std::string& texte) {
    return "'" + texte + "'" + Cp1252::fromUtf8(" n'est pas une valeur entière correcte");
}

}  // namespace

// Failures show the ranks, not the object's bytes.
void PrintTo(const Palmares& p, std::ostream* os) { *os << montre(p); }

// A new score enters at the first rank whose stored score it equals or beats, pushing the rows
// below down and the tenth out. For example, 95 against 100, 90, ..., 10 fails to beat 100 but
// beats 90, so it takes rank 2 and 10 drops. A 10 equals the last 10 and replaces it, while 5
// beats nothing. Empty rows count as 0, so 0 takes the first empty row and a negative score never
// enters past one.
TEST(MeilleurScore, EntersAtTheFirstRankItEqualsOrBeats) {
    struct Offre {
        std::string nom;
        int score;
    };
    struct Cas {
        const char* quoi;
        Palmares avant;
        std::vector<Offre> offres;
        Palmares apres;
    };
    // sans10 holds the nine ranks 100 down to 20. avec95 puts x at index 1, which is rank 2, and
    // dernierRemplace puts x/10 at rank 10.
    Lignes sans10, avec95, dernierRemplace;
    for (int s = 100; s >= 20; s -= 10) sans10.push_back({"n" + std::to_string(s), std::to_string(s)});
    avec95 = sans10;
    avec95.insert(avec95.begin() + 1, {"x", "95"});
    dernierRemplace = sans10;
    dernierRemplace.push_back({"x", "10"});

    const Cas cas[] = {
        {"equal scores: the newer goes above",
         Palmares{},
         {{"a", 50}, {"b", 70}, {"c", 70}, {"d", 10}},
         table({{"c", "70"}, {"b", "70"}, {"a", "50"}, {"d", "10"}})},
        {"full table, 95 pushes the 10 out", dixAUn(), {{"x", 95}}, table(avec95)},
        {"full table, 5 is not entered", dixAUn(), {{"x", 5}}, dixAUn()},
        {"full table, 10 replaces the former 10", dixAUn(), {{"x", 10}}, table(dernierRemplace)},
        {"empty rows count as 0: a negative score stays out", Palmares{}, {{"x", -1}}, Palmares{}},
        {"negative against scores of 0 or more",
         table({{"a", "3"}, {"b", "0"}}),
         {{"x", -5}},
         table({{"a", "3"}, {"b", "0"}})},
        {"a negative score goes above one at least as low",
         table({{"a", "-10"}, {"b", "-20"}, {"c", "-30"}}),
         {{"x", -20}, {"y", -40}},
         table({{"a", "-10"}, {"x", "-20"}, {"b", "-20"}, {"c", "-30"}})},
        {"0 takes the first empty row", table({{"a", "5"}}), {{"x", 0}}, table({{"a", "5"}, {"x", "0"}})},
        {"stored text with blanks compares as its number and stays as read",
         table({{"a", "  42"}, {"b", "+7"}}),
         {{"x", 41}, {"y", 42}},
         table({{"y", "42"}, {"a", "  42"}, {"x", "41"}, {"b", "+7"}})},
        {"same name twice takes two rows, empty name kept",
         Palmares{},
         {{"", 3}, {"", 3}, {"Jean Dupont ", 0}},
         table({{"", "3"}, {"", "3"}, {"Jean Dupont ", "0"}})},
        {"extreme scores written as decimal numbers",
         Palmares{},
         {{"max", INT32_MAX}, {"zero", 0}},
         table({{"max", "2147483647"}, {"zero", "0"}})},
    };
    for (const auto& c : cas) {
        Palmares p = c.avant;
        for (const auto& o : c.offres) p.MeilleurScore(o.nom, o.score);
        EXPECT_EQ(p, c.apres) << c.quoi;
    }

    // INT32_MIN is below -2147483647, and the empty rows after it count as 0, so it finds no rank
    // to enter.
    Palmares p = table({{"a", "-2147483647"}});
    p.MeilleurScore("min", INT32_MIN);
    EXPECT_EQ(p, table({{"a", "-2147483647"}})) << "INT32_MIN is below every stored score";
}

// The scan parses stored scores only until one is beaten. 50 does not beat 100, reaches "cent" and
// throws, leaving the table as it was. 150 beats 100 at rank 1, so "cent" is never parsed and is
// simply pushed down.
TEST(MeilleurScore, BadStoredScoreFailsOnlyWhenTheScanReachesIt) {
    const Palmares avant = table({{"a", "100"}, {"b", "cent"}, {"c", "10"}});
    Palmares p = avant;
    try {
        p.MeilleurScore("x", 50);
        FAIL() << "no error";
    } catch (const VocarelError& e) {
        EXPECT_EQ(std::string(e.what()), pasEntier("cent"));
    }
    EXPECT_EQ(p, avant) << "the failed offer changes nothing";

    p.MeilleurScore("y", 150);  // found at rank 1, before the bad text
    EXPECT_EQ(p, table({{"y", "150"}, {"a", "100"}, {"b", "cent"}, {"c", "10"}}));
}

// Accepted text is leading spaces only, at most one sign, then decimal digits within 32 bits, with
// leading zeros of any length. A tab, trailing or inner blanks, a second sign, another base, an
// exponent or a value outside 32 bits is refused. Each refusal quotes the whole text.
TEST(WholeNumber, AcceptsLeadingSpacesSignAndDigitsWithin32Bits) {
    const std::pair<std::string, int> bons[] = {
        {"0", 0},
        {"42", 42},
        {"   42", 42},
        {"+7", 7},
        {"-7", -7},
        {"  -3", -3},
        {"007", 7},
        {"-0", 0},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"000000000000002147483647", INT32_MAX},
    };
    for (const auto& [texte, valeur] : bons) EXPECT_EQ(Text::toInteger(texte), valeur) << texte;

    const std::string mauvais[] = {"",    " ",    "-",   "+",          "42 ",         "4 2",
                                   "- 4", "\t42", "x",   "1.5",        "0x10",        "$10",
                                   "--1", "+-1",  "4e2", "2147483648", "-2147483649", "99999999999999999999"};
    for (const auto& texte : mauvais) {
        try {
            Text::toInteger(texte);
            ADD_FAILURE() << "accepted '" << texte << "'";
        } catch (const VocarelError& e) {
            EXPECT_EQ(std::string(e.what()), pasEntier(texte));
        }
    }
}

// Remplit ends a line at CR, and an LF right after a CR is dropped. Any other LF stays as data, so
// CR CR LF yields one empty line. Byte 0x1A ends the content even inside a line. Each line splits
// at its first TAB, and a line without one leaves its rank empty. Only the first ten lines count,
// and Points, unlike Candidat, is cut to 255 bytes.
TEST(ScoreFile, ReadsLinesAtCrOnly) {
    std::string douze;
    for (int i = 1; i <= 12; ++i) douze += "n" + std::to_string(i) + "\t" + std::to_string(i) + "\r\n";
    Lignes dix;
    for (int i = 1; i <= 10; ++i) dix.push_back({"n" + std::to_string(i), std::to_string(i)});
    const std::string long300(300, '9');

    struct Cas {
        const char* quoi;
        std::string contenu;
        Palmares attendu;
    };
    const Cas cas[] = {
        {"CR LF", "Ann\t70\r\nBob\t50\r\n", table({{"Ann", "70"}, {"Bob", "50"}})},
        {"empty file", "", Palmares{}},
        {"last line without end", "Ann\t70\r\nBob\t50", table({{"Ann", "70"}, {"Bob", "50"}})},
        {"LF alone is an ordinary character", "Ann\t70\nBob\t50\n", table({{"Ann", "70\nBob\t50\n"}})},
        {"CR alone ends a line", "Ann\t70\rBob\t50\r", table({{"Ann", "70"}, {"Bob", "50"}})},
        {"LF before CR stays in the line", "a\t1\n\rb\t2", table({{"a", "1\n"}, {"b", "2"}})},
        {"CR CR LF gives an empty line", "a\t1\r\r\nb\t2", table({{"a", "1"}, {"", ""}, {"b", "2"}})},
        {"Ctrl-Z ends the file inside a line",
         "Ann\t70\r\nBob\t5\x1A"
         "0\r\nCid\t1\r\n",
         table({{"Ann", "70"}, {"Bob", "5"}})},
        {"Ctrl-Z first",
         "\x1A"
         "Ann\t70\r\n",
         Palmares{}},
        {"lines without TAB keep their rank empty", "\r\nAnn\t70\r\nsans tabulation\r\nBob\t5\r\n",
         table({{"", ""}, {"Ann", "70"}, {"", ""}, {"Bob", "5"}})},
        {"a TAB alone is an empty entry", "\t\r\nAnn\t1\r\n", table({{"", ""}, {"Ann", "1"}})},
        {"blanks stay, split at the first TAB", " Jean Dupont \t  42\r\na\tb\tc\r\n",
         table({{" Jean Dupont ", "  42"}, {"a", "b\tc"}})},
        {"twelve lines fill ten ranks", douze, table(dix)},
        {"Points cut to 255, Candidat not", long300 + "\t" + long300 + "\r\n",
         table({{long300, std::string(255, '9')}})},
        {"Windows-1252 bytes kept", "Ren\xE9\t\x80\r\n", table({{"Ren\xE9", "\x80"}})},
    };
    for (const auto& c : cas) {
        Palmares p;
        p.Remplit(c.contenu);
        EXPECT_EQ(p, c.attendu) << c.quoi;
    }
}

class ScoreFileTest : public ::testing::Test {
protected:
    // The folder name carries the process id and the test name, so concurrent runs do not share
    // it. It is removed first to clear anything left behind.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vocarel-scores-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string ini() const { return (dir_ / FichierScores).string(); }
    size_t fichiers() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    fs::path dir_;
};

// Entering "" with 50 compares against "  42" first, so it takes rank 1 and "x cent" is never
// parsed. Saving writes ten lines of name, TAB, points, CR LF, and an empty rank becomes a lone
// TAB. Reloading gives an equal table.
TEST_F(ScoreFileTest, WritesTenLinesAndReadsThemBack) {
    Palmares p;
    p.Remplit(" Jean Dupont \t  42\r\nRen\xE9\t7\r\n\r\n\t\r\nx\tcent\r\n");
    p.MeilleurScore("", 50);
    p.Sauveini(ini());
    EXPECT_EQ(TextFile::readBytes(ini()),
              "\t50\r\n Jean Dupont \t  42\r\nRen\xE9\t7\r\n\t\r\n\t\r\nx\tcent\r\n\t\r\n\t\r\n\t\r\n\t\r\n");

    Palmares relu;
    relu.Chargeini(ini());
    EXPECT_EQ(relu, p);

    // A file of twelve lines comes back as ten.
    std::string douze;
    for (int i = 1; i <= 12; ++i) douze += "n\t" + std::to_string(i) + "\r\n";
    TextFile::writeBytesAtomic(ini(), douze);
    Palmares d;
    d.Chargeini(ini());
    d.Sauveini(ini());
    EXPECT_EQ(TextFile::readBytes(ini()), douze.substr(0, douze.find("n\t11")));
}

// A missing file leaves the table empty, throws nothing and creates no file.
TEST_F(ScoreFileTest, NoFileLeavesTheTableEmpty) {
    Palmares p;
    EXPECT_NO_THROW(p.Chargeini(ini()));
    EXPECT_EQ(p, Palmares{});
    EXPECT_EQ(fichiers(), 0u) << "reading creates nothing";
}

// A folder at the file's path opens but cannot be read. The error names the path, and the table
// stays empty.
TEST_F(ScoreFileTest, AFileThatCannotBeReadIsReported) {
    fs::create_directory(ini());  // exists, opens, but reading fails
    Palmares p;
    try {
        p.Chargeini(ini());
        FAIL() << "no error";
    } catch (const VocarelError& e) {
        EXPECT_EQ(std::string(e.what()), "Ne peut ouvrir le fichier " + ini());
    }
    EXPECT_EQ(p, Palmares{});
}

// A pipe in place of the score file kept the program from starting, and from closing.
TEST_F(ScoreFileTest, APipeNamedAsTheScoreFileIsRefusedWithoutWaiting) {
    // Opening a named pipe for reading would block until a writer appears, so both loading and
    // saving must refuse it with an error. The pipe itself stays in place.
    ASSERT_EQ(::mkfifo(ini().c_str(), 0644), 0);
    Palmares p;
    try {
        p.Chargeini(ini());
        FAIL() << "no error";
    } catch (const VocarelError& e) {
        EXPECT_EQ(e.message(), "Ne peut ouvrir le fichier " + ini());
        EXPECT_EQ(e.detail(), Cp1252::fromUtf8("C'est un tube nommé, pas un fichier ordinaire."));
    }
    p.MeilleurScore("Ann", 70);
    try {
        p.SauveiniPartage(ini());
        FAIL() << "no error";
    } catch (const VocarelError& e) {
        EXPECT_EQ(e.message(), Cp1252::fromUtf8("Ne peut créer le fichier ") + ini());
    }
    EXPECT_EQ(fs::status(ini()).type(), fs::file_type::fifo);
}

// A file size limit makes the write fail half-way, with any rights.
TEST_F(ScoreFileTest, FailedSaveLeavesTheOldFileWhole) {
    const std::string ancien = "Ann\t70\r\n";
    TextFile::writeBytesAtomic(ini(), ancien);
    Palmares p = dixAUn();

    // SIGXFSZ is ignored so that exceeding the 16-byte size limit makes the write fail with an
    // error instead of ending the process. The ten-row text is longer than 16 bytes. The limit and
    // the handler are restored before anything is checked.
    rlimit avant{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit petit = avant;
    petit.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petit), 0);
    std::string message;
    try {
        p.Sauveini(ini());
    } catch (const VocarelError& e) {
        message = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signal);

    // The old file is intact and is the only file left, so a failed save leaves no partial or
    // temporary file behind.
    EXPECT_EQ(message, Cp1252::fromUtf8("Ne peut créer le fichier ") + ini());
    EXPECT_EQ(TextFile::readBytes(ini()), ancien);
    EXPECT_EQ(fichiers(), 1u) << "no temporary file left";
}

// Two programs started in the same folder read the same file; each enters
// its own run's offers into what is on disk when it closes, so the one that
// closes last keeps the other's scores.
TEST_F(ScoreFileTest, TwoProgramsClosingInTurnKeepBothRunsScores) {
    // Both tables load the same two rows. SauveiniPartage enters each table's own offers into what
    // is on disk. After the first save the file holds Ann 70, Cid 60, Bob 50, Dan 10. The second
    // save then adds Eve 80 at rank 1, and Fay 50 equals Bob's 50 so goes above it.
    TextFile::writeBytesAtomic(ini(), "Ann\t70\r\nBob\t50\r\n");
    Palmares premier, second;
    premier.Chargeini(ini());
    second.Chargeini(ini());
    premier.MeilleurScore("Cid", 60);
    premier.MeilleurScore("Dan", 10);
    second.MeilleurScore("Eve", 80);
    second.MeilleurScore("Fay", 50);

    premier.SauveiniPartage(ini());
    EXPECT_EQ(TextFile::readBytes(ini()),
              table({{"Ann", "70"}, {"Cid", "60"}, {"Bob", "50"}, {"Dan", "10"}}).Texte());
    second.SauveiniPartage(ini());
    const Palmares attendu =
        table({{"Eve", "80"}, {"Ann", "70"}, {"Cid", "60"}, {"Fay", "50"}, {"Bob", "50"}, {"Dan", "10"}});
    EXPECT_EQ(TextFile::readBytes(ini()), attendu.Texte());
    EXPECT_EQ(second, attendu) << "the table shown until the end is what was written";
    EXPECT_EQ(fichiers(), 1u);
}

// With one program, closing writes byte for byte what the table alone gives,
// whatever the file held; when no offer changed the table, it writes nothing
// and the file keeps every byte it held.
TEST_F(ScoreFileTest, AloneAProgramWritesWhatItsTableHoldsWhenItChanged) {
    // A file is written only when the offers changed the table. In onze, ten rows of 90 plus
    // trailing text leave no rank for 5, so the file keeps every byte. In the bad-score case, 41
    // does not beat 42, then meets a 255-digit score outside 32 bits and throws, so nothing is
    // written. In the last case, 80 and 90 enter but 50 reaches "cent".
    struct Cas {
        const char* quoi;
        std::string contenu;  // empty: no file
        std::vector<std::pair<std::string, int>> offres;
        bool ecrit;
    };
    std::string douze, onze;
    for (int i = 1; i <= 12; ++i) douze += "n\t" + std::to_string(100 - i) + "\r\n";
    for (int i = 1; i <= 10; ++i) onze += "n\t90\r\n";
    onze += "mes notes\n";
    const Cas cas[] = {
        {"no file", "", {{"a", 5}, {"b", 7}}, true},
        {"no file, no offer", "", {}, false},
        {"no offer", "Ann\t70\r\nBob\t50\r\n", {}, false},
        {"an offer that enters nowhere", onze, {{"x", 5}}, false},
        {"twelve lines, offers in and out", douze, {{"x", 95}, {"y", 1}, {"z", 99}}, true},
        {"lines without TAB, LF alone, Ctrl-Z",
         "\r\nsans\r\nAnn\t7\n0\r\nBob\t5\x1A\r\nCid\t9\r\n",
         {{"x", 6}},
         true},
        {"an offer stopped by a stored score that is not a number",
         " Jean \t  42\r\n" + std::string(300, '1') + "\t" + std::string(300, '9') + "\r\n",
         {{"x", 41}},
         false},
        {"a bad stored score stops some offers",
         "Ann\t70\r\nBob\tcent\r\nCid\t10\r\n",
         {{"x", 80}, {"y", 50}, {"z", 90}},
         true},
    };
    // Each case starts from a removed file. Offers that throw are caught, so a case runs on with
    // the offers that did enter.
    for (const auto& c : cas) {
        fs::remove(ini());
        if (!c.contenu.empty()) TextFile::writeBytesAtomic(ini(), c.contenu);
        Palmares p;
        p.Chargeini(ini());
        for (const auto& [nom, score] : c.offres) {
            try {
                p.MeilleurScore(nom, score);
            } catch (const VocarelError&) {
                // shown to the user in the program; the offer counts for nothing
            }
        }
        const Palmares avant = p;
        p.SauveiniPartage(ini());
        if (c.ecrit)
            EXPECT_EQ(TextFile::readBytes(ini()), avant.Texte()) << c.quoi;
        else if (c.contenu.empty())
            EXPECT_FALSE(fs::exists(ini())) << c.quoi;
        else
            EXPECT_EQ(TextFile::readBytes(ini()), c.contenu) << c.quoi;
        EXPECT_EQ(p, avant) << c.quoi;
        // One file remains, unless there was no file and nothing was written.
        EXPECT_EQ(fichiers(), c.contenu.empty() && !c.ecrit ? 0u : 1u) << c.quoi;
    }
}

TEST_F(ScoreFileTest, AtClosingOffersEnterWhatAnotherProgramWroteByTheSameRule) {
    TextFile::writeBytesAtomic(ini(), "Ann\t70\r\n");
    Palmares p;
    p.Chargeini(ini());
    p.MeilleurScore("x", 60);
    p.MeilleurScore("y", 40);

    // Meanwhile another program stored a score that is not a number below 50:
    // "y" meets it and enters nowhere, as it would have here.
    TextFile::writeBytesAtomic(ini(), "Ann\t70\r\nCid\t50\r\nBob\tcent\r\n");
    p.SauveiniPartage(ini());
    EXPECT_EQ(p, table({{"Ann", "70"}, {"x", "60"}, {"Cid", "50"}, {"Bob", "cent"}}));
    EXPECT_EQ(TextFile::readBytes(ini()), p.Texte());

    // A file deleted meanwhile gets the table as it stands.
    fs::remove(ini());
    p.SauveiniPartage(ini());
    EXPECT_EQ(TextFile::readBytes(ini()), p.Texte());
}

// The whole stored text goes into the message, a NUL byte and what follows it included.
TEST(MeilleurScore, TheMessageHoldsTheWholeStoredText) {
    // The stored text contains a NUL byte. The message must hold all four bytes, so it is not cut
    // at the NUL.
    const std::string stocke = std::string("1") + '\0' + "2x";
    Palmares p = table({{"a", stocke}});
    try {
        p.MeilleurScore("x", 0);
        FAIL() << "no error";
    } catch (const VocarelError& e) {
        EXPECT_EQ(e.message(), pasEntier(stocke));
    }
}
