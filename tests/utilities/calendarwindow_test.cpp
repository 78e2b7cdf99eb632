/*
 * Drives the TCalendrier window through child widgets found by object name with enfant: the
 * caption label, the MonthGrid, the month buttons and Button1. The fake clock gives the opening
 * date, 31 January 2024. Each test clicks, presses keys or calls slot methods, then reads the date
 * from the window and the month and year from the caption. TearDown closes the window and checks
 * that no window is left open.
 */
#include "utilities/calendarwindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "clock_fakes.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "utilities/monthgrid.h"

namespace {

class CalendrierTest : public ::testing::Test {
protected:
    void SetUp() override { window.show(); }
    void TearDown() override {
        window.close();
        expectNoWindowLeftOpen();
    }

    QString caption() const { return enfant<QLabel>(window, QStringLiteral("Label1")).text(); }
    MonthGrid* grid() const { return &enfant<MonthGrid>(window, QStringLiteral("Calendar1")); }
    QPushButton* button(const char* name) const {
        return &enfant<QPushButton>(window, QString::fromLatin1(name));
    }
    // Clicks the centre of the rectangle the grid itself reports for the cell, so the test follows
    // the grid's layout rather than fixed pixel positions.
    void clickDay(int row, int column) {
        QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, grid()->cellRect(row, column).center());
    }

    FakeClockReader clock{{2024, 1, 31, 23, 59, 0}};
    // Declared after clock, so the clock exists when it is passed to the window's constructor.
    TCalendrier window{clock};
};

TEST_F(CalendrierTest, StartsOnTodayWithTheFrenchCaptionAndSundayFirst) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Calendrier"));
    EXPECT_EQ(window.date(), (CalendarDate{2024, 1, 31}));
    EXPECT_EQ(caption(), QStringLiteral("janvier  2024"));
    EXPECT_EQ(enfant<QLabel>(window, QStringLiteral("Label1")).width(), 372);
    EXPECT_EQ(window.focusWidget(), grid());
    const QStringList names = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
    // Row 0 holds abbreviated day names, Sunday first, and days start at row 1.
    for (int column = 0; column < 7; ++column) EXPECT_EQ(grid()->cellText(0, column), names[column]);
    // 1 January 2024 is a Monday.
    EXPECT_EQ(grid()->cellText(1, 0), QString());
    EXPECT_EQ(grid()->cellText(1, 1), QStringLiteral("1"));
    EXPECT_EQ(grid()->cellText(5, 3), QStringLiteral("31"));
    EXPECT_EQ(grid()->cellText(5, 4), QString());
}

// BitBtn2 steps a month forward and BitBtn1 a month back. 31 January becomes 29 February, and two
// steps back keep 29, giving 29 January and then 29 December 2023. The caption follows each step.
TEST_F(CalendrierTest, MonthButtonsStepTheMonthAndTheCaptionFollows) {
    button("BitBtn2")->click();
    EXPECT_EQ(window.date(), (CalendarDate{2024, 2, 29}));
    EXPECT_EQ(caption(), QString::fromUtf8("février  2024"));
    button("BitBtn1")->click();
    button("BitBtn1")->click();
    EXPECT_EQ(window.date(), (CalendarDate{2023, 12, 29}));
    EXPECT_EQ(caption(), QString::fromUtf8("décembre  2023"));
    button("BitBtn2")->click();
    EXPECT_EQ(caption(), QStringLiteral("janvier  2024"));
    EXPECT_EQ(button("BitBtn1")->text(), QStringLiteral("Mois"));
    EXPECT_FALSE(button("BitBtn1")->icon().isNull());
    EXPECT_EQ(button("BitBtn2")->layoutDirection(), Qt::RightToLeft);
}

// PageUp and PageDown step the month whichever of the grid or the three buttons has the keyboard,
// and the window stays open.
TEST_F(CalendrierTest, PageKeysStepTheMonthFromTheGridAndTheButtons) {
    QTest::keyClick(grid(), Qt::Key_PageDown);
    EXPECT_EQ(window.date(), (CalendarDate{2024, 2, 29}));
    for (const char* name : {"BitBtn1", "BitBtn2", "Button1"}) {
        QTest::keyClick(button(name), Qt::Key_PageUp);
        EXPECT_EQ(caption(), QStringLiteral("janvier  2024")) << name;
        QTest::keyClick(button(name), Qt::Key_PageDown);
        EXPECT_EQ(caption(), QString::fromUtf8("février  2024")) << name;
    }
    EXPECT_TRUE(window.isVisible());
}

TEST_F(CalendrierTest, EscapeClosesFromTheGridAndEveryButton) {
    for (QWidget* focus :
         std::initializer_list<QWidget*>{grid(), button("BitBtn1"), button("BitBtn2"), button("Button1")}) {
        // Shown again on each turn because the previous Escape closed it.
        window.show();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible()) << focus->objectName().toStdString();
    }
}

TEST_F(CalendrierTest, ClicksAndArrowsSelectDaysButNeverAnEmptyCell) {
    // Spying on MonthGrid::changed shows that clicks on empty cells or on the row of day names
    // emit nothing.
    QSignalSpy changes(grid(), &MonthGrid::changed);
    clickDay(3, 3);  // Wednesday 17 January
    EXPECT_EQ(window.date(), (CalendarDate{2024, 1, 17}));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(caption(), QStringLiteral("janvier  2024"));

    clickDay(1, 0);  // before day 1
    clickDay(0, 2);  // a day name
    EXPECT_EQ(window.date(), (CalendarDate{2024, 1, 17}));
    EXPECT_EQ(changes.count(), 1);

    grid()->setFocus();
    // Up and Down move a week and Left and Right a day: 17 up is 10, right is 11, up is 4, left is
    // 3. Up again leaves the month's days and is refused.
    QTest::keyClick(grid(), Qt::Key_Up);
    EXPECT_EQ(window.date().day, 10);
    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_EQ(window.date().day, 11);
    QTest::keyClick(grid(), Qt::Key_Up);
    QTest::keyClick(grid(), Qt::Key_Left);
    EXPECT_EQ(window.date().day, 3);
    QTest::keyClick(grid(), Qt::Key_Up);  // would be 27 December's cell: empty
    EXPECT_EQ(window.date().day, 3);
    // From 3, four Down presses reach 31 (10, 17, 24, 31). The other five would pass the last day
    // and are refused, as is Right into the empty Thursday cell.
    for (int i = 0; i < 9; ++i) QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_EQ(window.date().day, 31);  // the last row of January ends on Wednesday 31
    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_EQ(window.date().day, 31);
}

TEST_F(CalendrierTest, TheYearStepsAndTheDateSurviveClosing) {
    button("BitBtn2")->click();
    // BitBtn5Click steps the year back from 29 February 2024 to 28 February 2023, and BitBtn6Click
    // steps forward again but keeps 28, not 29.
    window.BitBtn5Click();  // from 29 February
    EXPECT_EQ(window.date(), (CalendarDate{2023, 2, 28}));
    EXPECT_EQ(caption(), QString::fromUtf8("février  2023"));
    window.BitBtn6Click();
    EXPECT_EQ(window.date(), (CalendarDate{2024, 2, 28}));

    // Button1 closes the window. Showing it again keeps the chosen date instead of reading the
    // clock, which now says 2030.
    button("Button1")->click();
    EXPECT_FALSE(window.isVisible());
    clock.time = {2030, 5, 5, 8, 0, 0};
    window.show();
    EXPECT_EQ(window.date(), (CalendarDate{2024, 2, 28}));
    EXPECT_EQ(caption(), QString::fromUtf8("février  2024"));
}

}  // namespace
