#include "app/chargeurgreffon.h"

#include <gtest/gtest.h>

#include <QDir>

#include "app/programme.h"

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

}  // namespace
