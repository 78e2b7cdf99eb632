/*
 * Runs the calculator window with Qt's test helpers: keys are typed on whichever button has the
 * focus, buttons are clicked, and the display label and the error boxes are checked. The fixture
 * builds the window around a message fake that records the label text at each error, so a test can
 * tell what was on screen when the box opened. Widgets are found by object name through enfant,
 * the buttons as ButtonN and the display as Label1.
 */
#include "utilities/calculatorwindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/enfant.h"
#include "shell/fakes.h"

namespace {

// Notes what the display showed when each error box appeared.
class WatchingMessages : public FakeMessages {
public:
    // The label is read before the error is passed on, which captures the display as it stands
    // behind the box.
    void error(QWidget* parent, const QString& text, const QString& detail = QString()) override {
        if (display) shownWithError << display->text();
        FakeMessages::error(parent, text, detail);
    }
    QLabel* display = nullptr;
    QStringList shownWithError;
};

class PocketTest : public ::testing::Test {
protected:
    // messages is declared before pocket, so it exists when the window is built with it. The
    // display pointer is handed to the fake only once the window's children exist.
    PocketTest() : pocket(messages) {
        display = &enfant<QLabel>(pocket, QStringLiteral("Label1"));
        messages.display = display;
    }
    QPushButton* button(int n) { return &enfant<QPushButton>(pocket, QStringLiteral("Button%1").arg(n)); }

    WatchingMessages messages;
    TPocket pocket;
    QLabel* display = nullptr;
};

}  // namespace

// Each case clears by typing c on button 4, then types its keys on the chosen button. The result
// must not depend on which button holds the focus, and the window must stay open after an error.
TEST_F(PocketTest, TypedKeysWhicheverButtonHasTheFocus) {
    struct Case {
        int focus;  // the button the keys are typed on
        const char* keys;
        const char* display;
        QStringList errors;
    };
    const Case cases[] = {
        {11, "2+3*4=", "20", {}},
        {5, "9s+1=", "4", {}},
        {19, "3X", "0,333333333333333", {}},
        {0, ".5+1=", "1,5", {}},
        {7, "2a+3b=", "5", {}},
        {12, ",1+,2=", "0,3", {}},
        {16, "1,05+0=", "1,05", {}},
        {18, "2+1,2,3=", "1,2,3", {QStringLiteral("'1,2,3' n'est pas une valeur flottante correcte.")}},
        {11, "5/0=", "0", {QString::fromUtf8("Division flottante par zéro.")}},
        {3, "0-4=S", "-4", {QString::fromUtf8("Opération flottante incorrecte.")}},
    };
    ASSERT_NE(display, nullptr);
    pocket.show();
    for (const auto& c : cases) {
        messages.errors.clear();
        QTest::keyClick(button(4), 'c');
        QTest::keyClicks(button(c.focus), QString::fromLatin1(c.keys));
        EXPECT_EQ(display->text(), QString::fromLatin1(c.display)) << c.keys;
        EXPECT_EQ(messages.errors(), c.errors) << c.keys;
        EXPECT_TRUE(pocket.isVisible()) << c.keys;
    }
    pocket.hide();
}

// The fake reads the label when the box opens, so the overflowing reciprocal must already be shown
// at that moment, and the model must no longer be in a calculation.
TEST_F(PocketTest, AnOverflowingReciprocalIsOnTheDisplayWhenTheBoxAppears) {
    pocket.show();
    // Rounds to 2^-128, whose reciprocal is beyond the 6-byte range.
    QTest::keyClicks(button(11),
                     QStringLiteral(",") + QString(38, QLatin1Char('0')) + "29387358770557187699x");
    EXPECT_EQ(messages.errors(), QStringList{QString::fromUtf8("Débordement flottant.")});
    EXPECT_EQ(messages.shownWithError, QStringList{QStringLiteral("3,40282366920938E38")});
    EXPECT_FALSE(pocket.calculatrice().enCalcul());
    pocket.hide();
}

// Captions follow the button numbers, but the tab chain must run from 1 to 9 and then 0. The walk
// stops after 40 buttons in case the chain never returns to button 1.
TEST_F(PocketTest, ButtonsCaptionsAndTabOrder) {
    const char* const captions[20] = {"0", "1", "2", "3", "4", "5", "6",   "7",   "8", "9",
                                      ",", "=", "+", "-", "*", "/", "1/x", "sqr", "C", "Fermer"};
    for (int n = 0; n < 20; ++n) {
        ASSERT_NE(button(n), nullptr) << n;
        EXPECT_EQ(button(n)->text(), QString::fromLatin1(captions[n])) << n;
    }
    QStringList order;
    QWidget* w = button(1);
    do {
        if (auto* b = qobject_cast<QPushButton*>(w)) order << b->text();
        w = w->nextInFocusChain();
    } while (w != button(1) && order.size() < 40);
    EXPECT_EQ(order.join(' '), QStringLiteral("1 2 3 4 5 6 7 8 9 0 , = + - * / 1/x sqr C Fermer"));
    EXPECT_EQ(pocket.windowTitle(), QStringLiteral("Calculatrice"));

    pocket.show();
    // Clicking 7, +, 8 and = must give 15.
    for (int n : {7, 12, 8, 11}) QTest::mouseClick(button(n), Qt::LeftButton);
    EXPECT_EQ(display->text(), QStringLiteral("15"));
    pocket.hide();
}

// Each function in people handles one modal run, and all three runs must end Rejected. Every
// showing must start with an empty display and nothing held, even though the first run was closed
// with 2+ pending.
TEST_F(PocketTest, EscapeClosesAndEachShowingStartsCleared) {
    FakeModalRunner runner;
    // Escape on a digit, Escape on "=", and "Fermer" all close the window.
    runner.people.push_back([&](QDialog&) {
        QTest::keyClicks(button(5), QStringLiteral("2+"));
        EXPECT_EQ(display->text(), QStringLiteral("2"));
        QTest::keyClick(button(5), Qt::Key_Escape);
        EXPECT_FALSE(pocket.isVisible());
    });
    runner.people.push_back([&](QDialog&) {
        EXPECT_EQ(display->text(), QString());
        EXPECT_EQ(pocket.focusWidget(), button(11));
        // Nothing held: "3 =" shows 3, not 2 + 3.
        QTest::keyClicks(button(11), QStringLiteral("3="));
        EXPECT_EQ(display->text(), QStringLiteral("3"));
        QTest::keyClick(button(11), Qt::Key_Escape);
        EXPECT_FALSE(pocket.isVisible());
    });
    runner.people.push_back([&](QDialog&) {
        EXPECT_EQ(display->text(), QString());
        EXPECT_FALSE(pocket.calculatrice().enCalcul());
        QTest::mouseClick(button(19), Qt::LeftButton);
        EXPECT_FALSE(pocket.isVisible());
    });
    for (int i = 0; i < 3; ++i) EXPECT_EQ(runner.run(pocket), QDialog::Rejected);
    // An empty queue shows that every prepared run was used.
    EXPECT_TRUE(runner.people.empty());
    EXPECT_TRUE(messages.errors().isEmpty());
}
