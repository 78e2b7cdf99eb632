#pragma once

// The calendar window. Its month grid Calendar1 (a MonthGrid) owns the core's
// MonthCalendar, whose date starts at today's date read through a ClockReader;
// the buttons and keys step that date, and every change rewrites the caption.

#include <QDialog>

#include "utilities/calendar.h"

class ClockReader;
class MonthGrid;
class QFrame;
class QLabel;
class QPushButton;

class TCalendrier : public QDialog {
    Q_OBJECT
public:
    explicit TCalendrier(ClockReader& reader, QWidget* parent = nullptr);

    void FormActivate();
    void Calendar1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void Button1Click();
    void Calendar1KeyDown(int key);
    void Calendar1KeyPress(char key);
    // The year steps; no control calls them.
    void BitBtn5Click();
    void BitBtn6Click();

    const CalendarDate& date() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* Panel1;
    QLabel* Label1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* Button1;
    MonthGrid* Calendar1;
};
