#include "app/dessinssvg.h"

#include <QImageReader>

// Through Qt's SVG image plugin: the program does not load the SVG library
// itself, the thread that draws first does.
QImage ImageSvg(const QString& fichier, QSize taille, qreal ratio) {
    QImageReader lecteur(fichier, "svg");
    // Its proportions kept, as the SVG icon engine draws it.
    QSize dessin = lecteur.size();
    if (!dessin.isNull()) dessin.scale(taille, Qt::KeepAspectRatio);
    if (dessin.isEmpty()) return {};
    lecteur.setScaledSize(dessin * ratio);
    QImage image = lecteur.read();
    image.setDevicePixelRatio(ratio);
    return image;
}

QPixmap PixmapSvg(const QString& fichier, QSize taille, qreal ratio) {
    return QPixmap::fromImage(ImageSvg(fichier, taille, ratio));
}

DessinsSvg::DessinsSvg(std::vector<Dessin> dessins, qreal ratio)
    : dessins_(std::move(dessins)), ratio_(ratio), enCours_(std::async(std::launch::async, [this] {
          std::vector<QImage> images;
          for (const Dessin& d : dessins_) images.push_back(ImageSvg(d.fichier, d.taille, ratio_));
          return images;
      })) {}

DessinsSvg::~DessinsSvg() {
    if (enCours_.valid()) enCours_.wait();
}

QPixmap DessinsSvg::pixmap(std::size_t n) {
    if (enCours_.valid()) images_ = enCours_.get();
    return QPixmap::fromImage(images_.at(n));
}
