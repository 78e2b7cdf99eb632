// A script written from "Fichier > Nouveau" through the real windows, as an
// adviser drives them: every tab typed on, checked, kept, saved under its own
// name and opened again; the script opened before it is never written over.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/programme.h"
#include "editor/editscp.h"
#include "editor/verificateurwindow.h"
#include "interview/script.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "text/cp1252.h"
#include "text/textfile.h"

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
std::string W(const char* utf8) { return Cp1252::fromUtf8(utf8); }

void Clic(QAbstractButton* bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }

void Tape(QWidget* boite, const char* texte) {
    boite->setFocus();
    typeText(boite, Q(texte));
}

void Onglet(TEditScp& editeur, int page) {
    QTabBar* barre = enfant<QTabWidget>(editeur, "PageControl1").tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
    ASSERT_EQ(enfant<QTabWidget>(editeur, "PageControl1").currentIndex(), page);
}

QStringList Items(const QListWidget& liste) {
    QStringList items;
    for (int i = 0; i < liste.count(); ++i) items << liste.item(i)->text();
    return items;
}

LineList W(std::initializer_list<const char*> lignes) {
    LineList script;
    for (const char* l : lignes) script.push_back(Cp1252::fromUtf8(l));
    return script;
}

// The adviser's script, with three questions.
const LineList kAideSoignante = W({
    "Infirmier chef",
    "0 - Bonjour [TITRE] [NOM].",
    "\\*",
    "0 - soins/Parlez-moi des soins que vous avez donnés en stage.",
    "1 - equipe/Comment travaillez-vous en équipe de nuit ?",
    "2 - patient/Que faites-vous face à un patient agité ?",
    "\\*",
    "0 - Merci, nous vous rappellerons.",
    "\\*",
    "0 - calme",
    "\\*",
    "0 - stress",
    "\\*",
});

class NouveauScriptTest : public ProgrammeTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ecritScript(kScriptSimple);
        TextFile::writeLines(nom(ancien), kAideSoignante);
        start();
        ouvre(ancien);
    }

    static std::string nom(const QString& fichier) { return QFile::encodeName(fichier).toStdString(); }
    void ouvre(const QString& fichier) {
        files.openAnswers.push_back(fichier);
        action("OpenItem")->trigger();
    }
    // One opening of the editor from the frame, the person's steps given.
    void edite(const std::function<void(TEditScp&)>& personne) {
        modals.people.push_back([personne](QDialog& d) { personne(static_cast<TEditScp&>(d)); });
        action("Script1")->trigger();
        EXPECT_TRUE(modals.people.empty());
    }

    const QString ancien = dir.filePath(QStringLiteral("aide-soignante.scp"));
    const QString neuf = dir.filePath(QStringLiteral("accueil.scp"));
};

// Every tab typed on the way a person does it: the first entry typed on an
// empty page before any "+", the next ones after "+", words typed then
// "Ajouter", a last word left in its box.
void EcritLeScript(TEditScp& e) {
    Tape(&enfant<QLineEdit>(e, "Edit7"), "Secrétaire d'accueil");
    Tape(&enfant<QPlainTextEdit>(e, "Memo1"), "Bonjour [TITRE] [NOM], asseyez-vous.");
    Clic(&enfant<QToolButton>(e, "SpeedButton10"));
    Tape(&enfant<QPlainTextEdit>(e, "Memo1"), "Merci d'être venu, [TITRE].");

    Onglet(e, 1);
    Tape(&enfant<QLineEdit>(e, "Edit1"), "accueil");
    Tape(&enfant<QPlainTextEdit>(e, "Memo2"), "Comment accueillez-vous un visiteur pressé ?");
    Tape(&enfant<QLineEdit>(e, "Edit10"), "une situation vécue");
    Clic(&enfant<QToolButton>(e, "SpeedButton9"));
    Tape(&enfant<QLineEdit>(e, "Edit1"), "standard");
    Tape(&enfant<QLineEdit>(e, "Edit2"), "telephone");
    Tape(&enfant<QPlainTextEdit>(e, "Memo2"), "Combien d'appels avez-vous traités par jour ?");
    Clic(&enfant<QToolButton>(e, "SpeedButton9"));
    Tape(&enfant<QPlainTextEdit>(e, "Memo2"), "Quand pourriez-vous commencer chez nous ?");

    Onglet(e, 2);
    Tape(&enfant<QPlainTextEdit>(e, "Memo3"), "Merci, nous vous écrirons.");
    Onglet(e, 3);
    Tape(&enfant<QLineEdit>(e, "Edit6"), "souriant");
    Clic(&enfant<QPushButton>(e, "Button3"));
    Tape(&enfant<QLineEdit>(e, "Edit6"), "organisé");
    Clic(&enfant<QPushButton>(e, "Button3"));
    Onglet(e, 4);
    Tape(&enfant<QLineEdit>(e, "Edit8"), "retard");
}

const ScriptEdition kAttendu = [] {
    ScriptEdition s;
    s.Qualite = W("Secrétaire d'accueil");
    s.Debuts = {W("Bonjour [TITRE] [NOM], asseyez-vous."), W("Merci d'être venu, [TITRE].")};
    s.Corps = {W("accueil/Comment accueillez-vous un visiteur pressé ?"),
               W("standard,telephone/Combien d'appels avez-vous traités par jour ?"),
               W("/Quand pourriez-vous commencer chez nous ?")};
    s.Fins = {W("Merci, nous vous écrirons.")};
    s.Positifs = {W("organisé"), W("souriant")};
    s.Negatifs = {W("retard")};
    s.Conseils = {{W("une situation vécue"), ""}, {}, {}};
    return s;
}();

TEST_F(NouveauScriptTest, ANewScriptKeepsEveryEntryIsSavedUnderItsOwnNameAndReadsBack) {
    action("Nouveau1")->trigger();
    edite([this](TEditScp& e) {
        // The editor shows the new script it holds, not the one opened before.
        EXPECT_EQ(enfant<QLineEdit>(e, "Edit7").text(), Q(""));
        EXPECT_EQ(enfant<QPlainTextEdit>(e, "Memo1").toPlainText(), Q(""));
        EXPECT_EQ(enfant<QLabel>(e, "Label14").text(), Q("1"));
        EXPECT_EQ(enfant<QListWidget>(e, "ListBox1").count(), 0);
        Onglet(e, 1);
        EXPECT_EQ(enfant<QPlainTextEdit>(e, "Memo2").toPlainText(), Q(""));
        EXPECT_EQ(enfant<QLineEdit>(e, "Edit1").text(), Q(""));
        Onglet(e, 0);

        EcritLeScript(e);
        Clic(&enfant<QPushButton>(e, "Button7"));  // Vérifier
        QStringList constats;
        for (const Constat& c : enfant<TVerification>(e, "Verification").constats())
            constats << QString::fromStdString(Cp1252::toUtf8(c.message));
        for (const char* perdu : {"Entrée sans question", "Section Dialogue sans", "Section Conclusion sans",
                                  "Section Positif sans", "Section Négatif sans"})
            EXPECT_FALSE(constats.join(u'\n').contains(Q(perdu))) << constats.join(u'\n').toStdString();
        EXPECT_EQ(Items(enfant<QListWidget>(e, "ListBox1")), QStringList({Q("organisé"), Q("souriant")}));
        Clic(&enfant<QPushButton>(e, "Button1"));  // OK
    });
    const LineList ecrit = EcritScript(kAttendu);
    EXPECT_EQ(app->Dial->scriptText(), ecrit);

    // Enregistrer asks a name for the new script: the one opened before is not its file.
    files.saveAnswers.push_back(neuf);
    action("SaveItem")->trigger();
    EXPECT_EQ(TextFile::readLines(nom(neuf)), ecrit);
    EXPECT_EQ(TextFile::readLines(nom(ancien)), kAideSoignante);

    // Opened again, the editor shows what was written.
    action("Nouveau1")->trigger();
    ouvre(neuf);
    edite([](TEditScp& e) {
        EXPECT_EQ(enfant<QLineEdit>(e, "Edit7").text(), Q("Secrétaire d'accueil"));
        EXPECT_EQ(enfant<QPlainTextEdit>(e, "Memo1").toPlainText(),
                  Q("Bonjour [TITRE] [NOM], asseyez-vous."));
        Onglet(e, 1);
        EXPECT_EQ(enfant<QPlainTextEdit>(e, "Memo2").toPlainText(),
                  Q("Comment accueillez-vous un visiteur pressé ?"));
        EXPECT_EQ(enfant<QLineEdit>(e, "Edit1").text(), Q("accueil"));
        EXPECT_EQ(enfant<QLineEdit>(e, "Edit10").text(), Q("une situation vécue"));
        Onglet(e, 4);
        EXPECT_EQ(Items(enfant<QListWidget>(e, "ListBox2")), QStringList({Q("retard")}));
        Clic(&enfant<QPushButton>(e, "Button1"));
    });
    EXPECT_EQ(app->Dial->scriptText(), ecrit);
    EXPECT_FALSE(app->Dial->scriptModifie());
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'\n').toStdString();
}

TEST_F(NouveauScriptTest, ANewScriptIsNeverSavedOverTheFileOpenedBefore) {
    // The old script read in the editor, then a new one: the editor shows it empty.
    edite([](TEditScp& e) { Clic(&enfant<QPushButton>(e, "Button2")); });
    action("Nouveau1")->trigger();
    edite([](TEditScp& e) {
        EXPECT_EQ(enfant<QLineEdit>(e, "Edit7").text(), Q(""));
        EXPECT_EQ(enfant<QPlainTextEdit>(e, "Memo1").toPlainText(), Q(""));
        Onglet(e, 1);
        EXPECT_EQ(enfant<QPlainTextEdit>(e, "Memo2").toPlainText(), Q(""));
        EXPECT_EQ(enfant<QLineEdit>(e, "Edit1").text(), Q(""));
        Onglet(e, 3);
        EXPECT_EQ(enfant<QListWidget>(e, "ListBox1").count(), 0);
        Clic(&enfant<QPushButton>(e, "Button1"));
    });
    // Enregistrer asks for a name, cancelled: nothing is written anywhere.
    files.saveAnswers.push_back(std::nullopt);
    action("SaveItem")->trigger();
    EXPECT_EQ(TextFile::readLines(nom(ancien)), kAideSoignante);
    // Left untouched, the new script holds nothing to keep: no question.
    ouvre(dir.filePath(QStringLiteral("Recrut.scp")));
    EXPECT_TRUE(messages.questions.isEmpty()) << messages.questions.join(u'\n').toStdString();

    // Typed into, it is asked about as a new script, not as the old file.
    action("Nouveau1")->trigger();
    edite([](TEditScp& e) {
        Tape(&enfant<QPlainTextEdit>(e, "Memo1"), "Bonjour.");
        Clic(&enfant<QPushButton>(e, "Button1"));
    });
    messages.answers.push_back(QMessageBox::Yes);
    files.saveAnswers.push_back(std::nullopt);
    ouvre(ancien);
    EXPECT_EQ(messages.questions, QStringList({Q("Enregistrer le nouveau script ?")}));
    EXPECT_EQ(TextFile::readLines(nom(ancien)), kAideSoignante);
    EXPECT_EQ(LitScriptEdition(app->Dial->scriptText()).Debuts, LineList({"Bonjour."}));
    EXPECT_TRUE(app->Dial->FichierScript.isEmpty());
}

}  // namespace
