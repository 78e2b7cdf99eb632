/*
 * Tests for the dialogue window, driving a TDial built on the ServicesDial fakes only through its
 * public actions (FormShow, Nouveaudial, Ouvrir, Sauver, SaveAs, Script, NouveauScp, Terminer) and
 * by typing into its child widgets. Each test first queues what the person will do: an
 * identity-dialog callback in modals.people, offer or question answers in messages, and file-box
 * answers in files. It then calls the action and checks the widgets (found by object name), the
 * transcript, the script, the names and what the fakes recorded. Every test runs with a scratch
 * folder as the current folder, so relative names such as Recrut.scp land there, and no test may
 * leave a window open.
 */
#include "interview/dial.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <deque>

#include "interview/dial_doubles.h"
#include "interview/nouveau.h"
#include "shell/cp1252edit.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "shell/qtext.h"
#include "text/cp1252.h"
#include "text/error.h"
#include "text/textfile.h"

namespace {

// Turns a UTF-8 literal into the CP1252 bytes that the transcript, the script and the saved files
// hold, so expectations can be compared with LineList entries directly.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

// Every draw gives the same place, so the script decides what is said.
class HasardConstant : public Hasard {
public:
    // The place every draw gives; it stays 0 in these tests, so the first candidate phrase is
    // always taken.
    int valeur = 0;
    // Clamped to n - 1 so that a large valeur still names a valid place: with valeur 5 and n 3 the
    // draw is 2.
    int Tirage(int n) override { return std::min(valeur, n - 1); }
};

// ServicesDial is a base, so its fakes are built before any member, including dial, and are
// destroyed after it; the window holds references to them for its whole life.
class DialTest : public ::testing::Test, protected ServicesDial {
protected:
    // Every relative name in the tests, and QDir::currentPath(), rely on this folder existing and
    // being the current one.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // For this check to pass, a test that shows the window or starts an interview ends with hide()
    // or Terminer().
    void TearDown() override { expectNoWindowLeftOpen(); }

    // Gives the absolute name that the window stores after Ouvrir or a file box, as opposed to the
    // bare "Recrut.scp" found by FormShow.
    QString path(const QString& name) const { return dir.filePath(name); }
    // encodeName gives the file name in the local 8-bit form expected by TextFile; with no script
    // given, the default kScriptDial is written.
    void writeScript(const QString& name, const LineList& script = kScriptDial) {
        TextFile::writeLines(QFile::encodeName(path(name)).toStdString(), script);
    }

    // The person fills the identity dialog and presses OK.
    void answerIdentity(const QString& nom, const QString& prenom, const QString& titre = QString()) {
        // Captured by value because the callback runs later, once Nouveaudial opens the identity
        // dialog, after these arguments are gone.
        modals.people.push_back([=](QDialog& d) {
            // The cast relies on the dialog that is run being the TNouveau that the window builds
            // for the identity.
            auto& n = static_cast<TNouveau&>(d);
            enfant<QLineEdit>(n, "Edit1").setText(nom);
            enfant<QLineEdit>(n, "Edit2").setText(prenom);
            // An empty titre leaves the title combo as the dialog set it; a later test expects
            // that default to be "Monsieur".
            if (!titre.isEmpty()) enfant<QComboBox>(n, "ComboBox1").setEditText(titre);
            // Clicked with the mouse as a person would, so the dialog ends through its own button
            // handling and not through a direct accept().
            QTest::mouseClick(&enfant<QPushButton>(n, "Button2"), Qt::LeftButton);
        });
    }

    // Return submits the answer: the box empties, the answer moves to Memo3 and the recruiter's
    // reply to Memo1. type(QString()) presses Return alone.
    void type(const QString& answer) {
        typeText(&enfant<QPlainTextEdit>(dial, "Memo2"), answer);
        QTest::keyClick(&enfant<QPlainTextEdit>(dial, "Memo2"), Qt::Key_Return);
    }

    // Each stored CP1252 line goes through toQString so that expectations can be written as
    // ordinary Qt strings.
    QStringList transcript() const {
        QStringList lines;
        for (const auto& line : dial.transcript()) lines << toQString(line);
        return lines;
    }

    ScopedCurrentFolder dir;
    HasardConstant hasard;
    OffreEnregistree offre;
    // Empty by default, which the lambda below treats as "changed nothing"; a test assigns it
    // before calling Script().
    TDial::Editeur editeur;  // what the tests' script editor does
    // Declared last, so it is built after dir, hasard, offre and editeur and destroyed before
    // them. The editor lambda reads editeur at each call, so a test can set it after construction.
    TDial dial{
        messages,       files,          modals,
        hasard,         offre,          nouveau,
        parole,         maintenantFixe, [this](LineList& script) { return editeur && editeur(script); },
        sansHistorique, bilan,          [&]() -> const Coach& { return coach; }};
};

// FormShow looks for Recrut.scp in the current folder and keeps that bare relative name as
// FichierScript. The first script line becomes the recruiter box's caption, and the answer box
// stays read-only until an interview starts.
TEST_F(DialTest, ShowLoadsTheDefaultScriptOfTheCurrentFolder) {
    writeScript("Recrut.scp");
    dial.FormShow();
    EXPECT_EQ(enfant<QGroupBox>(dial, "GroupBox1").title(),
              QStringLiteral("Directrice des ressources humaines"));
    EXPECT_EQ(dial.scriptText(), kScriptDial);
    EXPECT_FALSE(dial.scriptModifie());
    EXPECT_TRUE(enfant<QPlainTextEdit>(dial, "Memo2").isReadOnly());
    EXPECT_EQ(dial.FichierScript, QStringLiteral("Recrut.scp"));
    EXPECT_EQ(enfant<QStackedWidget>(dial, "Notebook1").currentIndex(), 0);
}

// The expected layout: with a frame height H, each box is H / 4 tall and W - 30 wide, with tops at
// 10, h + 20 and 2h + 30. For example, a frame 640 tall gives h 160 and tops 10, 180 and 350.
TEST_F(DialTest, TheThreeBoxesShareTheHeightByQuarters) {
    dial.resize(830, 603);
    dial.show();
    // Lets the show and resize events be handled, so the layout has run before any geometry is
    // read.
    QApplication::processEvents();
    const int h = dial.frameGeometry().height() / 4;
    const int width = dial.frameGeometry().width() - 30;
    EXPECT_EQ(enfant<QGroupBox>(dial, "GroupBox1").geometry(), QRect(10, 10, width, h));
    EXPECT_EQ(enfant<QGroupBox>(dial, "GroupBox2").geometry(), QRect(10, h + 20, width, h));
    EXPECT_EQ(enfant<QGroupBox>(dial, "GroupBox3").geometry(), QRect(10, 2 * h + 30, width, h));
    dial.hide();
}

// The offer made when F2 is pressed with no script loaded; the bracketed part names the action it
// leads to.
const QString kOffreScript = QString::fromUtf8("Aucun script n'est chargé [Ouvrir un script...]");

// With no Recrut.scp, FormShow leaves the caption empty. Declining the offer must open neither the
// file box (no filter recorded) nor the identity dialog.
TEST_F(DialTest, WithoutScriptAnInterviewDoesNotStart) {
    dial.FormShow();
    EXPECT_EQ(enfant<QGroupBox>(dial, "GroupBox1").title(), QString());
    messages.offerAnswers = {false};
    dial.Nouveaudial();
    EXPECT_EQ(messages.offers(), QStringList{kOffreScript});
    EXPECT_TRUE(files.filters.isEmpty()) << "the offer declined, no box is opened";
    EXPECT_EQ(modals.runs, 0);
}

// Without a script, or after Nouveau script, F2 offers to open one where the
// job scripts are; the one chosen is loaded and the interview starts with it.
TEST_F(DialTest, WithoutScriptTheOfferOpensOneAmongTheJobScripts) {
    writeScript("commercial.scp");
    // Two ways to have no script: no Recrut.scp at all, and NouveauScp after the first pass loaded
    // commercial.scp. The fakes' run count is not reset between passes, so 2 in the second pass is
    // the total over both passes, one identity dialog per pass.
    for (const bool nouveauScript : {false, true}) {
        SCOPED_TRACE(nouveauScript ? "after Nouveau script" : "no Recrut.scp");
        // The recorded offers and folders are compared exactly for each pass, so the first pass's
        // records are dropped.
        messages.offers.clear();
        files.folders.clear();
        dial.FormShow();
        if (nouveauScript) dial.NouveauScp();
        messages.offerAnswers = {true};
        files.openAnswers = {path("commercial.scp")};
        answerIdentity("Martin", "Claire");
        dial.Nouveaudial();
        EXPECT_EQ(messages.offers(), QStringList{kOffreScript});
        // The box for choosing a script opens in the current folder, where the job scripts are.
        EXPECT_EQ(files.folders, QStringList{QDir::currentPath()});
        EXPECT_EQ(files.filters.last(), QStringLiteral("Fichiers script (*.scp)"));
        EXPECT_EQ(dial.FichierScript, path("commercial.scp"));
        EXPECT_EQ(dial.scriptText(), kScriptDial);
        EXPECT_EQ(modals.runs, nouveauScript ? 2 : 1) << "the identity dialog follows";
        EXPECT_TRUE(dial.entretien().reponseOuverte());
        // Ends the interview so that the next pass, and TearDown, start with none open.
        dial.Terminer();
    }
}

// One interview from start to close, checked through the three boxes and the transcript.
TEST_F(DialTest, AWholeInterviewTypedInTheAnswerBox) {
    writeScript("Recrut.scp");
    dial.FormShow();
    // The padded surname shows up trimmed in the title and the transcript ("Jean Dupont"). The
    // title replaces [TITRE] in the introduction.
    answerIdentity(QStringLiteral("  Dupont "), QStringLiteral("Jean"), QStringLiteral("Maître"));
    dial.Nouveaudial();

    // The frame's title names the candidate and the script in use.
    EXPECT_EQ(dial.windowTitle(),
              QStringLiteral("Jean Dupont – recruteur : Directrice des ressources humaines (Recrut.scp)"));
    EXPECT_FALSE(enfant<QPlainTextEdit>(dial, "Memo2").isReadOnly());
    EXPECT_EQ(enfant<QPlainTextEdit>(dial, "Memo1").toPlainText(),
              QString::fromUtf8("Bonjour Maître, parlez-moi de vous."));
    EXPECT_TRUE(dial.transcriptModifie());

    // After the answer, Memo3 holds it, Memo2 is emptied for the next one, and Memo1 shows the
    // first Dialogue question of the script.
    type(QStringLiteral("Mon salaire, bien sûr."));
    EXPECT_EQ(enfant<QPlainTextEdit>(dial, "Memo3").toPlainText(), QStringLiteral("Mon salaire, bien sûr."));
    EXPECT_EQ(enfant<QPlainTextEdit>(dial, "Memo2").toPlainText(), QString());
    EXPECT_EQ(enfant<QPlainTextEdit>(dial, "Memo1").toPlainText(),
              QStringLiteral("Quel salaire souhaitez-vous obtenir ?"));
    type(QStringLiteral("ok"));  // two characters: the recruiter listens
    EXPECT_EQ(enfant<QPlainTextEdit>(dial, "Memo1").toPlainText(), QStringLiteral("Je vous écoute..."));
    // MaxReponses is 15: sixteen answers close the interview.
    for (int i = 2; i < 16; ++i) type(QStringLiteral("Je suis motivé par ce poste"));
    // Once closed, the answer box takes no text: the keys typed below leave it empty and add
    // nothing to the transcript.
    EXPECT_TRUE(enfant<QPlainTextEdit>(dial, "Memo2").isReadOnly());
    QTest::keyClicks(&enfant<QPlainTextEdit>(dial, "Memo2"), QStringLiteral("encore"));
    QTest::keyClick(&enfant<QPlainTextEdit>(dial, "Memo2"), Qt::Key_Return);
    EXPECT_EQ(enfant<QPlainTextEdit>(dial, "Memo2").toPlainText(), QString());

    const QStringList lines = transcript();
    // The transcript is the candidate's name, the introduction, then one answer and one reply per
    // answer: 2 + 2 × 16 = 34 lines. The closing reply is the conclusion at index 33; four score
    // lines follow, with "Votre score" at index 35 of 38.
    ASSERT_GE(lines.size(), 6 + 28);
    EXPECT_EQ(lines.mid(0, 6), (QStringList{QStringLiteral("Jean Dupont"),
                                            QString::fromUtf8("Bonjour Maître, parlez-moi de vous."),
                                            QStringLiteral("Mon salaire, bien sûr."),
                                            QStringLiteral("Quel salaire souhaitez-vous obtenir ?"),
                                            QStringLiteral("ok"), QStringLiteral("Je vous écoute...")}));
    EXPECT_EQ(lines.size(), 2 + 2 * 16 + 4);  // the closing answer's conclusion brings the score lines
    EXPECT_EQ(lines[lines.size() - 5], QStringLiteral("Merci, nous vous rappellerons."));
    EXPECT_EQ(lines[lines.size() - 3], QStringLiteral("Votre score"));

    dial.Terminer();
    // Terminer adds four more lines and offers the score once. The offer names the candidate as
    // "Nom Prénom", the reverse of the transcript's first line.
    EXPECT_EQ(transcript().size(), lines.size() + 4);
    ASSERT_EQ(offre.offres.size(), 1u);
    EXPECT_EQ(offre.offres[0].first, "Dupont Jean");
}

// Tab leaves the answer box (an answer has no use for a tab character).
TEST_F(DialTest, TabMovesTheFocusOutOfTheAnswerBox) {
    writeScript("Recrut.scp");
    dial.FormShow();
    // A host window with a line edit after the dialogue window, so that Tab has a next widget to
    // move the focus to.
    QWidget suivant;
    auto* autre = new QLineEdit(&suivant);
    auto* cadre = new QVBoxLayout(&suivant);
    dial.setParent(&suivant);
    // Rend is declared after suivant, so it is destroyed first. It gives the window back to no
    // parent, so the host's destruction does not delete the fixture-owned dial.
    struct Rend {  // the window is the fixture's: taken back before its host goes
        TDial& d;
        ~Rend() { d.setParent(nullptr); }
    } rend{dial};
    cadre->addWidget(&dial);
    cadre->addWidget(autre);
    suivant.show();
    // Focus is only given within an exposed window, so the test waits for the host to appear
    // before setting and checking focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&suivant));
    answerIdentity(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    dial.Nouveaudial();
    auto& reponse = enfant<QPlainTextEdit>(dial, "Memo2");
    reponse.setFocus();
    typeText(&reponse, QStringLiteral("Bonjour"));
    QTest::keyClick(&reponse, Qt::Key_Tab);
    // The text is unchanged (no tab character was inserted) and the focus has left the box.
    EXPECT_EQ(reponse.toPlainText(), QStringLiteral("Bonjour"));
    EXPECT_FALSE(reponse.hasFocus());
    dial.Terminer();
}

// The identity dialog offers the scripts of the working folder by job; the
// one chosen runs the interview and names the window.
TEST_F(DialTest, TheRecruiterChosenInTheIdentityDialogRunsTheInterview) {
    writeScript("Recrut.scp");
    writeScript("vente.scp",
                {"Vendeur en boutique", "0 - Bonjour [TITRE], parlons vente.", "\\*",
                 "0 - Que vendez-vous le mieux ?", "\\*", "0 - Au revoir.", "\\*", "\\*", "\\*"});
    // A file holding only a recruiter line is no usable script, so the identity dialog does not
    // list it.
    writeScript("vide.scp", {"Illisible"});  // not a script: not offered
    dial.FormShow();
    QStringList offerts;
    // The callback reads the recruiter choices as the identity dialog offers them: one per usable
    // script, with the loaded script's recruiter preselected. It then picks the other one and
    // fills only the surname.
    modals.people.push_back([&](QDialog& d) {
        auto& recruteurs = enfant<QComboBox>(d, "ComboRecruteur");
        for (int i = 0; i < recruteurs.count(); ++i) offerts << recruteurs.itemText(i);
        EXPECT_EQ(recruteurs.currentText(), QStringLiteral("Directrice des ressources humaines"));
        recruteurs.setCurrentIndex(recruteurs.findText(QStringLiteral("Vendeur en boutique")));
        enfant<QLineEdit>(d, "Edit1").setText(QStringLiteral("Dupont"));
        QTest::mouseClick(&enfant<QPushButton>(d, "Button2"), Qt::LeftButton);
    });
    dial.Nouveaudial();
    EXPECT_EQ(offerts, (QStringList{QStringLiteral("Directrice des ressources humaines"),
                                    QStringLiteral("Vendeur en boutique")}));
    // Choosing a recruiter loads its script under its absolute name, replacing Recrut.scp for this
    // interview.
    EXPECT_EQ(dial.FichierScript, path("vente.scp"));
    EXPECT_EQ(enfant<QPlainTextEdit>(dial, "Memo1").toPlainText(),
              QStringLiteral("Bonjour Monsieur, parlons vente."));
    // With no first name, the title starts with the surname alone, without a leading space.
    EXPECT_EQ(dial.windowTitle(), QStringLiteral("Dupont – recruteur : Vendeur en boutique (vente.scp)"));
    EXPECT_TRUE(dial.entretien().reponseOuverte());
    dial.Terminer();
}

// A script opened between interviews: the last phrase shown is no longer the
// previous recruiter's; saying what was saved stops once a new interview starts.
TEST_F(DialTest, AScriptOpenedReplacesThePreviousRecruitersLastPhrase) {
    writeScript("Recrut.scp");
    LineList autre = kScriptDial;
    // Same script under a different recruiter, so the second file loads cleanly while differing
    // from the first.
    autre[0] = "Chef de projet";
    writeScript("autre.scp", autre);
    dial.FormShow();
    QStringList comptesRendus;
    // The connection's context is the window itself, so it is dropped with the window; each report
    // is recorded in order.
    QObject::connect(&dial, &TDial::compteRendu, &dial, [&](const QString& t) { comptesRendus << t; });
    answerIdentity(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    dial.Nouveaudial();
    type(QStringLiteral("Mon salaire, bien sûr."));
    dial.Terminer();
    // After Terminer the last recruiter phrase is still shown; the next line checks that opening a
    // script clears it and the last answer.
    ASSERT_FALSE(enfant<QPlainTextEdit>(dial, "Memo1").toPlainText().isEmpty());
    dial.Ouvrir(path("autre.scp"));
    EXPECT_EQ(enfant<QPlainTextEdit>(dial, "Memo1").toPlainText(), QString());
    EXPECT_EQ(enfant<QPlainTextEdit>(dial, "Memo3").toPlainText(), QString());

    files.saveAnswers = {path("entretien.dia")};
    // The untitled transcript asks for a name; the report that follows starts with "Entretien
    // enregistré".
    dial.Sauver();
    ASSERT_FALSE(comptesRendus.isEmpty());
    EXPECT_TRUE(comptesRendus.last().startsWith(QStringLiteral("Entretien enregistré")));
    answerIdentity(QStringLiteral("Martin"), QStringLiteral("Zoé"));
    dial.Nouveaudial();
    // The start of the next interview reports an empty string, so the frame no longer shows the
    // earlier save.
    EXPECT_EQ(comptesRendus.last(), QString());  // the frame clears what no longer holds
    dial.Terminer();
}

// Entrée after the closing shows the summary; not once a new start was given up, which forgot its answers.
TEST_F(DialTest, EnterShowsTheSummaryOnlyOfAnInterviewWithAnswers) {
    writeScript("Recrut.scp");
    dial.FormShow();
    answerIdentity(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    dial.Nouveaudial();
    // Sixteen answers reach the closing, as in the whole-interview test.
    for (int i = 0; i < 16; ++i) type(QStringLiteral("Je suis motivé par ce poste"));
    ASSERT_EQ(dial.entretien().etat(), Entretien::Etat::Clos);
    files.saveAnswers = {path("entretien.dia")};
    dial.Sauver();
    // Escape cancels the identity dialog of the new start, which the test expects to have
    // forgotten the closed interview's answers.
    modals.people.push_back([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    dial.Nouveaudial();
    // Return with nothing typed: after a closed interview it would turn to the summary page, here
    // the notebook stays on page 0.
    type(QString());
    EXPECT_EQ(enfant<QStackedWidget>(dial, "Notebook1").currentIndex(), 0);
}

TEST_F(DialTest, CancelledIdentityStartsNothing) {
    writeScript("Recrut.scp");
    dial.FormShow();
    // Escape closes the identity dialog without OK.
    modals.people.push_back([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    dial.Nouveaudial();
    // The title without a candidate part shows the start was cancelled; the answer box stays
    // read-only and the transcript empty.
    EXPECT_EQ(dial.windowTitle(),
              QStringLiteral("recruteur : Directrice des ressources humaines (Recrut.scp)"));
    EXPECT_TRUE(enfant<QPlainTextEdit>(dial, "Memo2").isReadOnly());
    EXPECT_TRUE(transcript().isEmpty());
}

// Without an Introduction, a Dialogue question or a Conclusion the interview
// could never end: it does not start, and the message names what is missing.
TEST_F(DialTest, AScriptThatCannotCarryAnInterviewDoesNotStartOne) {
    struct Case {
        const char* what;
        LineList script;
        const char* missing;
    };
    // "Une question courte?" is exactly 20 characters and "Une question assez longue ?" is 27, so
    // only the second counts as a Dialogue question. When several parts are missing, the message
    // joins them with ", " and puts " ni " before the last.
    const Case cases[] = {
        {"no Conclusion",
         {"Recruteur", "0 - Bonjour.", "\\*", "0 - a/Une question assez longue ?", "\\*", "\\*"},
         "aucune conclusion"},
        {"no Introduction",
         {"Recruteur", "\\*", "0 - a/Une question assez longue ?", "\\*", "0 - Au revoir.", "\\*"},
         "aucune phrase d'introduction"},
        {"a Dialogue phrase of 20 characters is no question",
         {"Recruteur", "0 - Bonjour.", "\\*", "0 - a/Une question courte?", "\\*", "0 - Au revoir.", "\\*"},
         "aucune question de dialogue (de plus de 20 caractères)"},
        {"nothing but the markers",
         {"Recruteur", "\\*", "\\*", "\\*", "\\*", "\\*"},
         "aucune phrase d'introduction, aucune question de dialogue (de plus de 20 caractères) ni aucune "
         "conclusion"},
    };
    // Recrut.scp is rewritten and reloaded for each case; the run count is never reset, so 0 holds
    // across all cases.
    for (const auto& c : cases) {
        messages.informations.clear();
        writeScript("Recrut.scp", c.script);
        dial.FormShow();
        // guarded is expected true here and false in the tests where an error is recorded: a
        // missing part gives only an information message.
        EXPECT_TRUE(guarded(messages, &dial, [this] { dial.Nouveaudial(); })) << c.what;
        EXPECT_EQ(messages.informations(),
                  QStringList{QString::fromUtf8("Le script ne permet pas de commencer un entretien : il ne "
                                                "contient %1. Complétez-le avec Dialogue > Script.")
                                  .arg(QString::fromUtf8(c.missing))})
            << c.what;
        EXPECT_EQ(modals.runs, 0) << c.what << ": the identity dialog was asked";
        EXPECT_TRUE(enfant<QPlainTextEdit>(dial, "Memo2").isReadOnly()) << c.what;
        EXPECT_TRUE(transcript().isEmpty()) << c.what;
    }
    // No case raises an error; each is reported as information only.
    EXPECT_TRUE(messages.errors().isEmpty());
}

// A file that is not text leaves the script or transcript in memory as it was.
TEST_F(DialTest, AFileThatIsNotTextIsRefusedNamingTheFileAndItsLine) {
    writeScript("Recrut.scp");
    dial.FormShow();
    struct Case {
        QString name;
        std::string bytes;
        QString cause;
    };
    // The byte strings built with an explicit length keep their embedded nul bytes, which a plain
    // literal would end at. Each case names the line where reading failed.
    const Case cases[] = {
        {QStringLiteral("image.scp"), std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
         QString::fromUtf8(
             "Le fichier contient un caractère nul à la ligne 3 : ce n'est pas un fichier texte.")},
        {QStringLiteral("faux.scp"), "\xEF\xBB\xBFRecruteur\r\n0 - pr\xE9sentez-vous\r\n\\*\r\n",
         QString::fromUtf8(
             "Le fichier commence par la marque du codage UTF-8, mais sa ligne 2 n'est pas en UTF-8.")},
        {QStringLiteral("binaire.dia"), std::string("Jean\r\n\0", 7),
         QString::fromUtf8(
             "Le fichier contient un caractère nul à la ligne 2 : ce n'est pas un fichier texte.")},
    };
    for (const auto& c : cases) {
        messages.errors.clear();
        messages.details.clear();
        // Written as raw bytes, so no text conversion touches them.
        TextFile::writeBytesAtomic(QFile::encodeName(path(c.name)).toStdString(), c.bytes);
        EXPECT_FALSE(guarded(messages, &dial, [&] { dial.Ouvrir(path(c.name)); }));
        EXPECT_EQ(messages.errors(),
                  QStringList{QStringLiteral("Ne peut ouvrir le fichier %1.").arg(path(c.name))});
        EXPECT_EQ(messages.details, QStringList{c.cause});
        // After a refusal, the script, its name, the caption and the empty transcript are all as
        // they were before Ouvrir.
        EXPECT_EQ(dial.scriptText(), kScriptDial) << c.name.toStdString();
        EXPECT_EQ(dial.FichierScript, QStringLiteral("Recrut.scp"));
        EXPECT_EQ(enfant<QGroupBox>(dial, "GroupBox1").title(),
                  QStringLiteral("Directrice des ressources humaines"));
        EXPECT_TRUE(dial.FichierDialogue.isEmpty());
        EXPECT_TRUE(transcript().isEmpty());
    }
}

// A pipe named like the default script would have kept the window from
// appearing: it is refused at once.
TEST_F(DialTest, APipeNamedAsTheDefaultScriptIsRefusedWithoutWaiting) {
    // A named pipe in the current folder, under the name FormShow looks for.
    ASSERT_EQ(::mkfifo("Recrut.scp", 0644), 0);
    dial.FormShow();
    EXPECT_EQ(messages.errors(), QStringList{QStringLiteral("Ne peut ouvrir le fichier Recrut.scp.")});
    EXPECT_EQ(messages.details,
              QStringList{QString::fromUtf8("C'est un tube nommé, pas un fichier ordinaire.")});
    // The pipe is not loaded, so the window behaves as with no script: the caption is empty and F2
    // makes the offer.
    EXPECT_EQ(enfant<QGroupBox>(dial, "GroupBox1").title(), QString());
    messages.offerAnswers = {false};
    dial.Nouveaudial();
    EXPECT_EQ(messages.offers(), QStringList{kOffreScript});
}

TEST_F(DialTest, OpensTranscriptsAndScriptsByTheirExtension) {
    // A folder whose name contains a dot, to show that only the last part of the path decides the
    // file's type.
    QDir(dir.path()).mkpath("a.b");
    TextFile::writeLines(QFile::encodeName(path("a.b/entretien.Dia")).toStdString(),
                         {w("Zoé Martin"), "Bonjour"});
    writeScript("autre.SCP", {"Chef de projet", "\\*"});

    // The extension is matched whatever its case (.Dia here, .SCP below). An opened transcript
    // names the window with its first line and is not modified.
    dial.Ouvrir(path("a.b/entretien.Dia"));
    EXPECT_EQ(dial.windowTitle(), QString::fromUtf8("Zoé Martin"));
    EXPECT_EQ(transcript(), (QStringList{QString::fromUtf8("Zoé Martin"), QStringLiteral("Bonjour")}));
    EXPECT_FALSE(dial.transcriptModifie());
    EXPECT_EQ(dial.FichierDialogue, path("a.b/entretien.Dia"));

    dial.Ouvrir(path("autre.SCP"));
    EXPECT_EQ(enfant<QGroupBox>(dial, "GroupBox1").title(), QStringLiteral("Chef de projet"));
    EXPECT_EQ(dial.FichierScript, path("autre.SCP"));

    EXPECT_TRUE(messages.informations().isEmpty());
    // "sans-extension" has no dot in the file's own name: nothing opens, the transcript's name is
    // kept, and an information message explains.
    dial.Ouvrir(path("a.b/sans-extension"));  // the last "." is in the folder: nothing opens
    EXPECT_EQ(dial.FichierDialogue, path("a.b/entretien.Dia"));
    // What Vocarel opens is said instead.
    EXPECT_EQ(messages.informations(),
              QStringList{QString::fromUtf8(
                              "Vocarel n'ouvre que les transcriptions d'entretien (.dia) et les scripts "
                              "du recruteur (.scp) : %1 n'est ni l'un ni l'autre.")
                              .arg(path("a.b/sans-extension"))});

    // Ouvrir on a missing file throws, and the test fails if it returns. The exception text has no
    // final period, unlike the message box errors.
    try {
        dial.Ouvrir(path("absent.dia"));
        FAIL();
    } catch (const VocarelError& e) {
        EXPECT_EQ(toQString(e.what()), QStringLiteral("Ne peut ouvrir le fichier ") + path("absent.dia"));
    }
    EXPECT_EQ(dial.FichierDialogue, path("a.b/entretien.Dia"));
}

// The script's page, filled when it is shown, holds the script of then,
// and follows the script while it stays shown.
TEST_F(DialTest, TheScriptPageShowsTheScriptLoaded) {
    writeScript("premier.scp", {"Chef de projet", "\\*"});
    writeScript("second.scp", {w("Secrétaire médicale"), "0 - Bonjour.", "\\*"});
    dial.Ouvrir(path("premier.scp"));
    dial.Ouvrir(path("second.scp"));
    auto& page = enfant<QPlainTextEdit>(dial, "Memo5");
    // The script page is the parent of Memo5; showing it fills Memo5 with the script lines joined
    // by "\n".
    enfant<QStackedWidget>(dial, "Notebook1").setCurrentWidget(page.parentWidget());
    EXPECT_EQ(page.toPlainText(), QString::fromUtf8("Secrétaire médicale\n0 - Bonjour.\n\\*"));
    // Opening another script while the page is shown updates the page.
    dial.Ouvrir(path("premier.scp"));
    EXPECT_EQ(page.toPlainText(), QStringLiteral("Chef de projet\n\\*"));
}

TEST_F(DialTest, SavesOnlyModifiedTextsToTheirNames) {
    writeScript("Recrut.scp");
    dial.FormShow();
    // At start nothing is modified: nothing is asked, nothing is written.
    dial.Sauver();
    EXPECT_EQ(files.saveCalls, 0);
    EXPECT_TRUE(dial.FichierDialogue.isEmpty());

    // The interview is a new transcript: it gets a name of its own, asked
    // with its type alone, then keeps it.
    answerIdentity(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    dial.Nouveaudial();
    type(QStringLiteral("Une réponse"));
    files.saveAnswers.push_back(path("dupont.dia"));
    dial.Sauver();
    EXPECT_EQ(files.saveCalls, 1);
    EXPECT_EQ(files.filters.last(), QStringLiteral("Fichiers dialogue (*.dia)"));
    const LineList saved = TextFile::readLines(QFile::encodeName(path("dupont.dia")).toStdString());
    // Four lines: the name, the introduction, the answer and the reply, so the answer is at index
    // 2.
    EXPECT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[2], w("Une réponse"));
    EXPECT_FALSE(dial.transcriptModifie());
    type(QStringLiteral("Une autre réponse"));
    // The name is kept from the first save, so no box opens; two more lines (answer and reply)
    // make 6.
    dial.Sauver();
    EXPECT_EQ(files.saveCalls, 1);
    EXPECT_EQ(TextFile::readLines(QFile::encodeName(path("dupont.dia")).toStdString()).size(), 6u);
}

TEST_F(DialTest, SaveAsRules) {
    writeScript("Recrut.scp");
    dial.FormShow();
    // A ".scp" name: the script's name changes; nothing modified, Sauver asks
    // nothing and writes nothing.
    files.saveAnswers = {path("neuf.scp")};
    // The box is counted once, by SaveAs. The script, unmodified, is only renamed and no file is
    // written.
    dial.SaveAs();
    dial.Sauver();
    EXPECT_EQ(files.saveCalls, 1);
    EXPECT_EQ(dial.FichierScript, path("neuf.scp"));
    EXPECT_FALSE(QFile::exists(path("neuf.scp")));

    // A name without extension takes the type chosen in the box; a name of
    // neither kind is refused, and a message says why.
    struct Cas {
        const char* nom;
        const char* type;
        const char* dialogue;  // the names afterwards
        const char* script;
        bool refuse;
    };
    // Each row answers the save box with a name and a chosen type. Names carry over between rows,
    // so each row's expectations include the names left by the rows above. An extension of either
    // kind wins over the chosen type whatever its case (Martin.DIA). An empty type means the box's
    // first type, dialogue. "notes.txt" and "v1.2" carry an extension of neither kind, so they are
    // refused and change nothing.
    const Cas cas[] = {
        {"entretien-helene", "Fichiers dialogue (*.dia)", "entretien-helene.dia", "neuf.scp", false},
        {"recruteur", "Fichiers script (*.scp)", "entretien-helene.dia", "recruteur.scp", false},
        {"sans_type", "", "sans_type.dia", "recruteur.scp", false},  // the box opens on its first type
        {"Martin.DIA", "Fichiers script (*.scp)", "Martin.DIA", "recruteur.scp", false},
        {"notes.txt", "Fichiers dialogue (*.dia)", "Martin.DIA", "recruteur.scp", true},
        {"v1.2", "Fichiers dialogue (*.dia)", "Martin.DIA", "recruteur.scp", true},
    };
    for (const Cas& c : cas) {
        messages.informations.clear();
        files.saveAnswers = {path(c.nom)};
        files.typeAnswers = {QString::fromLatin1(c.type)};
        // SaveAs returns false only when it refuses the name.
        EXPECT_EQ(dial.SaveAs(), !c.refuse) << c.nom;
        EXPECT_EQ(dial.FichierDialogue, path(c.dialogue)) << c.nom;
        EXPECT_EQ(dial.FichierScript, path(c.script)) << c.nom;
        EXPECT_EQ(messages.informations(),
                  c.refuse
                      ? QStringList{QStringLiteral("Vocarel n'enregistre que les transcriptions d'entretien "
                                                   "(.dia) et les scripts du recruteur (.scp) : %1 n'est ni "
                                                   "l'un ni l'autre. Rien n'a été enregistré.")
                                        .arg(path(c.nom))}
                      : QStringList())
            << c.nom;
    }
}

// A careers adviser saves Hélène's interview, then starts the next candidate's:
// each new interview is a new, untitled transcript, starts with no earlier
// answer on screen, and no later save lands on Hélène's file.
TEST_F(DialTest, ASecondInterviewIsANewUntitledTranscript) {
    writeScript("Recrut.scp");
    dial.FormShow();
    QStringList comptesRendus;
    QObject::connect(&dial, &TDial::compteRendu, &dial, [&](const QString& t) { comptesRendus << t; });
    answerIdentity(QStringLiteral("Durand"), QString::fromUtf8("Hélène"));
    dial.Nouveaudial();
    type(QStringLiteral("Mon salaire actuel"));
    files.saveAnswers = {path("entretien-helene")};
    files.typeAnswers = {QStringLiteral("Fichiers dialogue (*.dia)")};
    // A bare name with the dialogue type is saved as entretien-helene.dia.
    dial.Sauver();
    const std::string helene = QFile::encodeName(path("entretien-helene.dia")).toStdString();
    const LineList sauve = TextFile::readLines(helene);
    EXPECT_EQ(sauve[0], w("Hélène Durand"));
    // The start of an interview clears what was said before it.
    EXPECT_EQ(
        comptesRendus,
        (QStringList{QString(),
                     QString::fromUtf8("Entretien enregistré dans %1").arg(path("entretien-helene.dia"))}));

    answerIdentity(QStringLiteral("Martin"), QStringLiteral("Paul"));
    dial.Nouveaudial();
    // Hélène's transcript was saved, so starting Paul's asks no question.
    EXPECT_TRUE(messages.questions.isEmpty());  // Hélène's was saved
    EXPECT_EQ(enfant<QPlainTextEdit>(dial, "Memo3").toPlainText(), QString())
        << "Hélène's answer is not shown to Paul";
    // The new interview has no name, so no later save can reach Hélène's file.
    EXPECT_TRUE(dial.FichierDialogue.isEmpty());
    type(QStringLiteral("Une autre réponse"));

    // F2 asks about an untitled transcript; Oui opens the save box, and a name
    // of neither kind stops the new interview with a message.
    const QString question = QString::fromUtf8("Enregistrer les modifications du récapitulatif ?");
    files.saveAnswers = {path("notes.txt")};
    messages.answers = {QMessageBox::Yes};
    dial.Nouveaudial();
    EXPECT_EQ(messages.questions, QStringList{question});
    // The refused name is explained once; no identity dialog is run (the count stays 2), and the
    // transcript stays modified.
    EXPECT_EQ(messages.informations().size(), 1);
    EXPECT_EQ(modals.runs, 2);
    EXPECT_TRUE(dial.transcriptModifie());
    EXPECT_FALSE(QFile::exists(path("notes.txt")));

    // A bare name gets ".dia", and then the next interview starts.
    files.saveAnswers = {path("entretien-paul")};
    messages.answers = {QMessageBox::Yes};
    answerIdentity(QStringLiteral("Petit"), QStringLiteral("Luc"));
    dial.Nouveaudial();
    EXPECT_EQ(messages.questions, (QStringList{question, question}));
    // Three save boxes in all: Hélène's, notes.txt and entretien-paul.
    EXPECT_EQ(files.saveCalls, 3);
    EXPECT_EQ(TextFile::readLines(QFile::encodeName(path("entretien-paul.dia")).toStdString())[0],
              "Paul Martin");
    // Hélène's file is byte for byte what was saved first.
    EXPECT_EQ(TextFile::readLines(helene), sauve);
    ASSERT_GE(comptesRendus.size(), 2);
    EXPECT_EQ(comptesRendus[comptesRendus.size() - 2],
              QString::fromUtf8("Entretien enregistré dans %1").arg(path("entretien-paul.dia")));
    EXPECT_EQ(comptesRendus.last(), QString());  // Luc's interview has started since
    EXPECT_EQ(transcript().value(0), QStringLiteral("Luc Petit"));
    EXPECT_TRUE(enfant<QPlainTextEdit>(dial, "Memo3").toPlainText().isEmpty());

    // A transcript opened from its file names it, the French way.
    dial.Ouvrir(path("entretien-helene.dia"));
    // A note typed on the transcript page modifies the opened transcript, so F2 asks again.
    enfant<QPlainTextEdit>(dial, "Memo4").appendPlainText(QStringLiteral("Note de la conseillère"));
    messages.answers = {QMessageBox::Cancel};
    dial.Nouveaudial();
    // With a named file, the question uses "d'" before a name starting with a vowel.
    EXPECT_EQ(messages.questions.last(),
              QStringLiteral("Enregistrer les modifications d'entretien-helene.dia ?"));
}

TEST_F(DialTest, AFailedWriteKeepsTheTextItsNameAndItsFlag) {
    writeScript("Recrut.scp");
    dial.FormShow();
    answerIdentity(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    dial.Nouveaudial();
    // A folder named like the transcript, so creating the file there fails.
    QDir(dir.path()).mkdir("dossier.dia");
    files.saveAnswers.push_back(path("dossier.dia"));
    EXPECT_FALSE(guarded(messages, &dial, [this] { dial.Sauver(); }));
    ASSERT_EQ(messages.errors().size(), 1);
    EXPECT_EQ(messages.errors()[0], QStringLiteral("Ne peut créer le fichier %1.").arg(path("dossier.dia")));
    EXPECT_TRUE(dial.transcriptModifie());
    // The failed write keeps the modified flag but leaves the chosen name in place.
    EXPECT_EQ(dial.FichierDialogue, path("dossier.dia"));
}

TEST_F(DialTest, TheEditorReplacesTheScriptOnlyWhenItSaysSo) {
    writeScript("Recrut.scp");
    dial.FormShow();
    bool ok = false;
    // The editor always changes the first line, but the window takes the change only when it
    // returns true.
    editeur = [&ok](LineList& script) {
        script[0] = "Nouveau recruteur";
        return ok;
    };
    dial.Script();
    // On false the window keeps its script and stays unmodified.
    EXPECT_EQ(dial.scriptText(), kScriptDial);
    EXPECT_FALSE(dial.scriptModifie());
    ok = true;
    dial.Script();
    EXPECT_EQ(dial.scriptText()[0], "Nouveau recruteur");
    EXPECT_TRUE(dial.scriptModifie());
    // The recruiter box keeps its caption until a file is opened.
    EXPECT_EQ(enfant<QGroupBox>(dial, "GroupBox1").title(),
              QStringLiteral("Directrice des ressources humaines"));
    // The script has a name, so Sauver writes it to Recrut.scp without a box; the transcript is
    // not modified and asks nothing.
    dial.Sauver();  // the transcript, not modified, is not asked for
    EXPECT_EQ(files.saveCalls, 0);
    EXPECT_EQ(TextFile::readLines("Recrut.scp")[0], "Nouveau recruteur");

    // The script is saved, so NouveauScp clears it without a question.
    dial.NouveauScp();
    EXPECT_TRUE(dial.scriptText().empty());
    EXPECT_FALSE(dial.scriptModifie());
}

TEST_F(DialTest, TypedTextKeepsItsNoBreakSpacesAndRefusesComposedCharacters) {
    writeScript("Recrut.scp");
    dial.FormShow();
    answerIdentity(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    dial.Nouveaudial();
    QList<char32_t> refused;
    QObject::connect(&dial, &TDial::refusedCharacter, &dial, [&](char32_t c) { refused << c; });
    // A committed text sent the way an input method delivers it, rather than by key events.
    QInputMethodEvent composed(QString(), {});
    composed.setCommitString(QString::fromUtf8("ő"));
    QApplication::sendEvent(&enfant<QPlainTextEdit>(dial, "Memo2"), &composed);
    type(QString::fromUtf8("Le salaire\u00A0? Bien sûr\u00A0!"));
    // U+0151 is refused and reported once through refusedCharacter, while the typed no-break
    // spaces are kept.
    EXPECT_EQ(refused, QList<char32_t>{0x151});
    ASSERT_GE(dial.transcript().size(), 3u);
    // Index 2 is the first answer, after the name and the introduction, stored in CP1252 with its
    // no-break spaces.
    EXPECT_EQ(dial.transcript()[2], w("Le salaire\u00A0? Bien sûr\u00A0!"));

    // Typed into the transcript page, saved, read back.
    dial.Recap();
    // The cursor at the end makes the typed text join the last line, the recruiter's reply, with
    // no newline between them.
    enfant<QPlainTextEdit>(dial, "Memo4").moveCursor(QTextCursor::End);
    typeText(&enfant<QPlainTextEdit>(dial, "Memo4"), QString::fromUtf8("\u00AB\u00A0fin\u00A0\u00BB"));
    files.saveAnswers.push_back(path("e.dia"));
    dial.Sauver();
    const LineList saved = TextFile::readLines(QFile::encodeName(path("e.dia")).toStdString());
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back(), w("Quel salaire souhaitez-vous obtenir ?\u00AB\u00A0fin\u00A0\u00BB"));
}

TEST_F(DialTest, ANewScriptAsksBeforeThrowingTheModifiedOneAway) {
    writeScript("Recrut.scp");
    dial.FormShow();
    editeur = [](LineList& script) {
        script[0] = "Nouveau recruteur";
        return true;
    };
    const QString question = QStringLiteral("Enregistrer les modifications de Recrut.scp ?");

    // The script is not modified, so it is cleared without a question; writing and opening
    // Recrut.scp again loads it for the steps below.
    dial.NouveauScp();  // not modified: nothing is asked
    EXPECT_TRUE(messages.questions.isEmpty());
    writeScript("Recrut.scp");
    dial.Ouvrir(QStringLiteral("Recrut.scp"));

    dial.Script();
    // Annuler keeps the edited script and its modified flag.
    messages.answers = {QMessageBox::Cancel};
    dial.NouveauScp();
    EXPECT_EQ(messages.questions, QStringList{question});
    EXPECT_EQ(dial.scriptText()[0], "Nouveau recruteur");
    EXPECT_TRUE(dial.scriptModifie());

    // Non throws the edit away without writing: the file still holds kScriptDial.
    messages.answers = {QMessageBox::No};
    dial.NouveauScp();
    EXPECT_TRUE(dial.scriptText().empty());
    EXPECT_EQ(TextFile::readLines("Recrut.scp"), kScriptDial);

    dial.Ouvrir(QStringLiteral("Recrut.scp"));
    dial.Script();
    // Oui writes the edit to the script's own name without a save box, and the three answers
    // account for the three questions.
    messages.answers = {QMessageBox::Yes};
    dial.NouveauScp();
    EXPECT_TRUE(dial.scriptText().empty());
    EXPECT_FALSE(dial.scriptModifie());
    EXPECT_EQ(TextFile::readLines("Recrut.scp")[0], "Nouveau recruteur");
    EXPECT_EQ(messages.questions.size(), 3);
    EXPECT_EQ(files.saveCalls, 0);
}

TEST_F(DialTest, ANewInterviewAsksBeforeReplacingTheModifiedTranscript) {
    writeScript("Recrut.scp");
    dial.FormShow();
    answerIdentity(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    dial.Nouveaudial();
    type(QStringLiteral("Une réponse"));
    const QStringList first = transcript();

    // Annuler: the identity dialog is not even shown.
    messages.answers = {QMessageBox::Cancel};
    dial.Nouveaudial();
    EXPECT_EQ(modals.runs, 1);
    EXPECT_EQ(messages.questions,
              QStringList{QString::fromUtf8("Enregistrer les modifications du récapitulatif ?")});
    EXPECT_EQ(transcript(), first);

    // Oui with the save dialog cancelled: nothing was saved, nothing goes on.
    files.saveAnswers.push_back(std::nullopt);
    messages.answers = {QMessageBox::Yes};
    dial.Nouveaudial();
    EXPECT_EQ(files.saveCalls, 1);
    EXPECT_EQ(modals.runs, 1);
    EXPECT_EQ(transcript(), first);

    // Oui on a name that cannot be written: the error stops it.
    QDir(dir.path()).mkdir("dossier.dia");
    files.saveAnswers.push_back(path("dossier.dia"));
    messages.answers = {QMessageBox::Yes};
    // The error from writing into a folder escapes Nouveaudial, so no identity dialog runs and the
    // transcript stays modified.
    EXPECT_FALSE(guarded(messages, &dial, [this] { dial.Nouveaudial(); }));
    EXPECT_EQ(messages.errors(),
              QStringList{QStringLiteral("Ne peut créer le fichier %1.").arg(path("dossier.dia"))});
    EXPECT_EQ(modals.runs, 1);
    EXPECT_TRUE(dial.transcriptModifie());

    // Oui with a good name: written, then the new interview starts.
    dial.FichierDialogue.clear();
    files.saveAnswers.push_back(path("premier.dia"));
    messages.answers = {QMessageBox::Yes};
    answerIdentity(QStringLiteral("Martin"), QStringLiteral("Anne"));
    dial.Nouveaudial();
    EXPECT_EQ(modals.runs, 2);
    const LineList saved = TextFile::readLines(QFile::encodeName(path("premier.dia")).toStdString());
    QStringList savedText;
    for (const auto& line : saved) savedText << toQString(line);
    // The saved file is exactly the transcript as it was before the refused starts.
    EXPECT_EQ(savedText, first);
    EXPECT_EQ(transcript().value(0), QStringLiteral("Anne Martin"));

    // Non: the transcript is replaced without being written.
    messages.answers = {QMessageBox::No};
    answerIdentity(QStringLiteral("Petit"), QStringLiteral("Luc"));
    dial.Nouveaudial();
    EXPECT_EQ(messages.questions.last(),
              QString::fromUtf8("Enregistrer les modifications du récapitulatif ?"));
    EXPECT_EQ(transcript().value(0), QStringLiteral("Luc Petit"));
    EXPECT_EQ(TextFile::readLines(QFile::encodeName(path("premier.dia")).toStdString()), saved);
}

}  // namespace
