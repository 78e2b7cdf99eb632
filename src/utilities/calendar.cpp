/*
 * Gregorian date arithmetic for the month grid: the free functions give leap years, month lengths
 * and weekdays, and monthWeeks lays a month into a six-row grid that MonthCalendar keeps in
 * weeks_. MonthCalendar holds one possible date, and every move goes through change, which
 * rebuilds the grid only when the year or month differs and calls onChange once for each real
 * change.
 */
#include "utilities/calendar.h"

namespace Calendar {

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysInMonth(int year, int month) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

bool isPossibleDate(int year, int month, int day) {
    return year >= kFirstYear && year <= kLastYear && day >= 1 && day <= daysInMonth(year, month);
}

int dayOfWeek(int year, int month, int day) {
    // Sakamoto's method; January and February count in the year before.
    static constexpr int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) --year;
    // Example, 1 January 2000: 1999 + 499 - 19 + 4 + 0 + 1 = 2484, and 2484 % 7 = 6, a Saturday;
    // from year 1 on the sum never goes negative.
    return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

MonthWeeks monthWeeks(int year, int month) {
    MonthWeeks weeks{};
    const int first = dayOfWeek(year, month, 1);
    const int last = daysInMonth(year, month);
    for (int day = 1; day <= last; ++day) {
        // Cells run row by row from day 1's weekday; the highest is 6 + 31 - 1 = 36, row 5, so six
        // rows always hold the month, and other cells keep the 0 of weeks{}.
        const int cell = first + day - 1;
        weeks[cell / 7][cell % 7] = day;
    }
    return weeks;
}

}  // namespace Calendar

MonthCalendar::MonthCalendar(CalendarDate date) : date_(date) {
    // An impossible start date falls back to CalendarDate's defaults, 1 January of year 1, before
    // the grid is built.
    if (!Calendar::isPossibleDate(date.year, date.month, date.day)) date_ = CalendarDate{};
    weeks_ = Calendar::monthWeeks(date_.year, date_.month);
}

void MonthCalendar::change(CalendarDate date) {
    // An equal date returns here, so setting the current date again never notifies.
    if (date == date_) return;
    const bool otherMonth = date.year != date_.year || date.month != date_.month;
    date_ = date;
    if (otherMonth) weeks_ = Calendar::monthWeeks(date_.year, date_.month);
    if (onChange) onChange();
}

bool MonthCalendar::setDate(CalendarDate date) {
    if (!Calendar::isPossibleDate(date.year, date.month, date.day)) return false;
    change(date);
    return true;
}

bool MonthCalendar::setDay(int day) { return setDate({date_.year, date_.month, day}); }

void MonthCalendar::stepMonth(int delta) {
    CalendarDate next = date_;
    next.month += delta;
    if (next.month < 1) {
        next.month = 12;
        --next.year;
    } else if (next.month > 12) {
        next.month = 1;
        ++next.year;
    }
    // A step past December 9999 or before January of year 1 leaves the date as it was.
    if (next.year < Calendar::kFirstYear || next.year > Calendar::kLastYear) return;
    const int last = Calendar::daysInMonth(next.year, next.month);
    // Example: from 31 January 2023, nextMonth gives 28 February 2023.
    if (next.day > last) next.day = last;
    change(next);
}

void MonthCalendar::stepYear(int delta) {
    const int year = date_.year + delta;
    // This step comes before the range test, so it stays, with its own onChange call, even when
    // the new year is refused.
    if (date_.month == 2 && date_.day == 29) change({date_.year, 2, 28});
    if (year < Calendar::kFirstYear || year > Calendar::kLastYear) return;
    change({year, date_.month, date_.day});
}

void MonthCalendar::previousMonth() { stepMonth(-1); }
void MonthCalendar::nextMonth() { stepMonth(1); }
void MonthCalendar::previousYear() { stepYear(-1); }
void MonthCalendar::nextYear() { stepYear(1); }

int MonthCalendar::dayAt(int row, int column) const {
    // Row 0 is the day-name row, so it and any cell outside the grid read as 0.
    if (row < 1 || row > 6 || column < 0 || column > 6) return 0;
    return weeks_[row - 1][column];
}

int MonthCalendar::selectedRow() const {
    // Same cell index as monthWeeks: day 15 of a month that starts on a Wednesday (3) is cell 17,
    // so row 17 / 7 + 1 = 3.
    return (Calendar::dayOfWeek(date_.year, date_.month, 1) + date_.day - 1) / 7 + 1;
}

int MonthCalendar::selectedColumn() const { return Calendar::dayOfWeek(date_.year, date_.month, date_.day); }
