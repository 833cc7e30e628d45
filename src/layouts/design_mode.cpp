#include "layouts/design_mode.h"

#include "platform/numbers.h"

#include <algorithm>
#include <utility>

namespace Layouts {

namespace {

// Pointer numbers of the forms engine.
constexpr int PointerSizeNESW = 6;
constexpr int PointerSizeNS = 7;
constexpr int PointerSizeNWSE = 8;
constexpr int PointerSizeWE = 9;

constexpr int LeftButton = 1;

} // namespace

HandleEdges EdgesOfHandle(int index)
{
    switch (index) {
    case 0: return {true, true, false, false};
    case 1: return {false, true, false, false};
    case 2: return {false, true, true, false};
    case 3: return {false, false, true, false};
    case 4: return {false, false, true, true};
    case 5: return {false, false, false, true};
    case 6: return {true, false, false, true};
    case 7: return {true, false, false, false};
    default: return {};
    }
}

int HandlePointer(int index)
{
    constexpr int pointers[SizeHandleCount] = {PointerSizeNWSE, PointerSizeNS, PointerSizeNESW, PointerSizeWE,
                                               PointerSizeNWSE, PointerSizeNS, PointerSizeNESW, PointerSizeWE};
    return index >= 0 && index < SizeHandleCount ? pointers[index] : 0;
}

std::array<QPointF, SizeHandleCount> SizeHandlePlaces(const CRect& twips, QSize handleTwips, double perPixelX,
                                                      double perPixelY)
{
    const int halfWidth = handleTwips.width() / 2;
    const int halfHeight = handleTwips.height() / 2;
    // Half a pixel inside the rectangle, so that a corner handle's centre lies on the control.
    const int insideX = Numbers::RoundHalfEven(0.5 * perPixelX);
    const int insideY = Numbers::RoundHalfEven(0.5 * perPixelY);
    const double l = twips.Left();
    const double t = twips.Top();
    const double w = twips.Width();
    const double h = twips.Height();
    const double columns[3] = {l + insideX - halfWidth, l + w / 2 - halfWidth, l + w - insideX - halfWidth};
    const double rows[3] = {t + insideY - halfHeight, t + h / 2 - halfHeight, t + h - insideY - halfHeight};
    // Clockwise from the top-left corner: (column, row) of each handle.
    constexpr int cells[SizeHandleCount][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    std::array<QPointF, SizeHandleCount> places;
    for (int i = 0; i < SizeHandleCount; ++i)
        places[size_t(i)] = QPointF(columns[cells[i][0]], rows[cells[i][1]]);
    return places;
}

QPoint KeepInside(QPoint point, const QRect& area)
{
    if (area.isEmpty())
        return point;
    return QPoint(std::clamp(point.x(), area.left(), area.right()), std::clamp(point.y(), area.top(), area.bottom()));
}

void DesignDrag::StartMoveDrag(std::unique_ptr<CRectControl> control, QPoint cursor)
{
    if (!control)
        return;
    ShowSizeHandles(false);
    DragControl = std::move(control);
    DragRect.SetRectToCtrl(*DragControl);
    DragRect.TwipsToScreen(*DragControl);
    DragOffset = cursor - QPoint(DragRect.Left(), DragRect.Top());
    DrawDragRect();
    DragState = DragMoving;
    surface_.CaptureMouse(true);
}

void DesignDrag::HandleMouseDown(int index)
{
    // Handles show only around a control; one pressed in the middle of a drag changes nothing.
    if (!DragControl || DragState != DragIdle || index < 0 || index >= SizeHandleCount)
        return;
    // From the control's bounds as they are now: other tools may have moved it since the handles were placed.
    DragRect.SetRectToCtrl(*DragControl);
    DragRect.TwipsToScreen(*DragControl);
    DragHandle = qint16(index);
    ShowSizeHandles(false);
    DragState = DragSizing;
    DrawDragRect();
    surface_.CaptureMouse(true);
}

void DesignDrag::MouseMove(QPoint cursor)
{
    if (DragState == DragIdle)
        return;
    const QPoint at = KeepInside(cursor, surface_.OuterRect());
    if (DragState == DragMoving) {
        const int width = DragRect.Width();
        const int height = DragRect.Height();
        DragRect.SetLeft(at.x() - DragOffset.x());
        DragRect.SetTop(at.y() - DragOffset.y());
        DragRect.SetRight(DragRect.Left() + width);
        DragRect.SetBottom(DragRect.Top() + height);
    } else {
        // The edge jumps to the pointer; it may pass the opposite edge, which the release puts in order.
        const HandleEdges edges = EdgesOfHandle(DragHandle);
        if (edges.left)
            DragRect.SetLeft(at.x());
        if (edges.right)
            DragRect.SetRight(at.x());
        if (edges.top)
            DragRect.SetTop(at.y());
        if (edges.bottom)
            DragRect.SetBottom(at.y());
    }
    DrawDragRect();
}

bool DesignDrag::MouseUp(int button)
{
    if (button != LeftButton || DragState == DragIdle || !DragControl)
        return false;
    surface_.HideBand();
    DragRect.ScreenToTwips(*DragControl);
    DragRect.SetCtrlToRect(*DragControl);
    ShowSizeHandles(true);
    EndCapture();
    return true;
}

bool DesignDrag::CancelDrag()
{
    if (DragState == DragIdle)
        return false;
    surface_.HideBand();
    EndCapture();
    if (DragControl) {
        DragRect.SetRectToCtrl(*DragControl);
        ShowSizeHandles(true);
    }
    return true;
}

void DesignDrag::ClearDragSelection()
{
    // Design mode may end in the middle of a drag: the band and the grab go with it.
    if (DragState != DragIdle) {
        surface_.HideBand();
        EndCapture();
    }
    DragControl.reset();
    ShowSizeHandles(false);
    DragState = DragIdle;
}

void DesignDrag::ShowSizeHandles(bool show)
{
    if (DragControl && show) {
        const auto places = SizeHandlePlaces(DragRect, surface_.HandleSizeTwips(), DragControl->TwipsPerPixelX(),
                                             DragControl->TwipsPerPixelY());
        for (int i = 0; i < SizeHandleCount; ++i)
            surface_.PlaceHandle(i, places[size_t(i)]);
    }
    surface_.ShowHandles(show);
}

void DesignDrag::DrawDragRect()
{
    CRect band = DragRect;
    band.NormalizeRect();
    surface_.ShowBand(QRect(band.Left(), band.Top(), band.Width(), band.Height()));
}

void DesignDrag::EndCapture()
{
    surface_.CaptureMouse(false);
    DragState = DragIdle;
}

} // namespace Layouts
