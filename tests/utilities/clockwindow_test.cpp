/*
 * Exercises the THorloge window under Paris time with fakes for messages, clock reading and clock
 * setting. While the display runs, a one-second timer rereads the clock into the time and date
 * labels. The first Button2 click freezes the display for adjusting. The second reads the shown
 * text back, turns it from local time into UTC and hands it to the setter, whose answer comes at
 * once or later. Radio buttons choose the field the spin button steps, and tests call Timer1Timer
 * directly instead of waiting for the timer.
 */
#include "utilities/clockwindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "clock_fakes.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "text/cp1252.h"
#include "utilities/spinbutton.h"

namespace {

// The window under Paris time, with a clock that stands still unless the
// test moves it.
class HorlogeTest : public ::testing::Test {
protected:
    void SetUp() override { window.show(); }
    void TearDown() override {
        window.close();
        expectNoWindowLeftOpen();
    }

    QString time() const { return label("Label1")->text(); }
    QString date() const { return label("Label2")->text(); }
    QLabel* label(const char* name) const { return &enfant<QLabel>(window, QString::fromLatin1(name)); }
    QTimer* timer() const { return &enfant<QTimer>(window, QStringLiteral("Timer1")); }
    SpinButton* spin() const { return &enfant<SpinButton>(window, QStringLiteral("SpinButton1")); }
    QPushButton* button(const char* name) const {
        return &enfant<QPushButton>(window, QString::fromLatin1(name));
    }
    // Clicks each radio button with the given text. In these tests "Hr", "Mn", "Jo", "Mo" and "An"
    // choose the hour, minute, day, month and year.
    void choose(const char* item) {
        for (auto* radio : window.findChildren<QRadioButton*>())
            if (radio->text() == QLatin1String(item)) radio->click();
    }
    // The upper quarter of the spin button, centred across, is taken as its up arrow and the lower
    // quarter as its down arrow.
    void clickArrow(bool up) {
        const QPoint at(spin()->width() / 2, up ? spin()->height() / 4 : spin()->height() * 3 / 4);
        QTest::mouseClick(spin(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Members are built in order and destroyed in reverse. The zone is set before the window
    // exists and restored only after the window is gone, and the fakes exist before the window
    // that receives them.
    ScopedTimeZone paris{"Europe/Paris"};
    FakeMessages messages;
    FakeClockReader clock{{2024, 7, 14, 9, 59, 30}};
    RecordingClockSetter setter;
    THorloge window{messages, clock, setter};
};

TEST_F(HorlogeTest, OpensRunningWithTheTimeShownAtOnceAndNoFieldChosen) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Horloge"));
    EXPECT_EQ(time(), QStringLiteral("09:59:30"));
    EXPECT_EQ(date(), QStringLiteral("14/07/2024"));
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 1000);
    // reglage stays false while the display runs.
    EXPECT_FALSE(window.reglage());
    EXPECT_EQ(window.focusWidget(), button("Button1"));
    for (auto* radio : window.findChildren<QRadioButton*>()) EXPECT_FALSE(radio->isChecked());

    // With no radio checked, neither label changes.
    clickArrow(true);  // no field chosen: nothing happens
    EXPECT_EQ(time(), QStringLiteral("09:59:30"));
    EXPECT_EQ(date(), QStringLiteral("14/07/2024"));

    // Timer1Timer rereads the fake clock, so passing midnight changes both labels at once.
    clock.time = {2024, 7, 15, 0, 0, 1};
    window.Timer1Timer();
    EXPECT_EQ(time(), QStringLiteral("00:00:01"));
    EXPECT_EQ(date(), QStringLiteral("15/07/2024"));
}

TEST_F(HorlogeTest, AdjustingStepsTheChosenFieldByArrowsAndKeys) {
    // Each step changes only the chosen field. 09:59:30 up an hour is 10:59:30, minutes stop at
    // 59, 14 July down a day is 13 July, and up a year gives 13/07/2025. Nothing reaches the
    // setter while adjusting.
    choose("Hr");
    clickArrow(true);
    EXPECT_EQ(time(), QStringLiteral("10:59:30"));
    choose("Mn");
    clickArrow(true);
    clickArrow(true);  // held at 59, no carry into the hour
    EXPECT_EQ(time(), QStringLiteral("10:59:30"));
    choose("Jo");
    spin()->setFocus();
    QTest::keyClick(spin(), Qt::Key_Down);
    EXPECT_EQ(date(), QStringLiteral("13/07/2024"));
    choose("An");
    QTest::keyClick(spin(), Qt::Key_Up);
    EXPECT_EQ(date(), QStringLiteral("13/07/2025"));
    EXPECT_TRUE(setter.calls.empty());

    // While the display runs, the next tick undoes the adjustment.
    window.Timer1Timer();
    // The clock still says 09:59:30 on 14 July, so the tick overwrites both adjustments.
    EXPECT_EQ(time(), QStringLiteral("09:59:30"));
    EXPECT_EQ(date(), QStringLiteral("14/07/2024"));
}

TEST_F(HorlogeTest, SetFreezesThenWritesTheShownValuesAsUtc) {
    // The first click freezes the display: reglage turns true and the timer stops, so later moves
    // of the fake clock are not shown.
    button("Button2")->click();
    EXPECT_TRUE(window.reglage());
    EXPECT_FALSE(timer()->isActive());

    choose("Hr");
    clickArrow(false);
    choose("Mo");
    clickArrow(false);
    EXPECT_EQ(time(), QStringLiteral("08:59:30"));
    EXPECT_EQ(date(), QStringLiteral("14/06/2024"));
    clock.time = {2024, 7, 14, 10, 0, 5};  // time passing while frozen is lost

    // The second click writes the shown values. 08:59:30 on 14 June 2024 is summer time, two hours
    // ahead of UTC, so the setter gets 06:59:30. The display then runs again.
    button("Button2")->click();
    ASSERT_EQ(setter.calls.size(), 1u);
    EXPECT_EQ(setter.calls[0], (ClockTime{2024, 6, 14, 6, 59, 30}));  // summer time: UTC+2
    EXPECT_FALSE(window.reglage());
    EXPECT_TRUE(timer()->isActive());
    EXPECT_TRUE(messages.informations().isEmpty());
    EXPECT_TRUE(messages.errors().isEmpty());
    EXPECT_EQ(button("Button2")->text(), QStringLiteral("Set"));

    // Twice without adjusting: the frozen display is what is written.
    clock.time = {2024, 12, 1, 18, 0, 0};
    // The tick shows 18:00:00 on 1 December and the next click freezes it. The following click
    // writes that frozen value although the clock moved nine seconds, and December is UTC+1, so
    // 17:00:00 is sent.
    window.Timer1Timer();
    button("Button2")->click();
    clock.time = {2024, 12, 1, 18, 0, 9};
    button("Button2")->click();
    ASSERT_EQ(setter.calls.size(), 2u);
    EXPECT_EQ(setter.calls[1], (ClockTime{2024, 12, 1, 17, 0, 0}));
}

TEST_F(HorlogeTest, ARefusedTimeIsToldAndTheDisplayResumes) {
    // The display shows 30 April, and a day step makes 31/04/2024, which localToUtc rejects. This
    // is told as an information message without calling the setter, and the timer starts again, so
    // the next tick brings back 30/04.
    clock.time = {2024, 4, 30, 12, 0, 0};
    window.Timer1Timer();
    button("Button2")->click();
    choose("Jo");
    clickArrow(true);
    EXPECT_EQ(date(), QStringLiteral("31/04/2024"));
    button("Button2")->click();
    EXPECT_TRUE(setter.calls.empty());  // refused before the computer's clock is asked
    ASSERT_EQ(messages.informations().size(), 1);
    EXPECT_EQ(messages.informations()[0],
              QString::fromUtf8("L'heure de l'ordinateur n'a pas été changée : le 31/04/2024 n'existe pas."));
    EXPECT_TRUE(timer()->isActive());
    window.Timer1Timer();
    EXPECT_EQ(date(), QStringLiteral("30/04/2024"));

    // The setter now answers at once with this refusal. The window puts it after the same prefix
    // and ends it with a full stop.
    setter.refusal = Cp1252::fromUtf8("vous n'avez pas le droit de régler l'horloge de l'ordinateur");
    button("Button2")->click();
    button("Button2")->click();
    ASSERT_EQ(setter.calls.size(), 1u);
    ASSERT_EQ(messages.informations().size(), 2);
    EXPECT_EQ(messages.informations()[1],
              QString::fromUtf8("L'heure de l'ordinateur n'a pas été changée : vous n'avez "
                                "pas le droit de régler l'horloge de l'ordinateur."));
    EXPECT_TRUE(messages.errors().isEmpty());
}

// The system may ask for a password before it answers: the window goes on,
// "Set" waits, and the answer is told as an immediate one would be.
TEST_F(HorlogeTest, SetIsDisabledUntilTheComputersClockAnswers) {
    // The setter queues the answer. After the freeze and the write, Button2 stays disabled until
    // answer() runs, while the timer keeps updating the display.
    setter.deferred = true;
    button("Button2")->click();
    button("Button2")->click();
    ASSERT_EQ(setter.calls.size(), 1u);
    EXPECT_FALSE(button("Button2")->isEnabled());
    EXPECT_FALSE(window.reglage());
    EXPECT_TRUE(timer()->isActive());
    clock.time = {2024, 7, 14, 10, 0, 0};
    window.Timer1Timer();
    EXPECT_EQ(time(), QStringLiteral("10:00:00"));
    EXPECT_TRUE(messages.informations().isEmpty());

    setter.refusal = Cp1252::fromUtf8("vous n'avez pas le droit de régler l'horloge de l'ordinateur");
    // The fake reads refusal when answer() is called, so the queued call gets the text set just
    // before.
    setter.answer();
    EXPECT_TRUE(button("Button2")->isEnabled());
    EXPECT_EQ(messages.informations(),
              QStringList(QString::fromUtf8("L'heure de l'ordinateur n'a pas été changée : vous n'avez "
                                            "pas le droit de régler l'horloge de l'ordinateur.")));

    // Taken: nothing to tell. "Set", clicked, has the focus back.
    setter.refusal.reset();
    // Mouse clicks give Button2 the focus, but it loses it while disabled. The answer enables it
    // and gives the focus back, and a successful answer adds no message.
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    EXPECT_FALSE(button("Button2")->isEnabled());
    EXPECT_NE(window.focusWidget(), button("Button2"));
    setter.answer();
    EXPECT_TRUE(button("Button2")->isEnabled());
    EXPECT_EQ(window.focusWidget(), button("Button2"));
    EXPECT_EQ(messages.informations().size(), 1);
    EXPECT_TRUE(messages.errors().isEmpty());
}

// A second window shares the fakes. It is destroyed while its call waits, and the later answer
// must produce neither an information nor an error.
TEST_F(HorlogeTest, AnAnswerAfterTheWindowIsGoneIsDropped) {
    setter.deferred = true;
    setter.refusal = "non";
    auto gone = std::make_unique<THorloge>(messages, clock, setter);
    gone->show();
    auto* set = &enfant<QPushButton>(gone, QStringLiteral("Button2"));
    set->click();
    set->click();
    gone.reset();
    setter.answer();
    EXPECT_TRUE(messages.informations().isEmpty());
    EXPECT_TRUE(messages.errors().isEmpty());
}

TEST_F(HorlogeTest, UnreadableFieldsShowTheErrorBoxAndWriteNothing) {
    button("Button2")->click();
    // The label is given "9h" where the hour stands. The hour step fails with an error box and
    // leaves the text, Set fails the same way, so two identical errors appear and the setter is
    // never called.
    label("Label1")->setText(QStringLiteral("9h59:30"));
    choose("Hr");
    clickArrow(true);
    EXPECT_EQ(time(), QStringLiteral("9h59:30"));
    button("Button2")->click();
    EXPECT_TRUE(setter.calls.empty());
    EXPECT_EQ(messages.errors(),
              QStringList({QString::fromUtf8("'9h' n'est pas une valeur entière correcte."),
                           QString::fromUtf8("'9h' n'est pas une valeur entière correcte.")}));
    // Set had already left the frozen mode; the display stays still until the next opening.
    EXPECT_FALSE(window.reglage());
    EXPECT_FALSE(timer()->isActive());
    window.close();
    // Showing again starts the timer and rereads the fake clock, which still says 09:59:30.
    window.show();
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(time(), QStringLiteral("09:59:30"));
}

// Escape on the frozen spin button leaves the window open. From Button1 it closes the window and
// stops the timer.
TEST_F(HorlogeTest, EscapeClosesFromTheWindowAndFermerOnlyAndReopeningRuns) {
    button("Button2")->click();
    spin()->setFocus();
    QTest::keyClick(spin(), Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());

    button("Button1")->setFocus();
    QTest::keyClick(button("Button1"), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(timer()->isActive());

    // Closed while frozen: the next opening shows the running clock, the chosen field kept.
    choose("Mn");
    clock.time = {2024, 7, 14, 11, 0, 0};
    window.show();
    // Showing clears reglage, so the display runs and reads 11:00:00 from the clock.
    EXPECT_FALSE(window.reglage());
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(time(), QStringLiteral("11:00:00"));

    button("Button1")->click();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(HorlogeTest, RunsModallyThroughTheRunner) {
    // Closed first so that the runner shows the window itself. The callback pushed into people
    // acts on the shown dialog, and Escape from its focus widget ends the run with
    // QDialog::Rejected.
    window.close();
    FakeModalRunner runner;
    runner.people.push_back([](QDialog& dialog) {
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(runner.run(window), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
