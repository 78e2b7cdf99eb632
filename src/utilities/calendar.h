#pragma once

#include <array>
#include <functional>

// The calendar's date rules: Gregorian leap years, the month and year steps,
// and the month grid with Sunday in the first column.

struct CalendarDate {
    int year = 1;
    int month = 1;
    int day = 1;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

namespace Calendar {

inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;

bool isLeapYear(int year);
int daysInMonth(int year, int month);
bool isPossibleDate(int year, int month, int day);
// 0 for Sunday to 6 for Saturday, on the proleptic Gregorian calendar.
int dayOfWeek(int year, int month, int day);

// The six week rows of a month: each cell holds its day of the month, or 0
// when it lies before day 1 or after the month's last day.
using MonthWeeks = std::array<std::array<int, 7>, 6>;
MonthWeeks monthWeeks(int year, int month);

}  // namespace Calendar

// The month grid's current date. Every change of the date is notified
// through onChange, once per change, as the window updates its caption on it.
class MonthCalendar {
public:
    explicit MonthCalendar(CalendarDate date);

    const CalendarDate& date() const { return date_; }
    // An impossible date is refused (nothing changes); returns whether it is accepted.
    bool setDate(CalendarDate date);
    // Makes another day of the shown month current; 0 or a day past the month's end is refused.
    bool setDay(int day);

    // The day is kept, or becomes the new month's last day when that month is shorter.
    // Years outside 1..9999 are refused.
    void previousMonth();
    void nextMonth();
    // From 29 February the date first becomes 28 February (a change of its own),
    // then the year moves; a year outside 1..9999 is refused.
    void previousYear();
    void nextYear();

    // Grid cells: row 0 holds the day names, rows 1 to 6 the weeks.
    int dayAt(int row, int column) const;
    // Row and column of the current day.
    int selectedRow() const;
    int selectedColumn() const;

    std::function<void()> onChange;

private:
    void stepMonth(int delta);
    void stepYear(int delta);
    void change(CalendarDate date);

    CalendarDate date_;
    Calendar::MonthWeeks weeks_{};
};
