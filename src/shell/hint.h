#pragma once

#include <QString>

class QAction;
class QWidget;

// A hint "short|long": the tooltip before the first "|", the status text
// after it; a hint without "|" serves as both.
struct Hint {
    QString tooltip;
    QString status;
};

Hint splitHint(const QString& hint);
void applyHint(QWidget* widget, const QString& hint);
void applyHint(QAction* action, const QString& hint);

// The status text that a widget shows: its own hint's, else that of its
// nearest parent with a hint, else empty.
QString statusHintOf(const QWidget* widget);
