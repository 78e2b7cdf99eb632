/*
 * Paints two bevelled halves with a triangular arrow each and turns presses and the Up and Down
 * keys into upClick and downClick signals. held_ records the pressed half; repeater_ times the
 * repeats, and release stops it and clears held_ on mouse release, loss of focus or hiding.
 * stepping_ is set around each emission, so a timer tick that arrives while a slot is still
 * running, for instance inside a message box's event loop, ends the repeat instead of stepping
 * again.
 */
#include "utilities/spinbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>

namespace {
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;
}  // namespace

// The timer is a child of the widget and goes away with it.
SpinButton::SpinButton(QWidget* parent) : QWidget(parent), repeater_(new QTimer(this)) {
    setFocusPolicy(Qt::StrongFocus);
    connect(repeater_, &QTimer::timeout, this, &SpinButton::repeat);
}

// Two stacked halves of about 20 × 20 each.
QSize SpinButton::sizeHint() const { return {20, 40}; }

QRect SpinButton::arrowRect(Arrow arrow) const {
    // With an odd height the extra pixel goes to the lower half: height 41 gives 20 above and 21
    // below.
    const int half = height() / 2;
    return arrow == Arrow::Up ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (Arrow arrow : {Arrow::Up, Arrow::Down}) {
        QStyleOptionButton panel;
        panel.initFrom(this);
        panel.rect = arrowRect(arrow);
        panel.state |= held_ == arrow ? QStyle::State_Sunken : QStyle::State_Raised;
        // Each half drops the focus state so that the focus shows once, through the frame drawn
        // after the loop.
        if (!hasFocus()) panel.state &= ~QStyle::State_HasFocus;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &panel, &painter, this);

        // The arrow itself: a small solid triangle, pressed one pixel down-right while held.
        QPointF centre = QRectF(panel.rect).center();
        if (held_ == arrow) centre += QPointF(1, 1);
        // For a 20 × 20 half: half 5, tip ±2,5, so the point sits 3,5 px from the centre and the
        // base 2 px on the other side.
        const qreal half = std::min(panel.rect.width(), panel.rect.height()) / 4.0;
        const qreal tip = arrow == Arrow::Up ? -half / 2 : half / 2;
        const QPolygonF shape({centre + QPointF(0, tip * 1.4), centre + QPointF(-half, -tip * 0.8),
                               centre + QPointF(half, -tip * 0.8)});
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? palette().color(QPalette::ButtonText)
                                     : palette().color(QPalette::Disabled, QPalette::ButtonText));
        painter.drawPolygon(shape);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void SpinButton::step(Arrow arrow) {
    // The flag stays set for as long as the connected slots run, nested event loops included.
    stepping_ = true;
    if (arrow == Arrow::Up) emit upClick();
    if (arrow == Arrow::Down) emit downClick();
    stepping_ = false;
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    // Any press outside the upper half counts as the down arrow.
    held_ = arrowRect(Arrow::Up).contains(event->position().toPoint()) ? Arrow::Up : Arrow::Down;
    update();
    // The timer starts before the first step, so a tick arriving during a blocking slot is caught
    // by repeat's stepping_ test.
    repeater_->start(kFirstRepeatMs);
    step(held_);
}

void SpinButton::repeat() {
    // A step that opened a message box must not be repeated underneath it.
    if (held_ == Arrow::None || stepping_) return release();
    // After the first 400 ms delay the timer is restarted at 100 ms, and it keeps ticking while
    // the pointer is off the arrow.
    repeater_->start(kRepeatMs);
    // The arrow repeats only while the pointer stays on it, as a held button does.
    if (arrowRect(held_).contains(mapFromGlobal(QCursor::pos()))) step(held_);
}

void SpinButton::release() {
    repeater_->stop();
    // The timer stops even when nothing is held, since repeat may call this in that state.
    if (held_ == Arrow::None) return;
    held_ = Arrow::None;
    update();
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    release();
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    // A key gives one step per press and never starts the timer.
    if (event->key() == Qt::Key_Up)
        step(Arrow::Up);
    else if (event->key() == Qt::Key_Down)
        step(Arrow::Down);
    else
        return QWidget::keyPressEvent(event);
}

void SpinButton::focusOutEvent(QFocusEvent* event) {
    // Ends a press whose mouse release this widget may never receive.
    release();
    QWidget::focusOutEvent(event);
}

void SpinButton::hideEvent(QHideEvent* event) {
    release();
    QWidget::hideEvent(event);
}
