#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include "app/application.h"
#include "app/mainform.h"
#include "help/helpfile.h"
#include "interview/analysewindow.h"
#include "interview/bilanwindow.h"
#include "interview/dial.h"
#include "interview/nouveau.h"
#include "shell/cp1252edit.h"
#include "shell/fakes.h"
#include "speech/fake_synthese.h"
#include "text/textfile.h"
#include "utilities/clock_fakes.h"

namespace {

class HasardZero : public Hasard {
public:
    int Tirage(int) override { return 0; }
};

const LineList kScript{"Recruteur", "0 - Bonjour [TITRE].",
                       "\\*",       "0 - salaire/Quel salaire souhaitez-vous ?",
                       "\\*",       "0 - Au revoir et merci.",
                       "\\*",       "0 - motiv",
                       "\\*",       "0 - paresse",
                       "\\*"};

// The whole program, built with doubles, in a temporary folder.
class FeedbackAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        TextFile::writeLines("Recrut.scp", kScript);
        app = std::make_unique<Application>(
            Services{messages, files, modals, help, hasard, clock, clockSetter, synthese});
        app->MainForm->show();
        app->MainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app->MainForm.get()));
    }
    void TearDown() override {
        app->MainForm->close();
        app.reset();
        expectNoWindowLeftOpen();
    }
    QAction* action(const char* name) { return app->MainForm->findChild<QAction*>(name); }
    void interview(int answers) {
        modals.people.push_back([](QDialog& d) {
            static_cast<TNouveau&>(d).Edit1->setText(QStringLiteral("Dupont"));
            QTest::mouseClick(static_cast<TNouveau&>(d).Button2, Qt::LeftButton);
        });
        action("Commencerdialogue1")->trigger();
        for (int i = 0; i < answers; ++i) {
            typeText(app->Dial->Memo2, QString::fromUtf8("Une réponse assez longue et motivée"));
            QTest::keyClick(app->Dial->Memo2, Qt::Key_Return);
        }
    }
    int inscrits() const {
        int n = 0;
        for (const auto& entree : app->MainForm->palmares.Entrees) n += entree.Candidat.empty() ? 0 : 1;
        return n;
    }

    ScopedCurrentFolder dir;
    FakeMessages messages;
    FakeFileDialogs files;
    FakeModalRunner modals;
    FakeHelp help;
    HasardZero hasard;
    FakeClockReader clock{ClockTime{2026, 12, 15, 14, 5, 9}};
    RecordingClockSetter clockSetter;
    FakeSynthese synthese;
    std::unique_ptr<Application> app;
};

TEST_F(FeedbackAppTest, NewMenuEntries) {
    struct Row {
        const char* menu;
        const char* name;
        const char* caption;
        const char* status;
    };
    const Row rows[] = {
        {"FileMenu", "Exporterbilan1", "E&xporter le bilan...",
         "Exporter le bilan de l'entretien (page web ou PDF)"},
        {"FileMenu", "Imprimerbilan1", "&Imprimer le bilan...", "Imprimer le bilan de l'entretien"},
        {"Section1", "Analyse1", "&Analyse", "Analyse des réponses"},
    };
    for (const Row& r : rows) {
        QAction* a = action(r.name);
        ASSERT_TRUE(a) << r.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(r.caption));
        EXPECT_EQ(a->statusTip(), QString::fromUtf8(r.status));
        EXPECT_TRUE(app->MainForm->findChild<QMenu*>(r.menu)->actions().contains(a)) << r.name;
    }
    interview(2);
    action("Analyse1")->trigger();
    EXPECT_EQ(app->Dial->Notebook1->currentWidget(), app->Dial->PageAnalyse);
    EXPECT_EQ(app->Dial->PageAnalyse->Modele->rowCount(), 2);

    // F1 on the page asks for its topic, which the shipped help file has.
    app->Dial->PageAnalyse->TableAnalyse->setFocus();
    QTest::keyClick(app->Dial->PageAnalyse->TableAnalyse, Qt::Key_F1);
    EXPECT_EQ(help.calls, QStringList{QStringLiteral("context:%1").arg(kContexteAnalyse)});
    const HelpFile shipped = loadHelpFile(VOCAREL_SOURCE_DATA "/Vocarel.hlp");
    ASSERT_NE(shipped.byContext(kContexteAnalyse), nullptr);
    EXPECT_EQ(shipped.byContext(kContexteAnalyse)->Id, "bilan");
}

TEST_F(FeedbackAppTest, InscrireAuPalmaresAfterTheClosingEntersTheTableOnce) {
    interview(16);
    ASSERT_EQ(app->Dial->Notebook1->currentWidget(), app->Dial->PageBilan);
    EXPECT_EQ(inscrits(), 0);
    QTest::mouseClick(app->Dial->PageBilan->BoutonPalmares, Qt::LeftButton);
    EXPECT_EQ(inscrits(), 1);
    EXPECT_EQ(app->MainForm->palmares.Rang(1).Candidat, "Dupont ");
    EXPECT_EQ(app->MainForm->palmares.Rang(1).Points, std::to_string(app->Dial->entretien().Score));
    EXPECT_TRUE(app->Dial->PageBilan->BoutonPalmares->isHidden());
    action("Terminerdialogue1")->trigger();
    EXPECT_EQ(inscrits(), 1);
    EXPECT_TRUE(messages.errors.isEmpty());
}

}  // namespace
