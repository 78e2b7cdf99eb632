#pragma once

// The whole program, built with doubles, started in a temporary folder with
// a temporary configuration folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "app/application.h"
#include "app/greffondirect.h"
#include "app/mainform.h"
#include "interview/dial.h"
#include "interview/muted.h"
#include "interview/nouveau.h"
#include "shell/cp1252edit.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "speech/fake_synthese.h"
#include "text/linelist.h"
#include "text/textfile.h"
#include "utilities/clock_fakes.h"

// A recruiter with one keyword, an opening and a closing phrase.
inline const LineList kScriptSimple{
    "Recruteur", "0 - Bonjour [TITRE].",    "\\*", "0 - salaire/Quel salaire souhaitez-vous ?",
    "\\*",       "0 - Au revoir et merci.", "\\*", "\\*",
    "\\*"};

class ProgrammeTest : public ::testing::Test {
protected:
    void TearDown() override {
        stop();
        expectNoWindowLeftOpen();
    }

    // The script the program starts on, written before start().
    static void ecritScript(const LineList& script) { TextFile::writeLines("Recrut.scp", script); }
    void start() {
        app = std::make_unique<Application>(
            Services{messages, files, modals, help, hasard, clock, clockSetter, *moteur, historique, *greffon,
                     dir.filePath(QStringLiteral("dictionnaire-personnel.txt")), lexique});
        app->MainForm->show();
        app->MainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app->MainForm.get()));
        // The pointer, where an earlier test left it, rests on no hint.
        QTest::mouseMove(app->MainForm->statusBar(), QPoint(1, 1));
    }
    void stop() {
        if (app) app->MainForm->close();
        app.reset();
    }
    // The next run of the program, with an engine of its own.
    void restart() {
        stop();
        moteur = std::make_unique<FakeSynthese>();
        start();
    }

    FakeSynthese& synthese() { return *moteur; }
    QAction* action(const char* name) { return &enfant<QAction>(app->MainForm, name); }
    // The frame's own tool bar: the editor has tool buttons of the same names.
    QToolButton* tool(const char* name) {
        return &enfant<QToolButton>(enfant<QToolBar>(app->MainForm, "SpeedPanel"), name);
    }

    // Starts an interview through the identity dialog; an empty title keeps the dialog's.
    void commence(const QString& nom = QStringLiteral("Dupont"), const QString& titre = {}) {
        modals.people.push_back([nom, titre](QDialog& d) {
            auto& n = static_cast<TNouveau&>(d);
            enfant<QLineEdit>(n, "Edit1").setText(nom);
            if (!titre.isEmpty()) enfant<QComboBox>(n, "ComboBox1").setEditText(titre);
            QTest::mouseClick(&enfant<QPushButton>(n, "Button2"), Qt::LeftButton);
        });
        action("Commencerdialogue1")->trigger();
    }
    void repond(const QString& reponse) {
        typeText(&enfant<QPlainTextEdit>(app->Dial, "Memo2"), reponse);
        QTest::keyClick(&enfant<QPlainTextEdit>(app->Dial, "Memo2"), Qt::Key_Return);
    }
    // An interview of the same answer given answers times.
    void interview(const QString& nom, int answers) {
        commence(nom);
        for (int i = 0; i < answers; ++i) repond(QStringLiteral("Une réponse assez longue et motivée"));
    }

    ScopedCurrentFolder dir;
    ScopedSettingsFolder settings;
    QString historique = dir.filePath(QStringLiteral("historique.sqlite"));
    FakeMessages messages;
    FakeFileDialogs files;
    FakeModalRunner modals;
    FakeHelp help;
    HasardZero hasard;
    FakeClockReader clock{ClockTime{2026, 12, 15, 14, 5, 9}};
    RecordingClockSetter clockSetter;
    std::unique_ptr<FakeSynthese> moteur = std::make_unique<FakeSynthese>();
    GreffonDirect direct;
    Greffon* greffon = &direct;  // what is loaded on first use: linked in, unless a test gives its own
    ChargementLexique::Chargeur lexique;  // none: the system's dictionary
    std::unique_ptr<Application> app;
};
