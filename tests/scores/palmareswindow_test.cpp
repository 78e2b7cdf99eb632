#include "scores/palmareswindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "scores/palmares.h"
#include "shell/enfant.h"

namespace {

QString texte(TMeilleurs& w, int numero) {
    auto* label = &enfant<QLabel>(w, QStringLiteral("Label%1").arg(numero));
    return label ? label->text() : QStringLiteral("<no Label%1>").arg(numero);
}

}  // namespace

TEST(TMeilleurs, InitFillsTheTwoLabelsOfItsRowOnly) {
    TMeilleurs w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Les meilleurs scores"));
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(texte(w, n), QString()) << n;

    w.Init("Ren\xE9 <b>Dupont</b> & co", "  42", 1);
    w.Init("Zo\xE9", "-5", 10);
    EXPECT_EQ(texte(w, 1), QString::fromUtf8("René <b>Dupont</b> & co"));
    EXPECT_EQ(texte(w, 2), QStringLiteral("  42"));
    EXPECT_EQ(texte(w, 19), QString::fromUtf8("Zoé"));
    EXPECT_EQ(texte(w, 20), QStringLiteral("-5"));
    EXPECT_EQ(enfant<QLabel>(w, "Label1").textFormat(), Qt::PlainText) << "a name is never markup";
    EXPECT_TRUE(enfant<QLabel>(w, "Label20").alignment() & Qt::AlignRight);

    for (int row : {0, 11, -1, 100}) w.Init("faux", "999", row);
    for (int n = 3; n <= 18; ++n) EXPECT_EQ(texte(w, n), QString()) << n;
    EXPECT_EQ(texte(w, 1), QString::fromUtf8("René <b>Dupont</b> & co"));
    EXPECT_EQ(texte(w, 20), QStringLiteral("-5"));
}

TEST(TMeilleurs, RowsAreOrderedFromTheTop) {
    TMeilleurs w;
    w.show();
    QApplication::processEvents();
    for (int r = 2; r <= 10; ++r) {
        auto* haut = &enfant<QLabel>(w, QStringLiteral("Label%1").arg(2 * r - 3));
        auto* bas = &enfant<QLabel>(w, QStringLiteral("Label%1").arg(2 * r - 1));
        EXPECT_LT(haut->mapTo(&w, QPoint()).y(), bas->mapTo(&w, QPoint()).y()) << r;
        auto* score = &enfant<QLabel>(w, QStringLiteral("Label%1").arg(2 * r));
        EXPECT_GT(score->mapTo(&w, QPoint()).x(), bas->mapTo(&w, QPoint()).x()) << r;
    }
    auto* panel = &enfant<QFrame>(w, "Panel1");
    ASSERT_TRUE(panel);
    EXPECT_EQ(enfant<QPushButton>(w, "Button1").parentWidget(), panel);
    EXPECT_LT(panel->geometry().bottom(), enfant<QLabel>(w, "Label1").mapTo(&w, QPoint()).y());
    w.close();
}

TEST(TMeilleurs, RemplitMeilleursShowsTheTableAsItIsNow) {
    TMeilleurs w;
    Palmares p;
    p.MeilleurScore("Ann", 70);
    p.MeilleurScore("Bob", 90);
    RemplitMeilleurs(w, p);
    EXPECT_EQ(texte(w, 1), QStringLiteral("Bob"));
    EXPECT_EQ(texte(w, 2), QStringLiteral("90"));
    EXPECT_EQ(texte(w, 3), QStringLiteral("Ann"));
    EXPECT_EQ(texte(w, 4), QStringLiteral("70"));

    // An emptied table empties the rows again: nothing is left from before.
    RemplitMeilleurs(w, Palmares{});
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(texte(w, n), QString()) << n;
}

// Escape closes the window as it closes every other; Enter on Fermer, the
// close box and a click too.
TEST(TMeilleurs, EnterOnFermerAndEscapeClose) {
    TMeilleurs w;
    auto* fermer = &enfant<QPushButton>(w, "Button1");
    ASSERT_TRUE(fermer);
    EXPECT_EQ(fermer->text(), QStringLiteral("Fermer"));

    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.focusWidget(), fermer);
    QTest::keyClick(fermer, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible()) << "Escape left the window open";

    w.show();
    QApplication::processEvents();
    QTest::keyClick(fermer, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible()) << "Enter left the window open";

    // Shown again, as the frame does: the close box closes it too, and so does a click.
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    w.show();
    QTest::mouseClick(fermer, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST(TMeilleurs, EnterOrEscapeEndsTheModalRun) {
    for (const Qt::Key touche : {Qt::Key_Enter, Qt::Key_Escape}) {
        TMeilleurs w;
        // Runs inside exec(): the key goes to the widget that has the focus, as a typed key would.
        QTimer::singleShot(0, &w, [&] {
            QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, touche);
            // Should the window ignore the key, end the run so the test fails rather than waits.
            if (w.isVisible()) w.done(42);
        });
        EXPECT_NE(w.exec(), 42) << "the key did not close the window: " << touche;
    }
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        EXPECT_FALSE(fenetre->isVisible()) << fenetre->objectName().toStdString();
}
