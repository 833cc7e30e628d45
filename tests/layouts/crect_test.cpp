// The drag rectangle: reading and placing a control, the conversions between twips and screen pixels with
// each edge rounded half to even, ordering, and point tests.
#include "fake_rect_control.h"

#include "layouts/crect.h"

#include <gtest/gtest.h>

using Layouts::CRect;

namespace {

struct Edges {
    int left, top, right, bottom;
    bool operator==(const Edges&) const = default;
};

Edges EdgesOf(const CRect& rect) { return {rect.Left(), rect.Top(), rect.Right(), rect.Bottom()}; }

CRect RectOf(Edges e)
{
    CRect rect;
    rect.SetLeft(e.left);
    rect.SetTop(e.top);
    rect.SetRight(e.right);
    rect.SetBottom(e.bottom);
    return rect;
}

void PrintTo(const Edges& e, std::ostream* os)
{
    *os << "(" << e.left << ", " << e.top << ", " << e.right << ", " << e.bottom << ")";
}

} // namespace

TEST(CRect, ConvertsEachEdgeBetweenTwipsAndScreenPixelsHalvesToEven)
{
    struct Row {
        double perPixel;  // 15 at 96 dpi, 12 at 120 dpi
        QPoint origin;    // the container's client area on the screen
        Edges twips;
        Edges screen;
        Edges back;
    };
    const Row rows[] = {
        // 481 / 15 = 32.07 and 2536 / 15 = 169.07: every edge snaps to a whole pixel and back.
        {15, QPoint(0, 0), {481, 0, 2536, 615}, {32, 0, 169, 41}, {480, 0, 2535, 615}},
        {15, QPoint(200, 100), {481, 0, 2536, 615}, {232, 100, 369, 141}, {480, 0, 2535, 615}},
        // Left of and above the container: -8 twips (-0.53 px) is -1 px.
        {15, QPoint(10, 10), {112, 337, -8, -22}, {17, 32, 9, 9}, {105, 330, -15, -15}},
        // At 12 twips per pixel 18 twips (1.5 px) and 30 twips (2.5 px) both become 2 px, 42 (3.5) 4 px.
        {12, QPoint(0, 0), {18, 30, 42, 6}, {2, 2, 4, 0}, {24, 24, 48, 0}},
        {12, QPoint(0, 0), {-6, -18, -30, -42}, {0, -2, -2, -4}, {0, -24, -24, -48}},
        {12, QPoint(-50, 30), {1206, 600, 2406, 1206}, {50, 80, 150, 130}, {1200, 600, 2400, 1200}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "per pixel " << row.perPixel << ", origin " << row.origin.x() << ","
                                        << row.origin.y() << ", twips " << testing::PrintToString(row.twips));
        FakeRectControl control;
        control.perPixel = row.perPixel;
        control.origin = row.origin;
        CRect rect = RectOf(row.twips);
        rect.TwipsToScreen(control);
        EXPECT_EQ(EdgesOf(rect), row.screen);
        rect.ScreenToTwips(control);
        EXPECT_EQ(EdgesOf(rect), row.back);
    }
}

TEST(CRect, NormalizeRectSwapsReversedEdgesOnly)
{
    struct Row {
        Edges before, after;
    };
    const Row rows[] = {
        {{50, 10, 20, 40}, {20, 10, 50, 40}},
        {{10, 40, 10, 10}, {10, 10, 10, 40}},
        {{30, 20, 10, 5}, {10, 5, 30, 20}},
        {{1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const Row& row : rows) {
        CRect rect = RectOf(row.before);
        rect.NormalizeRect();
        EXPECT_EQ(EdgesOf(rect), row.after) << testing::PrintToString(row.before);
    }
}

TEST(CRect, WidthAndHeightMoveTheRightAndBottomEdge)
{
    CRect rect = RectOf({100, 10, 140, 50});
    rect.SetWidth(-60);
    rect.SetHeight(25);
    EXPECT_EQ(EdgesOf(rect), (Edges{100, 10, 40, 35}));
    // Reversed until something puts it in order.
    EXPECT_EQ(rect.Width(), -60);
    rect.NormalizeRect();
    EXPECT_EQ(rect.Width(), 60);
    EXPECT_EQ(rect.Height(), 25);
}

TEST(CRect, PointsOnTheLeftAndTopEdgesAreInsideThoseOnTheRightAndBottomAreNot)
{
    const CRect rect = RectOf({0, 0, 10, 10});
    struct Row {
        float x, y;
        bool inside;
    };
    const Row rows[] = {
        {0, 0, true}, {9.5f, 9.99f, true}, {10, 5, false}, {5, 10, false}, {-0.01f, 5, false}, {5, -0.5f, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(rect.PtInRect(row.x, row.y), row.inside) << row.x << ", " << row.y;
    EXPECT_FALSE(RectOf({5, 0, 5, 10}).PtInRect(5, 5));
}

TEST(CRect, ReadsAControlsBoundsAndPutsThemBackInOneMove)
{
    FakeRectControl control;
    control.bounds = QRectF(480, 7920, 2055, 615);
    CRect rect;
    rect.SetRectToCtrl(control);
    EXPECT_EQ(EdgesOf(rect), (Edges{480, 7920, 2535, 8535}));
    EXPECT_EQ(rect.LineFlags(), 0);

    // Each sum is rounded once, after adding: 10.5 + 20.25 = 30.75 gives 31, not 10 + 20.
    control.bounds = QRectF(10.5, 2.5, 20.25, 1.0);
    rect.SetRectToCtrl(control);
    EXPECT_EQ(EdgesOf(rect), (Edges{10, 2, 31, 4}));

    CRect reversed = RectOf({100, 10, 40, 50});
    reversed.SetCtrlToRect(control);
    EXPECT_EQ(control.bounds, QRectF(40, 10, 60, 40));
    EXPECT_EQ(control.moves, 1);
    EXPECT_EQ(EdgesOf(reversed), (Edges{40, 10, 100, 50}));
}

TEST(CRect, ALineKeepsTheDirectionItWasReadWith)
{
    FakeRectControl line;
    line.line = Layouts::LineEnds{100, 50, 20, 10};
    CRect rect;
    rect.SetRectToCtrl(line);
    EXPECT_EQ(EdgesOf(rect), (Edges{20, 10, 100, 50}));
    EXPECT_EQ(rect.LineFlags(), 3);
    rect.SetLeft(rect.Left() + 5);
    rect.SetRight(rect.Right() + 5);
    rect.SetCtrlToRect(line);
    ASSERT_TRUE(line.line);
    EXPECT_EQ(line.line->X1, 105);
    EXPECT_EQ(line.line->X2, 25);
    EXPECT_EQ(line.line->Y1, 50);
    EXPECT_EQ(line.line->Y2, 10);
    EXPECT_EQ(line.moves, 0);

    // A line read left to right, top to bottom, sets no flag; reading a box clears the flags.
    line.line = Layouts::LineEnds{0, 0, 10, 5};
    rect.SetRectToCtrl(line);
    EXPECT_EQ(rect.LineFlags(), 0);
    line.line = Layouts::LineEnds{10, 0, 0, 5};
    rect.SetRectToCtrl(line);
    EXPECT_EQ(rect.LineFlags(), 1);
    FakeRectControl box;
    rect.SetRectToCtrl(box);
    EXPECT_EQ(rect.LineFlags(), 0);
}
