/*
 * Checks the Calendar helpers and MonthCalendar against known dates. It covers leap years and
 * month lengths, six-by-seven week grids with 0 in empty cells, the day of the week, and how month
 * and year steps keep or shorten the day. MonthCalendarSteps records each date reported through
 * onChange, so a test can count changes and see dates in between.
 */
#include "utilities/calendar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 2000 is a leap year as a multiple of 400, while 1900 and 2100 are multiples of 100 only.
TEST(CalendarRules, GregorianLeapYearsAndMonthLengths) {
    EXPECT_TRUE(Calendar::isLeapYear(2024));
    EXPECT_TRUE(Calendar::isLeapYear(2000));
    EXPECT_FALSE(Calendar::isLeapYear(1900));
    EXPECT_FALSE(Calendar::isLeapYear(2023));
    EXPECT_EQ(Calendar::daysInMonth(2024, 2), 29);
    EXPECT_EQ(Calendar::daysInMonth(2100, 2), 28);
    EXPECT_EQ(Calendar::daysInMonth(2023, 4), 30);
    EXPECT_EQ(Calendar::daysInMonth(2023, 12), 31);
}

// Grids are indexed [week][weekday] with Sunday in column 0, so a Thursday start leaves four
// leading zeros.
TEST(CalendarRules, MonthGridsOfKnownMonths) {
    using Weeks = Calendar::MonthWeeks;
    // October 1998 starts on a Thursday.
    const Weeks october1998{{{0, 0, 0, 0, 1, 2, 3},
                             {4, 5, 6, 7, 8, 9, 10},
                             {11, 12, 13, 14, 15, 16, 17},
                             {18, 19, 20, 21, 22, 23, 24},
                             {25, 26, 27, 28, 29, 30, 31},
                             {0, 0, 0, 0, 0, 0, 0}}};
    EXPECT_EQ(Calendar::monthWeeks(1998, 10), october1998);
    // February 2015 starts on a Sunday and fills four rows exactly.
    const Weeks february2015 = Calendar::monthWeeks(2015, 2);
    EXPECT_EQ(february2015[0][0], 1);
    EXPECT_EQ(february2015[3][6], 28);
    // A row that compares equal to a value-initialised array is all zeros.
    EXPECT_EQ(february2015[4], (std::array<int, 7>{}));
    // March 2024 starts on a Friday and needs all six rows.
    const Weeks march2024 = Calendar::monthWeeks(2024, 3);
    EXPECT_EQ(march2024[0][5], 1);
    EXPECT_EQ(march2024[5][0], 31);
    EXPECT_EQ(march2024[5][1], 0);
    // 29 February 2000 was a Tuesday; 1 January of year 1 a Monday.
    EXPECT_EQ(Calendar::dayOfWeek(2000, 2, 29), 2);
    // Sunday counts as 0, so Tuesday is 2 and Monday 1, matching the grid columns.
    EXPECT_EQ(Calendar::dayOfWeek(1, 1, 1), 1);
}

class MonthCalendarSteps : public ::testing::Test {
protected:
    MonthCalendar calendar{{2024, 1, 31}};
    std::vector<CalendarDate> changes;
    // The hook from an earlier start may record this setDate, so the list is cleared afterwards.
    // The lambda reads calendar.date() when called, so it stores the date after each change.
    void start(CalendarDate date) {
        calendar.setDate(date);
        changes.clear();
        calendar.onChange = [this] { changes.push_back(calendar.date()); };
    }
};

TEST_F(MonthCalendarSteps, MonthStepKeepsTheDayOrTakesTheMonthsLastDay) {
    struct Case {
        CalendarDate from;
        int delta;
        CalendarDate to;
    };
    // A day past the target month's end shrinks to its last day: 31 January gives 29 February in
    // 2024 and 28 in 2023. 29 February to March keeps 29. January of year 1 and December of 9999
    // are bounds where the step does nothing.
    const Case cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},   {{2023, 1, 31}, 1, {2023, 2, 28}},
        {{2024, 3, 31}, -1, {2024, 2, 29}},  {{2023, 3, 31}, -1, {2023, 2, 28}},
        {{2024, 5, 31}, 1, {2024, 6, 30}},   {{2024, 2, 29}, 1, {2024, 3, 29}},
        {{2024, 12, 15}, 1, {2025, 1, 15}},  {{2024, 1, 15}, -1, {2023, 12, 15}},
        {{2023, 12, 31}, 1, {2024, 1, 31}},  {{1, 1, 10}, -1, {1, 1, 10}},
        {{9999, 12, 10}, 1, {9999, 12, 10}},
    };
    for (const auto& c : cases) {
        start(c.from);
        if (c.delta > 0)
            calendar.nextMonth();
        else
            calendar.previousMonth();
        EXPECT_EQ(calendar.date(), c.to) << c.from.day << "/" << c.from.month << "/" << c.from.year;
        // A step that leaves the date unchanged fires no change; any other step fires exactly one.
        EXPECT_EQ(changes.size(), c.to == c.from ? 0u : 1u);
    }
}

// From 29 February the day first drops to 28 in the current year, then the year moves, so two
// changes are seen.
TEST_F(MonthCalendarSteps, YearStepFrom29FebruaryPassesThrough28February) {
    start({2024, 2, 29});
    calendar.nextYear();
    EXPECT_EQ(changes, (std::vector<CalendarDate>{{2024, 2, 28}, {2025, 2, 28}}));

    start({2024, 2, 29});
    calendar.previousYear();
    EXPECT_EQ(changes, (std::vector<CalendarDate>{{2024, 2, 28}, {2023, 2, 28}}));

    start({2024, 7, 14});
    calendar.previousYear();
    EXPECT_EQ(changes, (std::vector<CalendarDate>{{2023, 7, 14}}));

    start({1, 7, 14});
    calendar.previousYear();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(calendar.date(), (CalendarDate{1, 7, 14}));
}

// selectedRow counts the row of day names as row 0, one more than the monthWeeks index. 20 October
// is weeks[3][2], selected at row 4, column 2, and dayAt(1, 4) reads weeks[0][4], which is 1.
TEST_F(MonthCalendarSteps, DaysOutsideTheMonthAreRefusedAndTheSelectionFollowsTheDay) {
    start({1998, 10, 20});
    EXPECT_EQ(calendar.selectedRow(), 4);
    EXPECT_EQ(calendar.selectedColumn(), 2);
    EXPECT_EQ(calendar.dayAt(1, 4), 1);
    EXPECT_EQ(calendar.dayAt(1, 3), 0);
    EXPECT_FALSE(calendar.setDay(0));
    EXPECT_FALSE(calendar.setDay(32));
    EXPECT_TRUE(calendar.setDay(20));  // the same day: accepted, but no change
    EXPECT_TRUE(changes.empty());
    // 31 October is weeks[4][6], so the selection moves to row 5, column 6.
    EXPECT_TRUE(calendar.setDay(31));
    EXPECT_EQ(changes, (std::vector<CalendarDate>{{1998, 10, 31}}));
    EXPECT_EQ(calendar.selectedRow(), 5);
    EXPECT_EQ(calendar.selectedColumn(), 6);
}

}  // namespace
