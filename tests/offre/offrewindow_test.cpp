/*
 * Tests TOffre, the dialog that turns pasted or loaded job-offer text into an interview script. It
 * is tested first on its own and then through the main frame's menu action. The fixture builds the
 * window on FakeMessages and FakeFileDialogs, so information and error messages are recorded and
 * the paths the open and save dialogs return are queued in advance. Widgets are reached by
 * objectName through enfant: text goes into Memo1, the preview is read from Apercu, and OKButton
 * or Button1 is clicked. Tests that show the window close it before TearDown runs
 * expectNoWindowLeftOpen.
 */
#include "offre/ui/offrewindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/programme.h"
#include "editor/editscp.h"
#include "editor/verificateur.h"
#include "interview/conseils.h"
#include "offre_fixture.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "text/cp1252.h"
#include "text/textfile.h"

// The window that builds a script from an offer, alone and from the frame.

namespace {

// Reads a sample offer from the VOCAREL_OFFRES folder by its base name plus .txt, as UTF-8. If the
// file does not open, the failure is recorded without stopping the test, and the empty read gives
// an empty offer.
QString Offre(const char* nom) {
    QFile f(QStringLiteral(VOCAREL_OFFRES "/%1.txt").arg(QLatin1String(nom)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

class OffreWindowTest : public ::testing::Test {
protected:
    void TearDown() override { expectNoWindowLeftOpen(); }

    QString apercu() const { return enfant<QLabel>(fenetre, "Apercu").text(); }
    void colle(const QString& texte) { enfant<QPlainTextEdit>(fenetre, "Memo1").setPlainText(texte); }
    void clique(const char* bouton) {
        QTest::mouseClick(&enfant<QPushButton>(fenetre, bouton), Qt::LeftButton);
    }

    FakeMessages messages;
    FakeFileDialogs files;
    // Declared last because members are built in declaration order, so messages and files exist
    // before the window receives them.
    TOffre fenetre{messages, files, ReferentielLivre()};
};

TEST_F(OffreWindowTest, ditCeQuIlLitPuisConstruitLeScriptDuPoste) {
    // Before any text, the preview shows a fixed prompt. A single word gives the too-short
    // message. The full sample gives the post with its family in parentheses, then the skills the
    // offer demands.
    EXPECT_TRUE(apercu().startsWith(QStringLiteral("Vocarel dira ici")));
    colle(QStringLiteral("Vendeuse"));
    EXPECT_TRUE(apercu().startsWith(QStringLiteral("L'offre est trop courte"))) << apercu().toStdString();
    colle(Offre("vendeuse-boulangerie"));
    EXPECT_TRUE(
        apercu().startsWith(QStringLiteral("Poste : vendeuse en boulangerie (commerce et vente)\n"
                                           "L'offre demande ")))
        << apercu().toStdString();
    EXPECT_TRUE(apercu().contains(QStringLiteral("la tenue de caisse")));

    // OK is clicked on a shown dialog. Accepting sets result() to Accepted and leaves the built
    // script in construit().
    fenetre.show();
    clique("OKButton");
    EXPECT_EQ(fenetre.result(), QDialog::Accepted);
    ASSERT_TRUE(fenetre.construit());
    // The built script, written out as lines, must pass the verifier with zero errors. Its first
    // line is compared in CP1252, the encoding of the written lines.
    const LineList script = EcritScript(fenetre.construit()->script);
    EXPECT_EQ(NombreErreurs(VerifieScript(script)), 0u);
    EXPECT_EQ(script[0], Cp1252::fromUtf8("Recruteur pour le poste de vendeuse en boulangerie"));
    EXPECT_TRUE(messages.informations().isEmpty());
}

// An offer too short is said, and nothing is lost: the window stays with its text.
TEST_F(OffreWindowTest, uneOffreTropCourteGardeLaFenetreEtSonTexte) {
    fenetre.show();
    colle(QStringLiteral("Vendeuse motivée (H/F)"));
    clique("OKButton");
    // Exactly one information message is shown. The dialog stays visible, nothing is built, and
    // the pasted text is untouched.
    ASSERT_EQ(messages.informations().size(), 1);
    EXPECT_TRUE(messages.informations().front().startsWith(QStringLiteral("L'offre est trop courte")));
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_FALSE(fenetre.construit());
    EXPECT_EQ(enfant<QPlainTextEdit>(fenetre, "Memo1").toPlainText(),
              QStringLiteral("Vendeuse motivée (H/F)"));
    fenetre.close();
}

// A file read whole takes the box's place; one that cannot be read is said and leaves the text.
TEST_F(OffreWindowTest, ouvreUneOffreDepuisUnFichierTexte) {
    QTemporaryDir dossier;
    // Each openAnswers entry is the path the fake open dialog returns for the next Button1 click.
    // Loading a file refreshes the preview even while the window is hidden.
    files.openAnswers.push_back(QStringLiteral(VOCAREL_OFFRES "/macon.txt"));
    clique("Button1");
    EXPECT_TRUE(apercu().startsWith(QStringLiteral("Poste : maçon qualifié (bâtiment et travaux)")))
        << apercu().toStdString();

    colle(QStringLiteral("Mon texte"));
    // A folder path makes the read fail. That gives one error message, and Memo1 keeps the text
    // typed before.
    files.openAnswers.push_back(dossier.path());  // a folder
    fenetre.show();
    clique("Button1");
    ASSERT_EQ(messages.errors().size(), 1);
    EXPECT_TRUE(messages.errors().front().startsWith(QStringLiteral("Ne peut ouvrir le fichier")));
    EXPECT_EQ(enfant<QPlainTextEdit>(fenetre, "Memo1").toPlainText(), QStringLiteral("Mon texte"));
    fenetre.close();
}

class OffreDepuisLeCadreTest : public ProgrammeTest {};

// From the Fichier menu: the offer pasted, the script built, saved under the
// chosen name, loaded and shown in the editor, with its guidance.
TEST_F(OffreDepuisLeCadreTest, leScriptConstruitEstEnregistreOuvertEtRevuDansLEditeur) {
    // The data are read from the working folder first, as the coach's lists are.
    for (const char* f : {"offre/lexique-competences.txt", "offre/familles-metiers.txt",
                          "offre/banque-questions.txt", "offre/negatifs-offre.txt", "mots-courants.txt"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(VOCAREL_SOURCE_DATA "/%1").arg(QLatin1String(f)),
                                QFileInfo(QLatin1String(f)).fileName()));
    // A starting script is written before start(), so the frame opens on an existing script.
    ecritScript(kScriptSimple);
    start();
    EXPECT_EQ(action("Nouveauscriptoffre1")->text(), QStringLiteral("Nouveau script &depuis une offre..."));

    // Handlers in modals.people answer modal dialogs in the order they open. This first one fills
    // and accepts the offer window, saveAnswers gives the save dialog's file name, and the second
    // handler reads Edit7 in the script editor and then cancels.
    modals.people.push_back([](QDialog& d) {
        enfant<QPlainTextEdit>(d, "Memo1").setPlainText(Offre("aide-soignant-ehpad"));
        QTest::mouseClick(&enfant<QPushButton>(d, "OKButton"), Qt::LeftButton);
    });
    const QString nom = dir.filePath(QStringLiteral("aide-soignant.scp"));
    files.saveAnswers.push_back(nom);
    QString vu;
    modals.people.push_back([&vu](QDialog& d) {
        vu = enfant<QLineEdit>(static_cast<TEditScp&>(d), "Edit7").text();
        QTest::mouseClick(&enfant<QPushButton>(d, "Button2"),
                          Qt::LeftButton);  // Annuler: read, left as built
    });
    // The trigger runs the whole chain. Afterwards the frame's Dial holds the saved path, its text
    // equals the lines read back from disk, and LitConseils finds at least 20 pieces of guidance
    // in them.
    action("Nouveauscriptoffre1")->trigger();

    EXPECT_EQ(vu, QStringLiteral("Recruteur pour le poste d'aide-soignant de jour"));
    const LineList ecrit = TextFile::readLines(QFile::encodeName(nom).toStdString());
    EXPECT_EQ(app->Dial->FichierScript, nom);
    EXPECT_EQ(app->Dial->scriptText(), ecrit);
    EXPECT_GE(LitConseils(ecrit).size(), 20u);
    EXPECT_TRUE(messages.errors().isEmpty());
}

}  // namespace
