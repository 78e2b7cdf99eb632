#include "app/splash.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "app/dessinssvg.h"
#include "app/produit.h"
#include "shell/enfant.h"

// Drawn while the window is laid out, the product's picture is there once it shows.
TEST(Splash, ShowsTheProductPicture) {
    initResources();
    TSplash splash;
    splash.show();
    const QLabel& image = enfant<QLabel>(splash, "Image1");
    const QPixmap attendue = PixmapSvg(kProductPicture, image.size(), splash.devicePixelRatioF());
    ASSERT_FALSE(attendue.isNull());
    EXPECT_EQ(image.pixmap().toImage(), attendue.toImage());
}
