/*
 * A fixed-size calendar dialog: a teal panel with a red month-and-year caption and three buttons
 * sits above the MonthGrid Calendar1, whose date starts at the reader's today. The month buttons
 * and the PageUp and PageDown keys step the grid's date; MonthGrid::changed calls Calendar1Change,
 * which rewrites the caption, and every show rewrites it as well. The event filter catches the
 * three handled keys on the grid and on every button, so they act wherever the focus is.
 */
#include "utilities/calendarwindow.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "utilities/clock.h"
#include "utilities/monthgrid.h"

namespace {

constexpr int kCaptionWidth = 372;

// Only the date part of the reading is kept; the time of day is dropped.
CalendarDate today(ClockReader& reader) {
    const ClockTime now = reader.now();
    return {now.year, now.month, now.day};
}

// The month buttons' glyph: a green triangle pointing left or right.
QIcon triangle(bool pointsLeft) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x00, 0x60, 0x00), 1));
    painter.setBrush(QColor(0x00, 0xC0, 0x00));
    // The tip sits at mid-height (y 8) on the pointing side, and the base spans y 1.5 to 14.5 on
    // the other; the two shapes mirror each other about x 8.
    const QPolygonF shape = pointsLeft ? QPolygonF({QPointF(2.5, 8), QPointF(13.5, 1.5), QPointF(13.5, 14.5)})
                                       : QPolygonF({QPointF(13.5, 8), QPointF(2.5, 1.5), QPointF(2.5, 14.5)});
    painter.drawPolygon(shape);
    return QIcon(pixmap);
}

}  // namespace

TCalendrier::TCalendrier(ClockReader& reader, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Calendrier"));
    setWindowTitle(QStringLiteral("Calendrier"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(377, 274);

    // The grid takes the 178 pixels below the 96-pixel panel, which together make the window's
    // 274-pixel height.
    Calendar1 = new MonthGrid(today(reader), this);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setGeometry(0, 96, 377, 178);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 377, 96);
    Panel1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    QPalette teal = Panel1->palette();
    teal.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    Panel1->setPalette(teal);
    Panel1->setAutoFillBackground(true);

    // "1998" shows only until showEvent rewrites the caption from the grid's date.
    Label1 = new QLabel(QStringLiteral("1998"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont caption(QStringLiteral("Arial"));
    caption.setPixelSize(23);
    caption.setBold(true);
    Label1->setFont(caption);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);
    Label1->setGeometry(2, 10, kCaptionWidth, 32);

    BitBtn1 = new QPushButton(triangle(true), QStringLiteral("Mois"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(24, 54, 92, 28);

    Button1 = new QPushButton(QStringLiteral("Fermer"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(142, 54, 92, 28);

    BitBtn2 = new QPushButton(triangle(false), QStringLiteral("Mois"), Panel1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setLayoutDirection(Qt::RightToLeft);  // the glyph to the right of the caption
    BitBtn2->setGeometry(260, 54, 92, 28);

    // With auto-default off, a focused button does not become the dialog's default, so Enter does
    // not press it.
    for (QPushButton* button : {BitBtn1, BitBtn2, Button1}) button->setAutoDefault(false);
    QWidget::setTabOrder(Calendar1, Button1);
    QWidget::setTabOrder(Button1, BitBtn1);
    QWidget::setTabOrder(BitBtn1, BitBtn2);
    // The filter goes on each focusable child, because a key press goes to the focused widget, not
    // to the dialog.
    for (QObject* keyed : {static_cast<QObject*>(Calendar1), static_cast<QObject*>(BitBtn1),
                           static_cast<QObject*>(BitBtn2), static_cast<QObject*>(Button1)})
        keyed->installEventFilter(this);

    connect(Calendar1, &MonthGrid::changed, this, &TCalendrier::Calendar1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TCalendrier::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TCalendrier::BitBtn2Click);
    connect(Button1, &QPushButton::clicked, this, &TCalendrier::Button1Click);
}

const CalendarDate& TCalendrier::date() const { return Calendar1->date(); }

void TCalendrier::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Calendar1->setFocus(Qt::ActiveWindowFocusReason);
    FormActivate();
}

void TCalendrier::FormActivate() { Calendar1Change(); }

void TCalendrier::Calendar1Change() {
    const CalendarDate& shown = Calendar1->date();
    // Example: March 2024 reads "mars  2024", with two spaces; the year is zero-padded to four
    // digits, so year 5 reads "0005".
    Label1->setText(QLocale(QLocale::French).monthName(shown.month, QLocale::LongFormat) +
                    QStringLiteral("  ") + QStringLiteral("%1").arg(shown.year, 4, 10, QLatin1Char('0')));
    // After each new text the width is set back to kCaptionWidth, and the height is kept.
    Label1->resize(kCaptionWidth, Label1->height());
}

void TCalendrier::BitBtn1Click() { Calendar1->previousMonth(); }
void TCalendrier::BitBtn2Click() { Calendar1->nextMonth(); }
void TCalendrier::BitBtn5Click() { Calendar1->previousYear(); }
void TCalendrier::BitBtn6Click() { Calendar1->nextYear(); }
void TCalendrier::Button1Click() { close(); }

void TCalendrier::Calendar1KeyDown(int key) {
    if (key == Qt::Key_PageDown)
        Calendar1->nextMonth();
    else if (key == Qt::Key_PageUp)
        Calendar1->previousMonth();
    else if (key == Qt::Key_Escape)
        close();
}

void TCalendrier::Calendar1KeyPress(char key) {
    // When Escape has already gone through Calendar1KeyDown, close() has hidden the window, so
    // isVisible() keeps this second call from closing it again.
    if (key == 27 && isVisible()) close();
}

bool TCalendrier::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    // Any other key returns false and reaches the watched widget as usual; the three handled keys
    // return true, so neither the grid, nor a button, nor QDialog acts on them.
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown && key != Qt::Key_Escape) return false;
    Calendar1KeyDown(key);
    // Only a press on the grid that carries the Escape character also reaches Calendar1KeyPress,
    // after Calendar1KeyDown.
    if (watched == Calendar1 && press->text() == QStringLiteral("\x1b")) Calendar1KeyPress(27);
    return true;
}
