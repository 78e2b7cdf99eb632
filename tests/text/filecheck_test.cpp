// Files that are not what they claim: read without waiting, refused with the
// open message and a French cause, and nothing of them loaded.

#include "text/filecheck.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "text/cp1252.h"
#include "text/error.h"
#include "text/textfile.h"

namespace fs = std::filesystem;

namespace {

std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

class ReadRefusalTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vocarel-read-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The cause given for a refused read, or "read" when the file was read.
    std::string causeOf(const fs::path& path) {
        try {
            TextFile::readLines(path.string());
            return "read";
        } catch (const VocarelError& e) {
            EXPECT_EQ(e.message(), TextFile::cannotOpen(path.string()));
            return e.detail();
        }
    }

    fs::path dir_;
};

TEST_F(ReadRefusalTest, OnlyRegularFilesOfASaneSizeAreRead) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string cause;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, w("Le fichier n'existe pas.")},
        {"folder", [](const fs::path& p) { fs::create_directory(p); },
         w("C'est un dossier, pas un fichier.")},
        // Opening a pipe that no program writes to would wait for ever.
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         w("C'est un tube nommé, pas un fichier ordinaire.")},
        // A link to /dev/zero, read to its end, would fill the memory; /dev/null is
        // refused the same way without that risk where the check is missing.
        {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         w("C'est un périphérique, pas un fichier ordinaire.")},
        {"link loop",
         [](const fs::path& p) {
             fs::create_symlink(p.string() + ".b", p);
             fs::create_symlink(p, p.string() + ".b");
         },
         w("Le chemin tourne en rond : un lien symbolique renvoie à lui-même.")},
        {"inside a file",
         [](const fs::path& p) { TextFile::writeBytesAtomic(p.parent_path().string(), "texte"); },
         w("Un élément du chemin n'est pas un dossier.")},
        {"one byte over the limit",
         [](const fs::path& p) {
             TextFile::writeBytesAtomic(p.string(), "x");
             fs::resize_file(p, TextFile::MaxSize + 1);  // sparse: takes no room
         },
         TextFile::tooLargeCause()},
    };
    int n = 0;
    for (const auto& c : cases) {
        const fs::path folder = dir_ / std::to_string(n++);
        fs::create_directory(folder);
        const fs::path path =
            folder / (std::string(c.what) == "inside a file" ? "f/Recrut.scp" : "Recrut.scp");
        c.make(path);
        EXPECT_EQ(causeOf(path), c.cause) << c.what;
        // The same check without reading, for a file another reader opens; a missing file passes it.
        std::string checked = "passed";
        try {
            TextFile::checkReadable(path.string());
        } catch (const VocarelError& e) {
            EXPECT_EQ(e.message(), TextFile::cannotOpen(path.string()));
            checked = e.detail();
        }
        EXPECT_EQ(checked, std::string(c.what) == "missing" ? "passed" : c.cause) << c.what;
    }
    EXPECT_NE(TextFile::tooLargeCause().find("16 Mio"), std::string::npos);

    // At the limit a file is read whole.
    const fs::path limit = dir_ / "limite.dia";
    TextFile::writeBytesAtomic(limit.string(), "x");
    fs::resize_file(limit, TextFile::MaxSize);
    EXPECT_EQ(TextFile::readBytes(limit.string()).size(), TextFile::MaxSize);
}

// As root, file modes stop no read: the read runs in a child that becomes "nobody".
TEST_F(ReadRefusalTest, AFileTheUserMayNotReadSaysAccessIsRefused) {
    const fs::path path = dir_ / "Vocarel.ini";
    TextFile::writeBytesAtomic(path.string(), "Ann\t70\r\n");
    fs::permissions(path, fs::perms::owner_write);
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::others_exec);
    const passwd* nobody = ::getpwnam("nobody");
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (!nobody || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
                                 ::setuid(nobody->pw_uid) != 0))
            ::_exit(2);
        try {
            TextFile::readBytes(path.string());
        } catch (const VocarelError& e) {
            ::_exit(e.detail() == w("Accès refusé.") ? 0 : 1);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot become the user \"nobody\"";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the read worked, or gave another cause";
}

TEST(TextFault, NulBytesAndBrokenUtf8AfterTheMarkAreNotText) {
    struct Case {
        std::string bytes;
        std::string fault;  // empty: text
    };
    const std::string nul = w(" : ce n'est pas un fichier texte.");
    const auto nulAt = [&](int line) {
        return w("Le fichier contient un caractère nul à la ligne ") + std::to_string(line) + nul;
    };
    const auto badUtf8At = [](int line) {
        return w("Le fichier commence par la marque du codage UTF-8, mais sa ligne ") + std::to_string(line) +
               w(" n'est pas en UTF-8.");
    };
    const Case cases[] = {
        {"", ""},
        {"Recruteur\r\n0 - Bonjour\r\n\\*\r\n", ""},
        {"caf\xE9 cr\xE8me\r\n", ""},                 // Windows-1252
        {"\xEF\xBB\xBFpr\xC3\xA9sentez-vous\n", ""},  // UTF-8 with its mark
        {"pr\xC3\xA9sentez \xFF\r\n", ""},            // no mark: read as Windows-1252
        {std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), nulAt(3)},
        {std::string("a\r\nb\rc\nd\0", 9), nulAt(4)},
        {std::string("\r\n\0", 3), nulAt(2)},
        {"\xEF\xBB\xBFok\r\npr\xC3\xA9sentez\r\nmauvais \xE9t\xE9\r\n", badUtf8At(3)},
        {"\xEF\xBB\xBF\xC3", badUtf8At(1)},              // cut in the middle of a character
        {"\xEF\xBB\xBF\x61\n\n\xC0\xAF", badUtf8At(3)},  // an overlong form
    };
    for (const auto& c : cases) {
        const auto fault = TextFile::textFault(c.bytes);
        EXPECT_EQ(fault.value_or(""), c.fault) << c.bytes;
    }
}

TEST_F(ReadRefusalTest, APngRenamedAsAScriptIsRefusedNamingTheFile) {
    const fs::path path = dir_ / "image.scp";
    TextFile::writeBytesAtomic(path.string(), std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    EXPECT_EQ(causeOf(path),
              w("Le fichier contient un caractère nul à la ligne 3 : ce n'est pas un fichier texte."));
    // The raw bytes stay readable for what is not text (the score file's own reader).
    EXPECT_EQ(TextFile::readBytes(path.string()).size(), 16u);
}

}  // namespace
