// The design mode's drag as a state machine over screen points: move drags, the eight handle drags, the
// pointer kept within the window, the release, giving a drag up, and where the handles go.
#include "fake_rect_control.h"

#include "layouts/design_mode.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Layouts;

namespace {

constexpr int Left = 1, Right = 2, Middle = 4;

struct FakeSurface final : DragSurface {
    QRect outer{180, 70, 700, 500};  // right edge 879, bottom edge 569
    std::optional<QRect> band;
    bool captured = false;
    bool handlesShown = false;
    std::array<QPointF, SizeHandleCount> handles{};

    QRect OuterRect() const override { return outer; }
    void ShowBand(const QRect& rect) override { band = rect; }
    void HideBand() override { band.reset(); }
    void CaptureMouse(bool capture) override { captured = capture; }
    QSize HandleSizeTwips() const override { return QSize(75, 75); }
    void PlaceHandle(int index, QPointF twips) override { handles[size_t(index)] = twips; }
    void ShowHandles(bool show) override { handlesShown = show; }
};

// A control at 1500, 3000 twips, 1500 x 750 (100, 200 px; 100 x 50 px) in a client area that starts at
// (200, 100) on the screen: on the screen from (300, 300) to (400, 350).
struct DragFixture : testing::Test {
    FakeSurface surface;
    DesignDrag drag{surface};
    FakeRectControl* control = nullptr;

    void Press(QPoint cursor, QRectF bounds = QRectF(1500, 3000, 1500, 750))
    {
        auto made = std::make_unique<FakeRectControl>();
        made->bounds = bounds;
        made->origin = QPoint(200, 100);
        control = made.get();
        drag.StartMoveDrag(std::move(made), cursor);
    }
};

} // namespace

TEST_F(DragFixture, AMoveDragCarriesTheBandWithThePointerAndTheReleasePlacesTheControl)
{
    Press(QPoint(310, 305));
    EXPECT_EQ(drag.DragState, DragMoving);
    EXPECT_EQ(drag.DragOffset, QPoint(10, 5));
    EXPECT_EQ(surface.band, QRect(300, 300, 100, 50));
    EXPECT_TRUE(surface.captured);
    EXPECT_FALSE(surface.handlesShown);

    drag.MouseMove(QPoint(360, 345));
    drag.MouseMove(QPoint(410, 325));
    EXPECT_EQ(surface.band, QRect(400, 320, 100, 50));
    EXPECT_EQ(control->bounds, QRectF(1500, 3000, 1500, 750)) << "nothing moves before the release";

    // Only the left button's release ends it.
    EXPECT_FALSE(drag.MouseUp(Right));
    EXPECT_FALSE(drag.MouseUp(Middle));
    EXPECT_TRUE(drag.MouseUp(Left));
    EXPECT_EQ(control->bounds, QRectF(3000, 3300, 1500, 750));
    EXPECT_EQ(drag.DragState, DragIdle);
    EXPECT_FALSE(surface.band);
    EXPECT_FALSE(surface.captured);
    EXPECT_TRUE(surface.handlesShown);
    EXPECT_EQ(drag.DragControl.get(), control);
    EXPECT_FALSE(drag.MouseUp(Left)) << "a second release is no drag";
}

TEST_F(DragFixture, APressAndReleaseWithoutMovingSnapsEachEdgeToAWholePixel)
{
    Press(QPoint(240, 640), QRectF(481, 7920, 2055, 615));
    EXPECT_TRUE(drag.MouseUp(Left));
    EXPECT_EQ(control->bounds, QRectF(480, 7920, 2055, 615));
    EXPECT_TRUE(surface.handlesShown);
    // Handle 0 half a pixel inside the top-left corner: 480 + 8 - 37.
    EXPECT_EQ(surface.handles[0], QPointF(451, 7891));
}

TEST_F(DragFixture, EachHandleMovesItsEdgesToThePointer)
{
    struct Row {
        int handle;
        QPoint to;
        QRectF twips;
    };
    // From the control's screen rectangle (300, 300)-(400, 350); (330, 320) lies inside it.
    const Row rows[] = {
        {0, {330, 320}, {1950, 3300, 1050, 450}},
        {1, {330, 320}, {1500, 3300, 1500, 450}},
        {2, {330, 320}, {1500, 3300, 450, 450}},
        {3, {330, 320}, {1500, 3000, 450, 750}},
        {4, {330, 320}, {1500, 3000, 450, 300}},
        {5, {330, 320}, {1500, 3000, 1500, 300}},
        {6, {330, 320}, {1950, 3000, 1050, 300}},
        {7, {330, 320}, {1950, 3000, 1050, 750}},
        // Past the opposite edge: the old left edge becomes the right one, the width stays positive.
        {3, {250, 320}, {750, 3000, 750, 750}},
        {6, {450, 200}, {3000, 1500, 750, 1500}},
        // To the other edge: nothing left of the height, the control stays.
        {1, {330, 350}, {1500, 3750, 1500, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "handle " << row.handle << " to " << row.to.x() << "," << row.to.y());
        Press(QPoint(310, 305));
        ASSERT_TRUE(drag.MouseUp(Left));
        drag.HandleMouseDown(row.handle);
        EXPECT_EQ(drag.DragState, DragSizing);
        EXPECT_EQ(drag.DragHandle, row.handle);
        EXPECT_FALSE(surface.handlesShown);
        EXPECT_TRUE(surface.captured);
        drag.MouseMove(row.to);
        ASSERT_TRUE(drag.MouseUp(Left));
        EXPECT_EQ(control->bounds, row.twips);
        EXPECT_TRUE(surface.handlesShown);
    }
}

TEST_F(DragFixture, AHandleDragStartsFromTheControlAsItIsNow)
{
    Press(QPoint(310, 305));
    drag.MouseUp(Left);
    // Moved by other tools after the handles were placed.
    control->bounds = QRectF(0, 0, 1500, 750);
    drag.HandleMouseDown(4);
    EXPECT_EQ(surface.band, QRect(200, 100, 100, 50));
    drag.MouseMove(QPoint(250, 130));
    drag.MouseUp(Left);
    EXPECT_EQ(control->bounds, QRectF(0, 0, 750, 450));
}

TEST_F(DragFixture, AHandleDragBegunWithAnotherButtonEndsOnlyAtTheLeftRelease)
{
    Press(QPoint(310, 305));
    drag.MouseUp(Left);
    for (int button : {Right, Middle}) {
        drag.HandleMouseDown(5);
        EXPECT_FALSE(drag.MouseUp(button));
        drag.MouseMove(QPoint(330, 380));
        EXPECT_EQ(drag.DragState, DragSizing);
        EXPECT_TRUE(drag.MouseUp(Left));
        EXPECT_EQ(control->bounds.height(), 1200);
        control->bounds.setHeight(750);
    }
}

TEST_F(DragFixture, ThePointerIsKeptWithinTheWindowsOuterRectangle)
{
    Press(QPoint(310, 305));
    // Far right and above the window: the pointer counts as at (879, 70), the band 10, 5 left of it and above.
    drag.MouseMove(QPoint(2000, -500));
    EXPECT_EQ(surface.band, QRect(869, 65, 100, 50));
    drag.MouseUp(Left);
    // Nothing keeps the control itself inside the client area.
    EXPECT_EQ(control->bounds, QRectF(10035, -525, 1500, 750));

    drag.HandleMouseDown(4);
    drag.MouseMove(QPoint(-100, 9000));
    drag.MouseUp(Left);
    // The right edge comes to the window's left edge, 180 - 200 = -20 px in the client area, and passes the
    // left edge (669 px), which becomes the right one; the bottom edge comes to 569 - 100 = 469 px.
    EXPECT_EQ(control->bounds, QRectF(-300, -525, 10335, 7560));
}

TEST_F(DragFixture, GivingADragUpLeavesTheControlWhereItWas)
{
    Press(QPoint(310, 305));
    drag.MouseMove(QPoint(500, 500));
    EXPECT_TRUE(drag.CancelDrag());
    EXPECT_EQ(control->bounds, QRectF(1500, 3000, 1500, 750));
    EXPECT_EQ(control->moves, 0);
    EXPECT_EQ(drag.DragState, DragIdle);
    EXPECT_FALSE(surface.band);
    EXPECT_FALSE(surface.captured);
    // Still selected, with its handles around it.
    EXPECT_TRUE(surface.handlesShown);
    EXPECT_EQ(surface.handles[0], QPointF(1500 + 8 - 37, 3000 + 8 - 37));
    EXPECT_FALSE(drag.MouseUp(Left));
    EXPECT_FALSE(drag.CancelDrag());
}

TEST_F(DragFixture, LeavingDesignModeInTheMiddleOfADragForgetsTheControl)
{
    for (bool sizing : {false, true}) {
        SCOPED_TRACE(sizing ? "handle drag" : "move drag");
        Press(QPoint(310, 305));
        if (sizing) {
            drag.MouseUp(Left);
            drag.HandleMouseDown(2);
        }
        drag.MouseMove(QPoint(500, 500));
        QRectF boundsAtEnd;
        control->boundsAtEnd = &boundsAtEnd;
        drag.ClearDragSelection();
        EXPECT_EQ(boundsAtEnd, QRectF(1500, 3000, 1500, 750));
        EXPECT_FALSE(drag.DragControl);
        EXPECT_EQ(drag.DragState, DragIdle);
        EXPECT_FALSE(surface.band);
        EXPECT_FALSE(surface.captured);
        EXPECT_FALSE(surface.handlesShown);
        // No handle can be pressed without a control.
        drag.HandleMouseDown(0);
        EXPECT_EQ(drag.DragState, DragIdle);
        EXPECT_FALSE(drag.MouseUp(Left));
    }
}

TEST(SizeHandles, LieHalfAPixelInsideTheCornersAndOnTheEdgesMiddles)
{
    CRect twips;
    twips.SetLeft(480);
    twips.SetTop(8000);
    twips.SetWidth(2055);
    twips.SetHeight(615);
    const auto places = SizeHandlePlaces(twips, QSize(75, 75), 15, 15);
    // Columns 480 + 8 - 37, 480 + 1027.5 - 37, 480 + 2055 - 8 - 37; rows the same from 8000 with 307.5.
    const QPointF expected[SizeHandleCount] = {{451, 7971},    {1470.5, 7971}, {2490, 7971},   {2490, 8270.5},
                                               {2490, 8570},   {1470.5, 8570}, {451, 8570},    {451, 8270.5}};
    for (int i = 0; i < SizeHandleCount; ++i)
        EXPECT_EQ(places[size_t(i)], expected[i]) << "handle " << i;

    // At 12 twips per pixel the handle is 60 twips and half a pixel is 6.
    const auto at120 = SizeHandlePlaces(twips, QSize(60, 60), 12, 12);
    EXPECT_EQ(at120[0], QPointF(480 + 6 - 30, 8000 + 6 - 30));
    EXPECT_EQ(at120[4], QPointF(480 + 2055 - 6 - 30, 8000 + 615 - 6 - 30));
}

TEST(SizeHandles, CursorsAndEdgesFollowTheHandlesRoundTheRectangle)
{
    const int pointers[SizeHandleCount] = {8, 7, 6, 9, 8, 7, 6, 9};
    for (int i = 0; i < SizeHandleCount; ++i)
        EXPECT_EQ(HandlePointer(i), pointers[i]) << i;
    // Opposite handles move opposite edges.
    for (int i = 0; i < SizeHandleCount / 2; ++i) {
        const HandleEdges a = EdgesOfHandle(i);
        const HandleEdges b = EdgesOfHandle(i + 4);
        EXPECT_EQ(a.left, b.right) << i;
        EXPECT_EQ(a.top, b.bottom) << i;
        EXPECT_EQ(a.right, b.left) << i;
        EXPECT_EQ(a.bottom, b.top) << i;
    }
}
