/*
 * Checks how a window's frame is brought back onto a screen, first as plain arithmetic on
 * rectangles and then on a real widget. KeepOnScreen leaves a frame alone while enough of its
 * title bar can be reached, whereas KeepWithin moves it until it lies wholly inside one area. The
 * tables pass screens as rectangles, so they do not depend on the machine; the last test uses the
 * primary screen.
 */
#include "platform/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

TEST(WindowPlace, APlaceOffEveryScreenComesBackOntoTheNearestOne)
{
    const QList<QRect> one = {QRect(0, 0, 1600, 1200)};
    const QList<QRect> two = {QRect(0, 0, 1600, 1200), QRect(1600, -200, 1280, 1024)};
    const QSize frame(772, 652);
    constexpr int kMax = 2147483647;
    constexpr int kMin = -2147483647 - 1;
    struct Case { QPoint place; QList<QRect> areas; QPoint expected; };
    // On the single screen the furthest place for the whole frame is 1600 - 772 = 828 across and
    // 1200 - 652 = 548 down. At x = -61 the frame still shows 711 pixels and is moved all the
    // same, so it is the start of the title bar that counts, not its visible length.
    const Case cases[] = {
        {{133, 33}, one, {133, 33}},
        // Partly off, with 40 x 10 pixels of the title bar's start still there to grab: left alone.
        {{1550, 1190}, one, {1550, 1190}},
        {{-60, 10}, one, {-60, 10}},
        // Less than that: brought back.
        {{-61, 10}, one, {0, 10}},
        {{-99, 10}, one, {0, 10}},
        {{1561, 1190}, one, {828, 548}},
        {{1550, 1191}, one, {828, 548}},
        {{1600, 33}, one, {828, 33}},
        {{kMax, kMax}, one, {828, 548}},
        {{kMin, kMin}, one, {0, 0}},
        {{kMax, kMin}, one, {828, 0}},
        {{3000, 100}, two, {2880 - 772, 100}},
        {{1700, -150}, two, {1700, -150}},
        {{5000, kMin}, two, {2880 - 772, -200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.place.x() << "," << c.place.y());
        EXPECT_EQ(WindowPlace::KeepOnScreen(c.place, frame, c.areas), c.expected);
    }
    // A window larger than the screen keeps its title bar on it.
    EXPECT_EQ(WindowPlace::KeepOnScreen({kMax, 5000}, QSize(3000, 2000), one), QPoint(0, 0));
    // With no screens there is nothing to move to, and the place comes back unchanged.
    EXPECT_EQ(WindowPlace::KeepOnScreen({kMax, kMax}, frame, {}), QPoint(kMax, kMax));
}

TEST(WindowPlace, AFrameKeptWithinAnAreaMovesNoFurtherThanItTakes)
{
    const QRect area(100, 50, 1280, 1024);
    const QSize frame(772, 652);
    constexpr int kMax = 2147483647;
    struct Case { QPoint place; QSize frame; QPoint expected; };
    // The area ends at 100 + 1280 = 1380 and 50 + 1024 = 1074, which the expected places subtract
    // the frame from.
    const Case cases[] = {
        {{200, 60}, frame, {200, 60}},
        // Partly off with the title bar still on it: moved in all the same.
        {{1000, 500}, frame, {1380 - 772, 1074 - 652}},
        {{50, 40}, frame, {100, 50}},
        {{kMax, -kMax - 1}, frame, {1380 - 772, 50}},
        // Larger than the area: its top-left corner on it.
        {{300, 300}, QSize(2000, 1100), {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.place.x() << "," << c.place.y());
        EXPECT_EQ(WindowPlace::KeepWithin(c.place, c.frame, area), c.expected);
    }
}

TEST(WindowPlace, AWindowIsMovedOnlyWhereItsFrameMustGoElsewhere)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    // The widget is not shown, so it has no frame yet and its frame geometry equals its geometry.
    window.setGeometry(area.x() + 10, area.y() + 20, 300, 200);
    WindowPlace::KeepOnScreen(&window);
    WindowPlace::KeepWithin(&window);
    EXPECT_EQ(window.frameGeometry().topLeft(), area.topLeft() + QPoint(10, 20));

    window.move(area.x() + area.width() + 5000, area.y() + 40);
    WindowPlace::KeepWithin(&window);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(area.x() + area.width() - 300, area.y() + 40));

    window.move(area.x() - 5000, area.y() - 5000);
    WindowPlace::KeepOnScreen(&window);
    EXPECT_TRUE(area.contains(window.frameGeometry()));
}
