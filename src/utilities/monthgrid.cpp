/*
 * Draws the month as a 7×7 table on a green background and turns clicks and arrow keys into day
 * selections on the MonthCalendar it owns. The calendar's onChange hook is the single route by
 * which changes reach the screen and the outside: each call repaints the widget and emits
 * changed(). cellRect gives the geometry for both painting and click hit-testing, so what is drawn
 * and what is clicked always agree.
 */
#include "utilities/monthgrid.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Cells per side, for both rows and columns, so every cell coordinate runs from 0 to 6.
constexpr int kSide = 7;
}

MonthGrid::MonthGrid(CalendarDate date, QWidget* parent) : QWidget(parent), calendar_(date) {
    setFocusPolicy(Qt::StrongFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x00, 0xFF, 0x00));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    // Whenever the calendar invokes this hook, the grid repaints the new selection and passes the
    // news on as changed().
    calendar_.onChange = [this] {
        update();
        emit changed();
    };
}

QRect MonthGrid::cellRect(int row, int column) const {
    // Spread the spare pixels so that the grid fills the widget exactly.
    const int left = column * width() / kSide;
    const int top = row * height() / kSide;
    return {left, top, (column + 1) * width() / kSide - left, (row + 1) * height() / kSide - top};
}

QString MonthGrid::cellText(int row, int column) const {
    if (row == 0) {
        // Qt counts the days from Monday (1) to Sunday (7).
        const QString name = QLocale(QLocale::French).dayName(column == 0 ? 7 : column, QLocale::ShortFormat);
        return name;
    }
    const int day = calendar_.dayAt(row, column);
    // Only a positive day is shown; any other value leaves the cell blank.
    return day > 0 ? QString::number(day) : QString();
}

void MonthGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor line(0x00, 0x80, 0x00);
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const QRect cell = cellRect(row, column);
            const bool selected = row == calendar_.selectedRow() && column == calendar_.selectedColumn();
            if (selected) painter.fillRect(cell, palette().color(QPalette::Active, QPalette::Highlight));
            painter.setPen(line);
            // The 1-pixel shrink keeps the right and bottom lines inside the cell, so neighbouring
            // cells draw their shared line side by side.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            QFont font = this->font();
            // Only the day-name row is bold.
            font.setBold(row == 0);
            painter.setFont(font);
            painter.setPen(selected ? palette().color(QPalette::Active, QPalette::HighlightedText)
                                    : Qt::black);
            painter.drawText(cell, Qt::AlignCenter, cellText(row, column));
            // The dotted inset frame marks the selected cell only while the grid has the keyboard
            // focus.
            if (selected && hasFocus()) {
                painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
                painter.drawRect(cell.adjusted(2, 2, -3, -3));
            }
        }
    }
}

void MonthGrid::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to QWidget unchanged and do not take the focus.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    // The loop starts at row 1, so a click on the day names selects nothing; a click outside every
    // cell also selects nothing.
    for (int row = 1; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column)
            if (cellRect(row, column).contains(at)) calendar_.setDay(calendar_.dayAt(row, column));
}

void MonthGrid::keyPressEvent(QKeyEvent* event) {
    // The move starts from the calendar's current selection; for example, Left in column 0 asks
    // dayAt for column -1.
    int row = calendar_.selectedRow();
    int column = calendar_.selectedColumn();
    switch (event->key()) {
        case Qt::Key_Left:
            --column;
            break;
        case Qt::Key_Right:
            ++column;
            break;
        case Qt::Key_Up:
            --row;
            break;
        case Qt::Key_Down:
            ++row;
            break;
        default:
            return QWidget::keyPressEvent(event);
    }
    // The selection stays put where the next cell is empty or off the grid.
    if (const int day = calendar_.dayAt(row, column); day > 0) calendar_.setDay(day);
}
