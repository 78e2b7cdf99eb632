#pragma once

#include <QWidget>

#include "utilities/calendar.h"

// The month grid: 7 columns by 7 rows, the abbreviated French day names in
// row 0 with Sunday first, the days of the current date's month below. It owns
// the MonthCalendar that holds the date; a click or an arrow key selects a day,
// empty cells cannot be selected, and every change of the date emits changed().
class MonthGrid : public QWidget {
    Q_OBJECT
public:
    explicit MonthGrid(CalendarDate date, QWidget* parent = nullptr);

    const CalendarDate& date() const { return calendar_.date(); }
    void setDate(CalendarDate date) { calendar_.setDate(date); }
    void previousMonth() { calendar_.previousMonth(); }
    void nextMonth() { calendar_.nextMonth(); }
    void previousYear() { calendar_.previousYear(); }
    void nextYear() { calendar_.nextYear(); }

    // The cell's area, row 0 being the day names.
    QRect cellRect(int row, int column) const;
    // The text a cell shows.
    QString cellText(int row, int column) const;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MonthCalendar calendar_;
};
