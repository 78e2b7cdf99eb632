/*
 * Checks that IconeSvg draws each toolbar icon exactly as Qt's own SVG icon engine draws it, in
 * the normal and the disabled mode, at 24 by 24. The count of at least 9 guards against a resource
 * folder that went empty, which would make the loop pass with nothing checked.
 */
#include "app/iconesvg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>

#include "app/produit.h"

namespace {

// Both sides are converted to the same premultiplied format, so the comparison is by pixel and not
// by whatever format each drawing produced.
QImage image(const QIcon& icon, QIcon::Mode mode) {
    return icon.pixmap(QSize(24, 24), mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// Drawn once, each icon shows as Qt's SVG icon engine drew it, enabled or not.
TEST(IconeSvg, ShowsEachToolbarIconAsTheSvgEngineDrawsIt) {
    initResources();
    const QWidget widget;
    const QStringList fichiers = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
    ASSERT_GE(fichiers.size(), 9);
    for (const QString& nom : fichiers) {
        const QString fichier = QStringLiteral(":/icons/") + nom;
        const QIcon dessinee = IconeSvg(fichier, QSize(24, 24), widget);
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QImage attendue = image(QIcon(fichier), mode);
            ASSERT_FALSE(attendue.isNull()) << nom.toStdString();
            EXPECT_EQ(image(dessinee, mode), attendue) << nom.toStdString() << " mode " << mode;
        }
    }
}
