#include "app/chargeurgreffon.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "app/programme.h"
#include "shell/qtext.h"
#include "text/error.h"

namespace {

// The program with a module that is not where it is looked for.
class ModuleAbsentTest : public ProgrammeTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ecritScript(kScriptSimple);
        greffon = &chargeur;
        start();
    }
    const QString fichier = dir.filePath(QStringLiteral("lib/vocarel-greffon.so"));
    ChargeurGreffon chargeur{fichier};
};

// Start-up loads nothing of it; each feature it holds then says in the error
// box which file is missing, and the interview, its score and its summary stay.
TEST_F(ModuleAbsentTest, EachFeatureItHoldsNamesTheFileAndTheProgramGoesOn) {
    action("Progres1")->trigger();  // no window: an unscripted one would fail the test
    interview(QStringLiteral("Dupont"), 2);
    action("Terminerdialogue1")->trigger();
    action("Exporterbilan1")->trigger();
    action("Progres1")->trigger();  // tried again, as the file may be back

    const QStringList erreurs = messages.errors();
    ASSERT_EQ(erreurs.size(), 4);
    for (const QString& erreur : erreurs) {
        EXPECT_TRUE(erreur.contains(QDir::toNativeSeparators(fichier))) << erreur.toStdString();
        EXPECT_TRUE(erreur.contains(QStringLiteral("indisponibles"))) << erreur.toStdString();
    }
    for (const QString& detail : messages.details) EXPECT_FALSE(detail.isEmpty());
    EXPECT_EQ(app->MainForm->palmares.Rang(1).Candidat, "Dupont ");
    EXPECT_TRUE(enfant<QPlainTextEdit>(app->Dial, "Memo4").toPlainText().contains(QStringLiteral("Dupont")));
}

QByteArray Lit(const QString& fichier) {
    QFile f(fichier);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fichier.toStdString();
    return f.readAll();
}

void Ecrit(const QString& fichier, const QByteArray& octets) {
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << fichier.toStdString();
    f.write(octets);
}

// The record of these bytes, as the build writes it.
QByteArray Releve(const QByteArray& octets) {
    return QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex() + '\n';
}

// A module that is not the one recorded, or not a module, or not a file: each
// is told as the module's failure, with the cause in French, before anything
// of it runs; nothing blocks, nothing crashes.
TEST(ChargeurGreffon, RefusesEveryFileThatIsNotTheRecordedModule) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray vrai = Lit(QStringLiteral(VOCAREL_MODULE));
    const QByteArray releve = Lit(QStringLiteral(VOCAREL_MODULE ".sha256"));
    ASSERT_GT(vrai.size(), 4096);
    ASSERT_EQ(releve.left(64), Releve(vrai).left(64)) << "the build records the module";
    const auto avecReleve = [](const QByteArray& octets, const QByteArray& r) {
        return [octets, r](const QString& f) {
            Ecrit(f, octets);
            Ecrit(f + QStringLiteral(".sha256"), r);
        };
    };
    QByteArray change = vrai;
    change[vrai.size() / 2] = static_cast<char>(change[vrai.size() / 2] ^ 1);
    const QByteArray nul = Lit(QStringLiteral(GREFFON_NUL)), etranger = Lit(QStringLiteral(GREFFON_ETRANGER));
    struct Cas {
        const char* nom;
        std::function<void(const QString&)> prepare;
        const char* cause;
    };
    const Cas cas[] = {
        {"absent", [](const QString&) {}, "n'existe pas"},
        {"tube nommé", [](const QString& f) { ASSERT_EQ(::mkfifo(QFile::encodeName(f), 0600), 0); },
         "tube nommé"},
        {"dossier", [](const QString& f) { ASSERT_TRUE(QDir().mkdir(f)); }, "dossier"},
        {"vide", avecReleve({}, Releve({})), "vide"},
        {"tronqué", avecReleve(vrai.left(vrai.size() / 3), releve), "tronqué"},
        {"modifié", avecReleve(change, releve), "ne correspond pas"},
        {"sans relevé", [vrai](const QString& f) { Ecrit(f, vrai); }, "ne peut pas être lue"},
        {"relevé en tube",
         [vrai](const QString& f) {
             Ecrit(f, vrai);
             ASSERT_EQ(::mkfifo(QFile::encodeName(f + QStringLiteral(".sha256")), 0600), 0);
         },
         "tube nommé"},
        {"d'un autre programme", avecReleve(etranger, Releve(etranger)), "pas un module de Vocarel"},
        {"entrée nulle", avecReleve(nul, Releve(nul)), "n'a rien rendu"},
    };
    int n = 0;
    for (const Cas& c : cas) {
        const QString fichier = dir.filePath(QStringLiteral("%1/vocarel-greffon.so").arg(++n));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(fichier).path()));
        c.prepare(fichier);
        ChargeurGreffon chargeur(fichier);
        for (int essai = 0; essai < 2; ++essai) {  // tried again at the next use
            try {
                chargeur.synthese();
                ADD_FAILURE() << c.nom << ": loaded";
            } catch (const VocarelError& e) {
                const QString message = toQString(e.message()), detail = toQString(e.detail());
                EXPECT_TRUE(message.contains(QDir::toNativeSeparators(fichier))) << c.nom;
                EXPECT_TRUE(message.contains(QStringLiteral("indisponibles"))) << c.nom;
                EXPECT_TRUE(detail.contains(QString::fromUtf8(c.cause)))
                    << c.nom << ": " << detail.toStdString();
            }
        }
    }
}

}  // namespace
