#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "text/cp1252.h"
#include "text/linelist.h"

// The built program on the command line, started as a user would start it,
// without a display: no window may be needed.

namespace {

const QString M = QStringLiteral("\\*");

struct Sortie {
    int code = -1;
    QString out, err;
};

class LigneDeCommande : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    void ecrit(const QString& nom, const QStringList& lignes) {
        QFile f(dir.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        LineList texte;
        for (const QString& l : lignes) texte.push_back(Cp1252::fromUtf8(l.toStdString()));
        f.write(QByteArray::fromStdString(Lines::join(texte)));
    }

    Sortie lance(const QStringList& arguments) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(nom));
        env.insert(QStringLiteral("HOME"), dir.path());
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(VOCAREL_PROGRAM), arguments);
        EXPECT_TRUE(p.waitForFinished(30000)) << arguments.join(' ').toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit)
            << QString::fromUtf8(p.readAllStandardError()).toStdString();
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // A script with no finding; `conclusion` empty leaves its Conclusion without a phrase.
    QStringList script(const QString& motsCles = QStringLiteral("salaire,prime"),
                       const QString& conclusion = QStringLiteral("0 - Merci, nous vous rappellerons.")) {
        QStringList s{QStringLiteral("Recruteur"), QStringLiteral("0 - Bonjour [TITRE], asseyez-vous."), M,
                      QStringLiteral("0 - %1/Parlons de votre salaire actuel.").arg(motsCles), M};
        if (!conclusion.isEmpty()) s << conclusion;
        return s << M << QStringLiteral("0 - motivé") << M << QStringLiteral("0 - paresse") << M;
    }

    QTemporaryDir dir;
};

TEST_F(LigneDeCommande, HelpAndVersion) {
    const Sortie version = lance({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, QStringLiteral("Vocarel " VOCAREL_VERSION "\n"));

    const Sortie aide = lance({QStringLiteral("--help")});
    EXPECT_EQ(aide.code, 0);
    for (const char* attendu : {"Utilisation", "--verifier", "--version", "FICHIER"})
        EXPECT_TRUE(aide.out.contains(QString::fromUtf8(attendu))) << attendu << "\n"
                                                                   << aide.out.toStdString();
    EXPECT_TRUE(aide.err.isEmpty()) << aide.err.toStdString();
}

TEST_F(LigneDeCommande, ExitCodeSaysWhetherAScriptHasAnError) {
    ecrit(QStringLiteral("bon.scp"), script());
    ecrit(QStringLiteral("avertit.scp"), script(QStringLiteral("salaire,Âge")));
    ecrit(QStringLiteral("faux.scp"), script(QStringLiteral("salaire"), QString()));

    const Sortie bon = lance({QStringLiteral("--verifier"), QStringLiteral("bon.scp")});
    EXPECT_EQ(bon.code, 0);
    EXPECT_TRUE(bon.out.isEmpty()) << bon.out.toStdString();

    // Warnings alone leave the exit code at 0.
    const Sortie avertit = lance({QStringLiteral("--verifier"), QStringLiteral("avertit.scp")});
    EXPECT_EQ(avertit.code, 0);
    EXPECT_EQ(avertit.out,
              QStringLiteral("avertit.scp:4: avertissement: Le mot-clé « Âge » garde sa majuscule « Â » : "
                             "il n'est trouvé que dans les réponses écrites avec elle\n"));

    const Sortie faux = lance({QStringLiteral("--verifier"), QStringLiteral("bon.scp"),
                               QStringLiteral("faux.scp"), QStringLiteral("avertit.scp")});
    EXPECT_EQ(faux.code, 1);
    const QStringList lignes = faux.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 2) << faux.out.toStdString();
    EXPECT_EQ(
        lignes[0],
        QStringLiteral(
            "faux.scp:6: erreur: Section Conclusion sans phrase : l'entretien ne peut pas se terminer"));
    // The form compilers use, which editors jump from.
    const QRegularExpression forme(
        QStringLiteral("^[^:]+\\.scp:[1-9][0-9]*: (erreur|avertissement): \\S.*$"));
    for (const QString& ligne : lignes) EXPECT_TRUE(forme.match(ligne).hasMatch()) << ligne.toStdString();
}

TEST_F(LigneDeCommande, AFileThatCannotBeReadGivesTwo) {
    ecrit(QStringLiteral("faux.scp"), script(QStringLiteral("salaire"), QString()));
    const Sortie manque =
        lance({QStringLiteral("--verifier"), QStringLiteral("faux.scp"), QStringLiteral("absent.scp")});
    EXPECT_EQ(manque.code, 2);
    EXPECT_TRUE(manque.out.startsWith(QStringLiteral("faux.scp:6: erreur: ")))
        << "the readable file is still checked";
    EXPECT_TRUE(manque.err.contains(QStringLiteral("Ne peut ouvrir le fichier absent.scp")))
        << manque.err.toStdString();

    EXPECT_EQ(lance({QStringLiteral("--verifier"), dir.path()}).code, 2) << "a folder is not a script";
    const Sortie rien = lance({QStringLiteral("--verifier")});
    EXPECT_EQ(rien.code, 2);
    EXPECT_FALSE(rien.err.isEmpty());
    const Sortie inconnue =
        lance({QStringLiteral("--verifier"), QStringLiteral("--sans-cela"), QStringLiteral("x.scp")});
    EXPECT_EQ(inconnue.code, 2);
    EXPECT_TRUE(inconnue.err.contains(QStringLiteral("sans-cela"))) << inconnue.err.toStdString();
}

// The list of common words is found as the help file is: the working folder's
// copy first, else the data folder (here the sources', the program being run
// from its build tree).
TEST_F(LigneDeCommande, CommonWordsComeFromTheWorkingFolderFirst) {
    ecrit(QStringLiteral("s.scp"), script(QStringLiteral("salaire,pour")));
    const Sortie installee = lance({QStringLiteral("--verifier"), QStringLiteral("s.scp")});
    EXPECT_EQ(installee.code, 0);
    EXPECT_TRUE(installee.out.contains(QStringLiteral("« pour » est l'un des mots les plus courants")))
        << installee.out.toStdString();
    EXPECT_TRUE(installee.err.isEmpty()) << installee.err.toStdString();

    ecrit(QStringLiteral("mots-courants.txt"), {QStringLiteral("salaire")});
    const Sortie locale = lance({QStringLiteral("--verifier"), QStringLiteral("s.scp")});
    EXPECT_EQ(locale.out.count('\n'), 1) << locale.out.toStdString();
    EXPECT_TRUE(locale.out.contains(QStringLiteral("« salaire » est l'un des mots les plus courants")))
        << locale.out.toStdString();
}

}  // namespace
