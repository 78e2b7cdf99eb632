#pragma once

// A toolbar's icon drawn once from its SVG at the size it is shown, for the
// screen of the widget: Qt's SVG icon engine reads each file three times
// (twice to check it, once to draw it), a tenth of the frame's start-up.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

QIcon IconeSvg(const QString& fichier, QSize taille, const QWidget& pour);

// The drawing itself, its proportions kept within taille, for a screen of
// that pixel ratio; a null pixmap when the file cannot be drawn.
QPixmap PixmapSvg(const QString& fichier, QSize taille, qreal ratio);
