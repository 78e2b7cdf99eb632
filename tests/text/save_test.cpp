// A save that cannot be done leaves the old file byte for byte, no temporary
// file and one message; a writer killed at any moment leaves the old file or
// the new one, whole.
//
// The tests run as root here, where file modes stop no write: the read-only
// cases run in a child process that first becomes "nobody".

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <set>

#include "text/error.h"
#include "text/textfile.h"

namespace fs = std::filesystem;

namespace {

// What a save attempt gave, in a form that crosses a process boundary.
enum Issue { Refused = 0, Saved = 1, WrongMessage = 2, OtherError = 3, NoUser = 4 };

Issue attempt(const std::string& path, std::string_view bytes) {
    try {
        TextFile::writeBytesAtomic(path, bytes);
        return Saved;
    } catch (const VocarelError& e) {
        return e.what() == TextFile::cannotCreate(path) ? Refused : WrongMessage;
    } catch (...) {
        return OtherError;
    }
}

// Runs the save in a child process, after `prepare` and, as root, after
// dropping to "nobody" so that file modes apply as they do for a user.
Issue attemptInChild(
    const std::string& path, std::string_view bytes, bool asUser,
    const std::function<void()>& prepare = [] {}) {
    const passwd* nobody = ::getpwnam("nobody");
    const pid_t pid = ::fork();
    if (pid == 0) {
        prepare();
        if (asUser && ::geteuid() == 0) {
            if (!nobody || ::setgroups(0, nullptr) != 0 ||
                ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
                ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0)
                ::_exit(NoUser);
        }
        ::_exit(attempt(path, bytes));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? static_cast<Issue>(WEXITSTATUS(status)) : OtherError;
}

std::set<std::string> names(const fs::path& folder) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
    return out;
}

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vocarel-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The unprivileged child must reach the files.
        fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }
    void TearDown() override {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        for (const auto& e : fs::recursive_directory_iterator(dir_))
            if (e.is_directory()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    // The old file and its folder, then one failed save: the file stays as it
    // was, nothing else appears in the folder, and the message names the file.
    void expectRefusedAndWhole(
        const fs::path& target, std::string_view newBytes, bool asUser,
        const std::function<void()>& prepare = [] {}) {
        const fs::path folder = target.parent_path();
        const bool existed = fs::exists(target);
        const std::string old = existed && !fs::is_directory(target) ? TextFile::readBytes(target) : "";
        const auto before = names(folder);

        const Issue issue = attemptInChild(target.string(), newBytes, asUser, prepare);
        if (issue == NoUser) GTEST_SKIP() << "cannot become the user \"nobody\" to test file modes";
        EXPECT_EQ(issue, Refused)
            << "0 refused with the message, 1 saved, 2 another message, 3 another error";
        if (existed && !fs::is_directory(target)) {
            EXPECT_EQ(TextFile::readBytes(target), old);
        }
        EXPECT_EQ(names(folder), before) << "a temporary file was left behind";
    }

    fs::path dir_;
    bool mounted_ = false;
};

const std::string kOld = "Dupont\t120\r\nMartin\t95\r\n";
const std::string kNew(64 * 1024, 'n');

TEST_F(SaveTest, AReadOnlyFolderKeepsTheOldFile) {
    const fs::path folder = dir_ / "lecture-seule";
    fs::create_directory(folder);
    TextFile::writeBytesAtomic((folder / "Vocarel.ini").string(), kOld);
    // The file itself is writable: only the folder refuses the temporary file.
    fs::permissions(folder / "Vocarel.ini", fs::perms::all);
    using fs::perms;
    fs::permissions(folder, perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                                perms::others_read | perms::others_exec);
    expectRefusedAndWhole(folder / "Vocarel.ini", kNew, true);
}

TEST_F(SaveTest, AReadOnlyFileIsNotReplaced) {
    const fs::path folder = dir_ / "ouvert";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::all);  // the temporary file could be made here
    TextFile::writeBytesAtomic((folder / "Vocarel.ini").string(), kOld);
    fs::permissions(folder / "Vocarel.ini",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    expectRefusedAndWhole(folder / "Vocarel.ini", kNew, true);
}

TEST_F(SaveTest, AFolderIsNotReplaced) {
    fs::create_directories(dir_ / "Entretien.dia" / "dedans");
    TextFile::writeBytesAtomic((dir_ / "Entretien.dia" / "note.txt").string(), kOld);
    expectRefusedAndWhole(dir_ / "Entretien.dia", kNew, false);
    EXPECT_EQ(names(dir_ / "Entretien.dia"), (std::set<std::string>{"dedans", "note.txt"}));
    EXPECT_EQ(TextFile::readBytes((dir_ / "Entretien.dia" / "note.txt").string()), kOld);
}

// A full disk as a process meets it when its file size limit is reached:
// writes fail with EFBIG once SIGXFSZ is ignored.
TEST_F(SaveTest, AFileSizeLimitReachedMidWriteKeepsTheOldFile) {
    TextFile::writeBytesAtomic((dir_ / "Vocarel.ini").string(), kOld);
    expectRefusedAndWhole(dir_ / "Vocarel.ini", kNew, false, [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
}

TEST_F(SaveTest, AFullFileSystemKeepsTheOldFile) {
    if (::mount("tmpfs", dir_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << ")";
    mounted_ = true;
    TextFile::writeBytesAtomic((dir_ / "Vocarel.ini").string(), kOld);
    // The rest of the 64 KiB is taken, so the new text cannot fit beside the old one.
    const int fd = ::open((dir_ / "remplissage").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
    expectRefusedAndWhole(dir_ / "Vocarel.ini", std::string(8 * 1024, 'n'), false);
}

// Hundreds of writers killed at random moments of a save. Each leaves the
// file wholly old or wholly new. A killed writer may leave its temporary
// "<name>.XXXXXX" beside the file: the program never reads such a name (it
// opens only the names it is given, and its dialogs list only its own
// extensions), so those are accepted, and only their name is checked.
TEST_F(SaveTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    const fs::path target = dir_ / "Entretien.dia";
    std::string oldText, newText;
    for (int i = 0; i < 8000; ++i) oldText += "Ancienne ligne " + std::to_string(i) + "\r\n";
    for (int i = 0; i < 12000; ++i) newText += "Nouvelle ligne " + std::to_string(i) + "\r\n";
    TextFile::writeBytesAtomic(target.string(), oldText);

    // Kill moments are drawn over the length of one save, measured here: the
    // range only spreads the draws, nothing is asserted about time.
    const auto start = std::chrono::steady_clock::now();
    TextFile::writeBytesAtomic(target.string(), oldText);
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::mt19937 random(20240615);
    std::uniform_int_distribution<long> delay(0, std::max<long>(200, oneSave.count() * 3 / 2));

    int wholeOld = 0, wholeNew = 0, strays = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            TextFile::writeBytesAtomic(target.string(), newText);
            ::_exit(0);
        }
        ASSERT_GT(pid, 0);
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        const std::string now = TextFile::readBytes(target.string());
        ASSERT_TRUE(now == oldText || now == newText) << "trial " << trial << ": " << now.size() << " bytes";
        if (now == newText) {
            ++wholeNew;
            TextFile::writeBytesAtomic(target.string(), oldText);
        } else {
            ++wholeOld;
        }
        for (const auto& name : names(dir_)) {
            if (name == target.filename()) continue;
            ASSERT_TRUE(name.size() == target.filename().string().size() + 7 &&
                        name.starts_with(target.filename().string() + "."))
                << "unexpected file " << name;
            ++strays;
            fs::remove(dir_ / name);
        }
    }
    std::printf("one save: %lld us; old file whole %d times, new file whole %d times, %d temporaries left\n",
                static_cast<long long>(oneSave.count()), wholeOld, wholeNew, strays);
}

}  // namespace
