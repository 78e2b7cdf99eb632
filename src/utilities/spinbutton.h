#pragma once

#include <QWidget>

class QTimer;

// A spin control: an up arrow over a down arrow. A click gives one step; an
// arrow held down repeats its step, first after 400 ms and then every 100 ms.
// The Up and Down keys step too while the control has the focus.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;

signals:
    void upClick();
    void downClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class Arrow { None, Up, Down };
    void step(Arrow arrow);
    void repeat();
    void release();
    QRect arrowRect(Arrow arrow) const;

    Arrow held_ = Arrow::None;
    bool stepping_ = false;
    QTimer* repeater_;
};
