/*
 * Checks how the user's data folder is chosen from an XDG data path and a home, and how
 * GarnitDossier fills it from an ordered list of data folders. The Garniture fixture builds,
 * inside one temporary folder, an installed data folder and a source data folder with overlapping
 * files, and names a home folder that does not exist yet. Each test calls GarnitDossier on that
 * home folder, sometimes twice with the user's own edits in between, and reads back what landed
 * there. DossierScriptsMetiers is checked against the same layout, because where the offer of a
 * script opens depends on what was copied.
 */
#include "app/dossierutilisateur.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "interview/dossierscripts.h"
#include "text/cp1252.h"
#include "text/error.h"

namespace {

// A file that cannot be opened reads as "(absent)", so a missing file fails an equality check
// instead of passing as an empty one.
QByteArray lit(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

// Missing parent folders are made first, so fixtures can write into nested paths such as scripts/;
// an ASSERT here ends only this helper, not the calling test.
void ecrit(const QString& chemin, const QByteArray& octets) {
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// An absolute XDG value gets vocarel appended; an empty value and a relative one such as "relatif"
// both fall back to the home plus .local/share/vocarel.
TEST(DossierUtilisateur, FollowsXdgDataHomeWhenItIsAbsolute) {
    EXPECT_EQ(DossierUtilisateur(QStringLiteral("/x/donnees"), QStringLiteral("/home/a")),
              QStringLiteral("/x/donnees/vocarel"));
    EXPECT_EQ(DossierUtilisateur(QString(), QStringLiteral("/home/a")),
              QStringLiteral("/home/a/.local/share/vocarel"));
    EXPECT_EQ(DossierUtilisateur(QStringLiteral("relatif"), QStringLiteral("/home/a")),
              QStringLiteral("/home/a/.local/share/vocarel"));
}

// Two data folders as the program finds them installed and in its sources:
// the first that has a file gives it, and nothing of the user's is replaced.
class Garniture : public ::testing::Test {
protected:
    // Recrut.scp and scripts/commercial.scp are in both folders with different text, so the text
    // read back shows which folder won; Vocarel.hlp and developpeur.scp are only in the sources,
    // and notes.txt is not a .scp file.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ecrit(installe("Recrut.scp"), "installe");
        ecrit(installe("scripts/commercial.scp"), "commercial installe");
        ecrit(sources("Recrut.scp"), "sources");
        ecrit(sources("Vocarel.hlp"), "aide des sources");
        ecrit(sources("scripts/commercial.scp"), "commercial des sources");
        ecrit(sources("scripts/developpeur.scp"), "developpeur");
        ecrit(sources("scripts/notes.txt"), "pas un script");
    }
    QString installe(const QString& nom) const { return tmp.filePath("share/vocarel/" + nom); }
    QString sources(const QString& nom) const { return tmp.filePath("data/" + nom); }
    QString dossier(const QString& nom = QString()) const {
        return tmp.filePath("home/.local/share/vocarel/" + nom);
    }
    // Installed folder first, sources second: this order is why the installed copy wins wherever
    // both have a file.
    QStringList donnees() const { return {installe(""), sources("")}; }

    QTemporaryDir tmp;
};

TEST_F(Garniture, TheFirstStartMakesTheFolderWithItsFiles) {
    GarnitDossier(dossier(), donnees());
    EXPECT_EQ(lit(dossier("Recrut.scp")), "installe");
    EXPECT_EQ(lit(dossier("Vocarel.hlp")), "aide des sources");
    EXPECT_EQ(lit(dossier("commercial.scp")), "commercial installe");
    EXPECT_EQ(lit(dossier("developpeur.scp")), "developpeur");
    // Exactly four files: the scripts from both scripts subfolders land flat in the user folder,
    // and notes.txt was left out.
    EXPECT_EQ(QDir(dossier()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 4);
    // The offer of a script starts in that folder, where the job scripts now are.
    EXPECT_EQ(DossierScriptsMetiers(dossier(), donnees()), dossier());
}

// Names and answers are kept there: the folder is the user's alone, the one
// an earlier version made open to all included.
TEST_F(Garniture, TheFolderIsPrivate) {
    const QByteArray chemin = QFile::encodeName(dossier());
    // A failed stat gives 0, so a missing folder fails the 0700 check instead of passing by
    // chance.
    const auto mode = [&] {
        struct stat info {};
        return ::stat(chemin.constData(), &info) == 0 ? info.st_mode & 0777 : 0;
    };
    GarnitDossier(dossier(), donnees());
    EXPECT_EQ(mode(), 0700u);
    // Widening the mode between the two calls checks that a later start narrows an existing folder
    // again, not only one it has just made.
    ASSERT_EQ(::chmod(chemin.constData(), 0755), 0);
    GarnitDossier(dossier(), donnees());
    EXPECT_EQ(mode(), 0700u);
}

TEST_F(Garniture, ALaterStartKeepsTheUsersCopiesAndAddsWhatIsMissing) {
    GarnitDossier(dossier(), donnees());
    ecrit(dossier("Recrut.scp"), "le mien");
    QFile::remove(dossier("developpeur.scp"));
    // Vocarel.ini is in neither data folder, yet must survive the second call like the edited
    // Recrut.scp.
    ecrit(dossier("Vocarel.ini"), "scores");
    GarnitDossier(dossier(), donnees());
    EXPECT_EQ(lit(dossier("Recrut.scp")), "le mien");
    EXPECT_EQ(lit(dossier("developpeur.scp")), "developpeur");
    EXPECT_EQ(lit(dossier("Vocarel.ini")), "scores");
}

TEST_F(Garniture, AFolderThatCannotBeMadeIsToldInFrench) {
    // A plain file where a parent folder should be makes the folder impossible to create.
    ecrit(tmp.filePath("fichier"), "un fichier, pas un dossier");
    try {
        GarnitDossier(tmp.filePath("fichier/vocarel"), donnees());
        FAIL() << "no error";
    } catch (const VocarelError& e) {
        // The expected text is converted to CP1252 so it compares byte for byte with the message,
        // accented letter included.
        EXPECT_EQ(e.message(), Cp1252::fromUtf8("Ne peut créer le dossier ") +
                                   tmp.filePath("fichier/vocarel").toStdString());
    }
}

// From a folder without scripts, the offer starts among the job scripts
// installed with the program.
TEST_F(Garniture, TheOfferStartsAmongTheJobScriptsOfTheDataFolders) {
    // The home folder exists but holds no script, so the search moves on to the data folders.
    const QString vide = tmp.filePath("home");
    QDir().mkpath(vide);
    // The first data folder that has a scripts subfolder wins; a data folder that does not exist
    // is skipped; with none left, the given folder itself is returned.
    EXPECT_EQ(DossierScriptsMetiers(vide, donnees()), installe("scripts"));
    EXPECT_EQ(DossierScriptsMetiers(vide, {tmp.filePath("nulle-part"), sources("")}), sources("scripts"));
    EXPECT_EQ(DossierScriptsMetiers(vide, {tmp.filePath("nulle-part")}), vide);
}

}  // namespace
