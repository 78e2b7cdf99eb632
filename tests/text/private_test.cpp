#include "text/private.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "text/temporary.h"

namespace fs = std::filesystem;

namespace {

mode_t modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class PrivateTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vocarel-private-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        previous_ = ::umask(022);
    }
    void TearDown() override {
        ::umask(previous_);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    mode_t previous_ = 022;
};

TEST_F(PrivateTest, NewFoldersAndFilesAreTheUsersAloneOldOnesKeepTheirMode) {
    ASSERT_TRUE(TextFile::makePrivateFolder((dir_ / "neuf").string()));
    EXPECT_EQ(modeOf(dir_ / "neuf"), 0700u);
    TextFile::makePrivateFile((dir_ / "neuf" / "historique.sqlite").string());
    EXPECT_EQ(modeOf(dir_ / "neuf" / "historique.sqlite"), 0600u);

    fs::create_directory(dir_ / "ancien");
    fs::permissions(dir_ / "ancien", fs::perms(0755));
    ASSERT_TRUE(TextFile::makePrivateFolder((dir_ / "ancien").string()));
    EXPECT_EQ(modeOf(dir_ / "ancien"), 0755u);
    { std::ofstream(dir_ / "ancien" / "f") << "texte"; }
    fs::permissions(dir_ / "ancien" / "f", fs::perms(0644));
    TextFile::makePrivateFile((dir_ / "ancien" / "f").string());
    EXPECT_EQ(modeOf(dir_ / "ancien" / "f"), 0644u);
    EXPECT_EQ(fs::file_size(dir_ / "ancien" / "f"), 5u);

    // A link is not followed; a folder that cannot be made says so.
    fs::create_symlink(dir_ / "ailleurs", dir_ / "lien");
    TextFile::makePrivateFile((dir_ / "lien").string());
    EXPECT_FALSE(fs::exists(dir_ / "ailleurs"));
    EXPECT_FALSE(TextFile::makePrivateFolder((dir_ / "manque" / "dossier").string()));
    EXPECT_FALSE(TextFile::makePrivateFolder((dir_ / "ancien" / "f").string()));
}

// The umask is read, never set: another thread that makes a file meanwhile
// gets the mode the user asked for.
TEST_F(PrivateTest, TheUmaskIsReadWithoutChangingIt) {
    ::umask(027);
    EXPECT_EQ(TextFile::currentUmask(), 027u);
    EXPECT_EQ(TextFile::defaultMode(), 0640u);

    std::atomic<bool> fini{false};
    std::atomic<int> ecarts{0}, faits{0};
    std::thread autre([&] {
        for (int i = 0; !fini; ++i) {
            const fs::path f = dir_ / ("f" + std::to_string(i % 8));
            const int fd = ::open(f.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) continue;
            ::close(fd);
            if (modeOf(f) != 0640) ++ecarts;
            ::unlink(f.c_str());
            ++faits;
        }
    });
    // Setting the umask to 0 for a moment, as reading it by umask() does, was
    // caught here in most runs on two cores.
    while (faits < 2000) TextFile::defaultMode();
    fini = true;
    autre.join();
    EXPECT_EQ(ecarts, 0);
    EXPECT_EQ(::umask(022), 027u);
}

}  // namespace
