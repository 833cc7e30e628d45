/*
 * Checks the conversion between twips and pixels, then what builds on it: placing child controls,
 * sizing a main window and fitting a stored size to a screen. Most tests fix the twips per pixel
 * through a guard object, because the real value depends on the screen and the override is state
 * shared by every conversion. The control tests compare the twips read back with the pixel
 * geometry Qt holds. The main window tests share a fixture whose resize handler records the client
 * area and then calls a hook the test may set.
 */
#include "platform/twips.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// TwipsPerPixel fixed for one test.
struct FixedTwips {
    explicit FixedTwips(double perPixel) { Twips::SetTwipsPerPixelOverride(perPixel); }
    // Clears the override instead of bringing back an earlier one, so with two guards nested the
    // outer value would be lost.
    ~FixedTwips() { Twips::SetTwipsPerPixelOverride(std::nullopt); }
};

} // namespace

TEST(TwipsPerPixel, ComesFromTheScreenAtEachUse)
{
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    EXPECT_DOUBLE_EQ(Twips::TwipsPerPixelX(), 1440.0 / dpi);
    {
        FixedTwips twelve(12);
        // At 12 twips per pixel, 18 is 1.5 pixels and 30 is 2.5. Both give 2, so an exact half
        // goes to the even neighbour.
        EXPECT_EQ(Twips::TwipsToPixelsX(18), 2);
        EXPECT_EQ(Twips::TwipsToPixelsX(30), 2);
        // A new override counts from the next call, inside the same guard. 7 / 15 = 0.47 gives 0
        // and 8 / 15 = 0.53 gives 1.
        Twips::SetTwipsPerPixelOverride(15);
        EXPECT_EQ(Twips::TwipsToPixelsX(30), 2);
        EXPECT_EQ(Twips::TwipsToPixelsY(7), 0);
        EXPECT_EQ(Twips::TwipsToPixelsY(8), 1);
        EXPECT_EQ(Twips::PixelsToTwipsX(5), 75);
    }
    EXPECT_DOUBLE_EQ(Twips::TwipsPerPixelY(), 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

TEST(ControlTwips, WhatIsSetReadsBackExactly)
{
    FixedTwips fifteen(15);
    QWidget parent;
    QLabel control(&parent);
    ASSERT_TRUE(Twips::Move(&control, 481, 8000, 2155, 6100));
    EXPECT_EQ(Twips::Left(&control), 481);
    EXPECT_EQ(Twips::Top(&control), 8000);
    EXPECT_EQ(Twips::Width(&control), 2155);
    EXPECT_EQ(Twips::Height(&control), 6100);
    // Each edge rounded on its own: left 32.07 -> 32, right 175.73 -> 176; top 533.3 -> 533, bottom 940 -> 940.
    EXPECT_EQ(control.geometry(), QRect(32, 533, 144, 407));

    // The left edge was rounded to pixel 32, which would read back as 480. Getting 481 shows that
    // changing the width keeps the exact left.
    ASSERT_TRUE(Twips::SetWidth(&control, 2160));
    EXPECT_EQ(Twips::Left(&control), 481);
    EXPECT_EQ(Twips::Width(&control), 2160);

    // A negative size is refused as a whole and leaves the stored twips alone, while zero is a
    // valid size.
    EXPECT_FALSE(Twips::SetHeight(&control, -1));
    EXPECT_FALSE(Twips::Move(&control, 0, 0, -15, 10));
    EXPECT_EQ(Twips::Height(&control), 6100);
    EXPECT_TRUE(Twips::Move(&control, 0, 0, 0, 0));

    // Placed by something else: the pixels are the truth again.
    ASSERT_TRUE(Twips::Move(&control, 481, 8000, 2155, 6100));
    control.setGeometry(10, 20, 30, 40);
    EXPECT_EQ(Twips::Left(&control), 150);
    EXPECT_EQ(Twips::Height(&control), 600);
}

// With 12 twips per pixel, a's right edge and b's left edge are both 18 twips, 1.5 pixels, and
// round to 2. Rounding a's width instead would end it at 0 + 1 = 1 and leave a gap of one pixel.
TEST(ControlTwips, NeighboursSharingAnEdgeShareThePixel)
{
    FixedTwips twelve(12);
    QWidget parent;
    QLabel a(&parent), b(&parent);
    ASSERT_TRUE(Twips::Move(&a, 6, 0, 12, 30));   // 0.5 .. 1.5 pixels
    ASSERT_TRUE(Twips::Move(&b, 18, 0, 12, 30));  // 1.5 .. 2.5 pixels
    // QRect::right() is the last pixel inside the rectangle, so the edge itself is one further.
    EXPECT_EQ(a.geometry().right() + 1, b.geometry().left());
    EXPECT_EQ(a.geometry().x(), 0);
    EXPECT_EQ(b.geometry().x(), 2);
}

namespace {

struct MainWindowFixture : ::testing::Test {
    MainWindowFixture() : fifteen(15)
    {
        window.setCentralWidget(new QWidget);
        // A menu gives the bar a height, which makes the client area lower than the window.
        window.menuBar()->addMenu("&File");
        twips = new WindowTwips(&window);
        twips->SetResizeHandler([this] {
            ++resizes;
            seen.push_back({twips->ScaleWidth(), twips->ScaleHeight()});
            if (onResize)
                onResize();
        });
    }
    // Declared before the window, so the override is set before the window is built and cleared
    // after it is destroyed.
    FixedTwips fifteen;
    QMainWindow window;
    WindowTwips* twips = nullptr;
    int resizes = 0;
    std::vector<std::pair<int, int>> seen;
    std::function<void()> onResize;
};

} // namespace

TEST_F(MainWindowFixture, SettingTheSizeRunsResizeAtOnceWithTheNewClientArea)
{
    // 11580 x 9780 twips are 772 x 652 pixels. The window has not been shown, so only the menu bar
    // is taken off the client height.
    ASSERT_TRUE(twips->SetSizeTwips(11580, 9780));
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(twips->Width(), 11580);
    EXPECT_EQ(twips->Height(), 9780);
    const int menu = window.menuBar()->sizeHint().height();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, 11580);
    EXPECT_EQ(seen[0].second, (652 - menu) * 15);

    ASSERT_TRUE(twips->SetSizeTwips(11580, 9780));
    EXPECT_EQ(resizes, 1) << "the same size again is no change";
    // 11581 / 15 = 772.07 still rounds to 772 pixels: the new twips are kept, but the handler has
    // nothing to react to.
    ASSERT_TRUE(twips->SetWidth(11581));
    EXPECT_EQ(resizes, 1) << "the same pixels are no change";
    EXPECT_EQ(twips->Width(), 11581);
    ASSERT_TRUE(twips->SetWidth(6100));
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(twips->Width(), 6100) << "406.67 pixels, but the twips set come back";
    EXPECT_FALSE(twips->SetHeight(-15));
    EXPECT_EQ(resizes, 2);

    // 2000 / 15 rounds to 133 pixels, which would read back as 1995, so the place too is
    // remembered in twips.
    twips->MoveTwips(2000, 500);
    EXPECT_EQ(twips->Left(), 2000);
    EXPECT_EQ(twips->Top(), 500);
}

TEST_F(MainWindowFixture, ResizeRunsOnFirstShowOnceAndNotForTheHeldBackEvent)
{
    ASSERT_TRUE(twips->SetSizeTwips(9000, 6000));
    ASSERT_EQ(resizes, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(resizes, 2);
    // Qt holds back the resize event of a hidden widget until it is shown. Handling what is still
    // queued must not run the handler a second time.
    QApplication::processEvents();
    EXPECT_EQ(resizes, 2);

    // Shown, the window has a frame, and the outer size set before it was known includes it.
    ASSERT_NE(window.frameGeometry().size(), window.size());
    EXPECT_EQ(window.frameGeometry().size(), QSize(600, 400));
    EXPECT_EQ(seen.back().first, (600 - (window.frameGeometry().width() - window.width())) * 15);
    ASSERT_TRUE(twips->SetSizeTwips(9000, 6000));
    EXPECT_EQ(window.frameGeometry().size(), QSize(600, 400));
    EXPECT_EQ(resizes, 2) << "the same outer size again is no change";

    // QWidget::resize sets the size without the frame, so the outer width is more than 700 pixels
    // and Width() has to follow the frame.
    window.resize(700, 500);  // the user drags the frame
    QApplication::processEvents();
    EXPECT_EQ(resizes, 3);
    EXPECT_EQ(twips->Width(), window.frameGeometry().width() * 15);

    window.showMinimized();
    QApplication::processEvents();
    EXPECT_EQ(twips->ScaleWidth(), 0);
    EXPECT_EQ(twips->ScaleHeight(), 0);
    EXPECT_EQ(resizes, 4);
    EXPECT_EQ(seen.back(), std::make_pair(0, 0));
    window.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(resizes, 5);
    EXPECT_GT(twips->ScaleWidth(), 0);
}

TEST_F(MainWindowFixture, ASizeSetInsideResizeIsHandledAfterItNotInsideIt)
{
    int depth = 0;
    int deepest = 0;
    onResize = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        // The first run sees 6000 and asks for 9000. The second run comes after the first has
        // returned, sees 9000 and asks for nothing, hence two runs at depth 1.
        if (twips->Width() < 9000)
            twips->SetWidth(9000);
        --depth;
    };
    ASSERT_TRUE(twips->SetSizeTwips(6000, 6000));
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(twips->Width(), 9000);
    EXPECT_EQ(seen.back().first, 9000);

    // A handler that never settles is not run without end.
    int rounds = 0;
    onResize = [&] {
        ++rounds;
        // 150 twips are 10 pixels, so each round is a real change and asks for another one.
        twips->SetWidth(twips->Width() + 150);
    };
    ASSERT_TRUE(twips->SetWidth(3000));
    EXPECT_GT(rounds, 1);
    EXPECT_LT(rounds, 20);
}

TEST(WindowFit, AStoredSizeIsKeptBetweenTheMinimumAndTheScreen)
{
    const QSize minimum(6000, 4500);
    const QSize screen(24000, 18000);
    struct Case { QSize wanted; QSize available; QSize expected; };
    // Width and height are limited separately: 30000 x 3000 becomes 24000 x 4500. The available
    // area wins over the minimum, and 1 wins over both.
    const Case cases[] = {
        {{11580, 9780}, screen, {11580, 9780}},
        {{1, 7}, screen, minimum},
        {{0, 0}, screen, minimum},
        {{-2147483647 - 1, -5}, screen, minimum},
        {{2147483647, 2147483647}, screen, screen},
        {{24000, 18000}, screen, screen},
        {{30000, 3000}, screen, {24000, 4500}},
        // A screen smaller than the minimum: the window fits the screen.
        {{11580, 9780}, {4800, 3600}, {4800, 3600}},
        // No area at all still gives a window of some size, never 0.
        {{11580, 9780}, {0, -15}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wanted.width() << "x" << c.wanted.height());
        EXPECT_EQ(Twips::FitWindowSize(c.wanted, minimum, c.available), c.expected);
    }
}

TEST_F(MainWindowFixture, APlaceAtTheEndsOfTheRangeMovesTheWindowWithoutOverflow)
{
    // One twip per pixel lets the ends of the int range reach the pixel arithmetic undivided. The
    // fixture's guard clears this override as well.
    Twips::SetTwipsPerPixelOverride(1);
    ASSERT_TRUE(twips->SetSizeTwips(6000, 4500));
    twips->MoveTwips(2147483647, -2147483647 - 1);
    const QRect frame = window.frameGeometry();
    EXPECT_EQ(frame.topLeft(), QPoint(QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX));
    // The right edge is the left plus the width, so a place left at the largest int would wrap to
    // a negative edge.
    EXPECT_GT(frame.right(), frame.left());
    EXPECT_EQ(twips->Left(), QWIDGETSIZE_MAX);
}
