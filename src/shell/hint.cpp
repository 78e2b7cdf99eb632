/*
 * Splits "short|long" hints and puts them on widgets and actions; each widget given a hint is
 * marked with a dynamic property, so statusHintOf can find the nearest marked ancestor.
 */
#include "shell/hint.h"

#include <QAction>
#include <QWidget>

namespace {
// The mark lets statusHintOf tell a widget with a hint from one that has none.
constexpr const char* kHasHint = "vocarelHint";
}

Hint splitHint(const QString& hint) {
    const auto bar = hint.indexOf(QLatin1Char('|'));
    // Split at the first "|" only: "a|b|c" gives the tooltip "a" and the status "b|c".
    if (bar < 0) return {hint, hint};
    return {hint.left(bar), hint.mid(bar + 1)};
}

void applyHint(QWidget* widget, const QString& hint) {
    const Hint parts = splitHint(hint);
    widget->setToolTip(parts.tooltip);
    widget->setStatusTip(parts.status);
    widget->setProperty(kHasHint, true);
}

void applyHint(QAction* action, const QString& hint) {
    const Hint parts = splitHint(hint);
    action->setToolTip(parts.tooltip);
    action->setStatusTip(parts.status);
}

QString statusHintOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (widget->property(kHasHint).toBool()) return widget->statusTip();
    return QString();
}
