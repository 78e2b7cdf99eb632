// The dialogue window's save meeting a file it cannot replace: the old file
// stays whole, no temporary file is left, one error box is shown and the
// script stays marked modified, so that nothing typed is taken as saved.
//
// As root, file modes stop no write: a read-only file or folder is then made
// with the immutable attribute instead.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <optional>

#include "interview/dial.h"
#include "interview/dial_doubles.h"
#include "interview/muted.h"
#include "interview/nouveau.h"
#include "shell/fakes.h"
#include "text/textfile.h"

namespace {

bool setImmutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

// Makes `path` refuse writes for this process: modes for a user, the
// immutable attribute for root. Empty when it worked, else why not.
std::optional<QString> makeReadOnly(const QString& path, mode_t mode) {
    if (::geteuid() != 0) {
        if (::chmod(QFile::encodeName(path).constData(), mode) == 0) return std::nullopt;
        return QStringLiteral("chmod failed");
    }
    if (setImmutable(path, true)) return std::nullopt;
    return QStringLiteral("cannot set the immutable attribute here (%1)")
        .arg(QString::fromLocal8Bit(strerror(errno)));
}

void makeWritable(const QString& path) {
    if (::geteuid() == 0) setImmutable(path, false);
    ::chmod(QFile::encodeName(path).constData(), 0755);
}

enum class Obstacle { ReadOnlyFile, ReadOnlyFolder, FileSizeLimit };

class DialSaveTest : public ::testing::TestWithParam<Obstacle>, protected ServicesDial {
protected:
    void TearDown() override {
        makeWritable(file());
        makeWritable(folder());
        for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible());
    }
    QString folder() const { return dir.filePath(QStringLiteral("scripts")); }
    QString file() const { return folder() + QStringLiteral("/Recrut.scp"); }

    QTemporaryDir dir;
    HasardZero hasard;
    OffreMuette offre;
    TDial::Editeur editeur;  // what the tests' script editor does
    TDial dial{
        messages,       files,          modals,
        hasard,         offre,          nouveau,
        parole,         maintenantFixe, [this](LineList& script) { return editeur && editeur(script); },
        sansHistorique, bilan,          [&]() -> const Coach& { return coach; }};
};

TEST_P(DialSaveTest, AFailedSaveKeepsTheOldFileAndTheModifiedScript) {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("scripts")));
    const std::string path = QFile::encodeName(file()).toStdString();
    const std::string old = "Ancien recruteur\r\n\\*\r\n";
    TextFile::writeBytesAtomic(path, old);

    editeur = [](LineList& script) {
        script = {"Nouveau recruteur", "0 - " + std::string(8000, 'x'), "\\*"};
        return true;
    };
    dial.Script();
    ASSERT_TRUE(dial.scriptModifie());
    dial.FichierScript = file();
    dial.FichierDialogue = dir.filePath(QStringLiteral("Entretien.dia"));  // nothing to save there

    std::optional<QString> cannot;
    rlimit before{};
    switch (GetParam()) {
        case Obstacle::ReadOnlyFile:
            cannot = makeReadOnly(file(), 0444);
            break;
        case Obstacle::ReadOnlyFolder:
            cannot = makeReadOnly(folder(), 0555);
            break;
        case Obstacle::FileSizeLimit:
            // A full disk as a process meets it: writes fail with EFBIG once
            // SIGXFSZ is ignored, as the program's main does (tests/app/main_test.cpp).
            std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &before);
            {
                const rlimit limit{1024, before.rlim_max};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) cannot = QStringLiteral("setrlimit failed");
            }
            break;
    }
    if (cannot) GTEST_SKIP() << cannot->toStdString();

    const bool saved = guarded(messages, &dial, [this] { dial.Sauver(); });
    if (GetParam() == Obstacle::FileSizeLimit) ::setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(saved);
    EXPECT_EQ(messages.errors(), QStringList{QStringLiteral("Ne peut créer le fichier %1.").arg(file())});
    EXPECT_TRUE(dial.scriptModifie());
    EXPECT_EQ(TextFile::readBytes(path), old);
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Recrut.scp")});
}

INSTANTIATE_TEST_SUITE_P(Obstacles, DialSaveTest,
                         ::testing::Values(Obstacle::ReadOnlyFile, Obstacle::ReadOnlyFolder,
                                           Obstacle::FileSizeLimit),
                         [](const auto& cas) {
                             switch (cas.param) {
                                 case Obstacle::ReadOnlyFile:
                                     return "ReadOnlyFile";
                                 case Obstacle::ReadOnlyFolder:
                                     return "ReadOnlyFolder";
                                 case Obstacle::FileSizeLimit:
                                     return "FileSizeLimit";
                             }
                             return "";
                         });

}  // namespace
