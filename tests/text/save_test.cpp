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
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "text/cp1252.h"
#include "text/error.h"
#include "text/temporary.h"
#include "text/textfile.h"

namespace fs = std::filesystem;

// What this test program syncs and renames, in order, while a test records:
// these definitions stand in for the C library's for the whole program and
// pass every call on to the system.
namespace {
bool recording = false;
std::vector<std::string> events;

std::string pathOf(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target);
    return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string("?");
}
}  // namespace

extern "C" int fsync(int fd) {
    if (recording) events.push_back("fsync " + pathOf(fd));
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (recording) events.push_back(std::string("rename ") + to);
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace {

// What a save attempt gave, in a form that crosses a process boundary.
enum Issue { Refused = 0, Saved = 1, WrongMessage = 2, OtherError = 3, NoUser = 4 };

// Refused counts only with the message and the expected cause beside it.
Issue attempt(const std::string& path, std::string_view bytes, const std::string& cause) {
    try {
        TextFile::writeBytesAtomic(path, bytes);
        return Saved;
    } catch (const VocarelError& e) {
        return e.what() == TextFile::cannotCreate(path) && e.detail() == cause ? Refused : WrongMessage;
    } catch (...) {
        return OtherError;
    }
}

// Runs the save in a child process, after `prepare` and, as root, after
// dropping to "nobody" so that file modes apply as they do for a user.
Issue attemptInChild(
    const std::string& path, std::string_view bytes, const std::string& cause, bool asUser,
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
        ::_exit(attempt(path, bytes, cause));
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
    // was, nothing else appears in the folder, and the message names the file
    // with the cause beside it.
    void expectRefusedAndWhole(
        const fs::path& target, std::string_view newBytes, const std::string& cause, bool asUser,
        const std::function<void()>& prepare = [] {}) {
        const fs::path folder = target.parent_path();
        const bool regular = fs::is_regular_file(target);
        const std::string old = regular ? TextFile::readBytes(target) : "";
        const auto before = names(folder);

        const Issue issue = attemptInChild(target.string(), newBytes, cause, asUser, prepare);
        if (issue == NoUser) GTEST_SKIP() << "cannot become the user \"nobody\" to test file modes";
        EXPECT_EQ(issue, Refused) << "0 refused with the message and its cause, 1 saved, 2 another message "
                                     "or cause, 3 another error";
        if (regular) {
            EXPECT_EQ(TextFile::readBytes(target), old);
        }
        EXPECT_EQ(names(folder), before) << "a temporary file was left behind";
    }

    fs::path dir_;
    bool mounted_ = false;
};

const std::string kOld = "Dupont\t120\r\nMartin\t95\r\n";
const std::string kNew(64 * 1024, 'n');

std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }
const std::string kAccessRefused = w("Accès refusé.");

TEST_F(SaveTest, AReadOnlyFolderKeepsTheOldFile) {
    const fs::path folder = dir_ / "lecture-seule";
    fs::create_directory(folder);
    TextFile::writeBytesAtomic((folder / "Vocarel.ini").string(), kOld);
    // The file itself is writable: only the folder refuses the temporary file.
    fs::permissions(folder / "Vocarel.ini", fs::perms::all);
    using fs::perms;
    fs::permissions(folder, perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                                perms::others_read | perms::others_exec);
    expectRefusedAndWhole(folder / "Vocarel.ini", kNew, kAccessRefused, true);
}

TEST_F(SaveTest, AReadOnlyFileIsNotReplaced) {
    const fs::path folder = dir_ / "ouvert";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::all);  // the temporary file could be made here
    TextFile::writeBytesAtomic((folder / "Vocarel.ini").string(), kOld);
    fs::permissions(folder / "Vocarel.ini",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    expectRefusedAndWhole(folder / "Vocarel.ini", kNew, kAccessRefused, true);
}

TEST_F(SaveTest, AFolderIsNotReplaced) {
    fs::create_directories(dir_ / "Entretien.dia" / "dedans");
    TextFile::writeBytesAtomic((dir_ / "Entretien.dia" / "note.txt").string(), kOld);
    expectRefusedAndWhole(dir_ / "Entretien.dia", kNew, w("C'est un dossier, pas un fichier."), false);
    EXPECT_EQ(names(dir_ / "Entretien.dia"), (std::set<std::string>{"dedans", "note.txt"}));
    EXPECT_EQ(TextFile::readBytes((dir_ / "Entretien.dia" / "note.txt").string()), kOld);
}

// A full disk as a process meets it when its file size limit is reached:
// writes fail with EFBIG once SIGXFSZ is ignored.
TEST_F(SaveTest, AFileSizeLimitReachedMidWriteKeepsTheOldFile) {
    TextFile::writeBytesAtomic((dir_ / "Vocarel.ini").string(), kOld);
    expectRefusedAndWhole(dir_ / "Vocarel.ini", kNew,
                          w("Le fichier dépasse la taille que le système permet d'écrire."), false, [] {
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
    expectRefusedAndWhole(dir_ / "Vocarel.ini", std::string(8 * 1024, 'n'), w("Le disque est plein."), false);
}

TEST_F(SaveTest, AReadOnlyFileSystemKeepsTheOldFile) {
    if (::mount("tmpfs", dir_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << ")";
    mounted_ = true;
    TextFile::writeBytesAtomic((dir_ / "Vocarel.ini").string(), kOld);
    ASSERT_EQ(::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    expectRefusedAndWhole(dir_ / "Vocarel.ini", kNew, w("Le système de fichiers est en lecture seule."),
                          false);
}

// A link to a pipe or a device is refused, not replaced by a plain file.
TEST_F(SaveTest, APipeBehindALinkIsNotReplaced) {
    ASSERT_EQ(::mkfifo((dir_ / "tube").c_str(), 0644), 0);
    fs::create_symlink(dir_ / "tube", dir_ / "Entretien.dia");
    expectRefusedAndWhole(dir_ / "Entretien.dia", kNew, w("C'est un tube nommé, pas un fichier ordinaire."),
                          false);
    EXPECT_EQ(fs::status(dir_ / "tube").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_symlink(dir_ / "Entretien.dia"));
}

// Hundreds of writers killed at random moments of a save. Each leaves the
// file wholly old or wholly new. A killed writer may leave its temporary
// ".<name>.vocarel-XXXXXX.tmp" beside the file: the program never reads such
// a name, and the next successful save of the file deletes it.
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
        const auto left = names(dir_);
        for (const auto& name : left) {
            if (name == target.filename()) continue;
            ASSERT_TRUE(TextFile::isTemporaryOf(name, target.filename()) &&
                        name.starts_with(".Entretien.dia.vocarel-"))
                << "unexpected file " << name;
            ++strays;
        }
        // The next save puts the old text back and deletes what the killed one left.
        if (now == newText)
            ++wholeNew;
        else
            ++wholeOld;
        TextFile::writeBytesAtomic(target.string(), oldText);
        ASSERT_EQ(names(dir_), std::set<std::string>{"Entretien.dia"}) << "trial " << trial;
    }
    std::printf("one save: %lld us; old file whole %d times, new file whole %d times, %d temporaries left\n",
                static_cast<long long>(oneSave.count()), wholeOld, wholeNew, strays);
}

// The replaced file keeps what the user or the administrator gave it.
TEST_F(SaveTest, TheNewFileKeepsTheModeOwnerAttributesAndAcl) {
    const fs::path target = dir_ / "Recrut.scp";
    const std::string path = target.string();
    TextFile::writeBytesAtomic(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
    const passwd* nobody = ::getpwnam("nobody");
    const bool root = ::geteuid() == 0 && nobody;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    ASSERT_EQ(::chmod(path.c_str(), 02640), 0);  // a change of owner cleared the set-group-ID bit

    // A note of the user, and an access ACL giving user 65 the right to read:
    // version 2, then (tag, rights, id) for owner rw, user 65 r, group r, mask r, others none.
    const std::string note = "relu par Anne";
    const unsigned char aclBytes[] = {2,    0,    0,    0,    0x01, 0,    6,    0,    0xFF, 0xFF, 0xFF,
                                      0xFF, 0x02, 0,    4,    0,    65,   0,    0,    0,    0x04, 0,
                                      4,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0,    4,    0,    0xFF,
                                      0xFF, 0xFF, 0xFF, 0x20, 0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF};
    const std::string acl(reinterpret_cast<const char*>(aclBytes), sizeof aclBytes);
    const bool xattrs = ::setxattr(path.c_str(), "user.vocarel.note", note.data(), note.size(), 0) == 0 &&
                        ::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    TextFile::writeBytesAtomic(path, kNew);

    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(TextFile::readBytes(path), kNew);
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced by a rename, not rewritten in place";
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    if (!xattrs)
        GTEST_SKIP() << "this file system keeps no extended attributes or ACLs (" << std::strerror(errno)
                     << ")";
    const auto attribute = [&](const char* name) {
        std::string value(256, '\0');
        const ssize_t n = ::getxattr(path.c_str(), name, value.data(), value.size());
        return n < 0 ? std::string("absent") : value.substr(0, static_cast<size_t>(n));
    };
    EXPECT_EQ(attribute("user.vocarel.note"), note);
    EXPECT_EQ(attribute("system.posix_acl_access"), acl);
    if (!root) GTEST_SKIP() << "only root can give the file to another owner";
}

TEST_F(SaveTest, TheFolderIsSyncedAfterTheRename) {
    const fs::path target = dir_ / "Entretien.dia";
    TextFile::writeBytesAtomic(target.string(), kOld);
    events.clear();
    recording = true;
    TextFile::writeBytesAtomic(target.string(), kNew);
    recording = false;
    ASSERT_EQ(events.size(), 3u) << ::testing::PrintToString(events);
    EXPECT_TRUE(events[0].starts_with("fsync " + (dir_ / ".Entretien.dia.vocarel-").string())) << events[0];
    EXPECT_EQ(events[1], "rename " + target.string());
    EXPECT_EQ(events[2], "fsync " + dir_.string());
}

// Temporaries of killed saves go with the next successful save of the same
// file; a save still writing its own, other files' and look-alikes stay.
TEST_F(SaveTest, LeftoverTemporariesOfTheSameFileAreRemoved) {
    const fs::path target = dir_ / "Entretien.dia";
    TextFile::writeBytesAtomic(target.string(), kOld);
    const std::set<std::string> kept = {"Entretien.dia",
                                        ".Entretien.dia.vocarel-enCour.tmp",
                                        ".Autre.dia.vocarel-a1b2c3.tmp",
                                        ".Entretien.dia.vocarel-a1b2c.tmp",
                                        "Entretien.dia.a1b2c3",
                                        ".Entretien.dia.vocarel-dossie.tmp"};
    for (const char* name : {".Entretien.dia.vocarel-a1b2c3.tmp", ".Entretien.dia.vocarel-ZZZZZZ.tmp",
                             ".Entretien.dia.vocarel-enCour.tmp", ".Autre.dia.vocarel-a1b2c3.tmp",
                             ".Entretien.dia.vocarel-a1b2c.tmp", "Entretien.dia.a1b2c3"})
        TextFile::writeBytesAtomic((dir_ / name).string(), "moiti\xE9");
    fs::create_directory(dir_ / ".Entretien.dia.vocarel-dossie.tmp");
    // A save in another program, still writing: its temporary is locked.
    const int running = ::open((dir_ / ".Entretien.dia.vocarel-enCour.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    TextFile::writeBytesAtomic(target.string(), kNew);
    ::close(running);
    EXPECT_EQ(names(dir_), kept);
    EXPECT_EQ(TextFile::readBytes(target.string()), kNew);
}

// A long name still gets a temporary that fits the file system's limit.
TEST_F(SaveTest, ALongNameIsSaved) {
    const fs::path target = dir_ / (std::string(240, 'a') + ".dia");
    TextFile::writeBytesAtomic(target.string(), kOld);
    TextFile::writeBytesAtomic(target.string(), kNew);
    EXPECT_EQ(TextFile::readBytes(target.string()), kNew);
    EXPECT_EQ(names(dir_).size(), 1u);
}

}  // namespace
