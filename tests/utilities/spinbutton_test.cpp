/*
 * Checks that SpinButton emits upClick or downClick from a press, from hand-fired repeat-timer
 * timeouts and from arrow keys. It also checks that the repeat pauses when the cursor leaves the
 * held arrow and stops on release.
 */
#include "utilities/spinbutton.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The repeat is driven by hand through the control's own timer, so that no
// test depends on how long anything takes.
TEST(SpinButton, AHeldArrowRepeatsAfter400ThenEvery100MsUntilReleased) {
    SpinButton spin;
    spin.resize(22, 40);
    spin.show();
    QSignalSpy ups(&spin, &SpinButton::upClick);
    QSignalSpy downs(&spin, &SpinButton::downClick);
    // The control's QTimer child is taken as the repeat timer; if there is none, the test stops
    // here.
    auto* repeater = spin.findChild<QTimer*>();
    ASSERT_TRUE(repeater);
    const QPoint up(11, 5);
    // The real cursor is placed over the upper arrow, because leaving the arrow is later simulated
    // by moving the cursor.
    QCursor::setPos(spin.mapToGlobal(up));

    QTest::mousePress(&spin, Qt::LeftButton, Qt::NoModifier, up);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_TRUE(repeater->isActive());
    EXPECT_EQ(repeater->interval(), 400);
    // The press counts one; these two timeouts add two, so 3. After the first, the interval has
    // changed from 400 to 100.
    QMetaObject::invokeMethod(repeater, "timeout");
    QMetaObject::invokeMethod(repeater, "timeout");
    EXPECT_EQ(ups.count(), 3);
    EXPECT_EQ(repeater->interval(), 100);
    QCursor::setPos(spin.mapToGlobal(QPoint(11, 35)));  // slid off the held arrow: it pauses
    QMetaObject::invokeMethod(repeater, "timeout");
    EXPECT_EQ(ups.count(), 3);
    EXPECT_EQ(downs.count(), 0);
    QTest::mouseRelease(&spin, Qt::LeftButton, Qt::NoModifier, up);
    EXPECT_FALSE(repeater->isActive());
    EXPECT_EQ(downs.count(), 0);

    // y 35 in the 40-high control falls on the lower arrow.
    QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, QPoint(11, 35));
    EXPECT_EQ(downs.count(), 1);
    EXPECT_FALSE(repeater->isActive());
    QTest::keyClick(&spin, Qt::Key_Down);
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(downs.count(), 2);
    EXPECT_EQ(ups.count(), 4);
}

}  // namespace
