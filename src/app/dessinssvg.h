#pragma once

// SVG pictures drawn once at the size they are shown, for the screen they are
// shown on: Qt's SVG icon engine reads each file three times (twice to check
// it, once to draw it), a tenth of the frame's start-up.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <future>
#include <vector>

// The drawing, its proportions kept within taille, for a screen of that pixel
// ratio; a null image when the file cannot be drawn. Safe on any thread.
QImage ImageSvg(const QString& fichier, QSize taille, qreal ratio);
QPixmap PixmapSvg(const QString& fichier, QSize taille, qreal ratio);

// Pictures a window shows at once, drawn on a thread of their own from the
// moment the window starts being built, and picked up when it is shown: the
// drawing no longer holds up the start.
class DessinsSvg {
public:
    struct Dessin {
        QString fichier;
        QSize taille;
    };

    DessinsSvg(std::vector<Dessin> dessins, qreal ratio);
    ~DessinsSvg();  // waits for the thread, which reads the caller's resources
    DessinsSvg(const DessinsSvg&) = delete;
    DessinsSvg& operator=(const DessinsSvg&) = delete;

    // The n-th picture asked for; waits for its drawing if need be.
    QPixmap pixmap(std::size_t n);

private:
    const std::vector<Dessin> dessins_;
    const qreal ratio_;
    std::future<std::vector<QImage>> enCours_;
    std::vector<QImage> images_;
};
