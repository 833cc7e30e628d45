#pragma once
// The design mode's drag: a control of the main window moved with the mouse, or sized by one of the eight
// handles around it, as a state machine over screen points. What the window system does for it (the band,
// the pointer grab, the handles' widgets) lies behind DragSurface, so the rules run without a window.

#include "layouts/crect.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <array>
#include <memory>

namespace Layouts {

// DragState
inline constexpr int DragIdle = 0;
inline constexpr int DragMoving = 1;
inline constexpr int DragSizing = 2;

inline constexpr int SizeHandleCount = 8;
inline constexpr int SizeHandlePixels = 5;

// The edges a handle's drag moves; the handles run clockwise from the top-left corner.
struct HandleEdges {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};
HandleEdges EdgesOfHandle(int index);

// The mouse pointer over a handle, in the forms engine's numbers: 6 north-east/south-west, 7 north/south,
// 8 north-west/south-east, 9 west/east.
int HandlePointer(int index);

// The top-left corners of the eight handles around a rectangle, all in twips of the main window's client
// area. Halves are kept: each place becomes a whole pixel in one rounding.
std::array<QPointF, SizeHandleCount> SizeHandlePlaces(const CRect& twips, QSize handleTwips, double perPixelX,
                                                      double perPixelY);

// A point brought inside a rectangle whose right and bottom edges lie outside it, as a confined pointer is.
QPoint KeepInside(QPoint point, const QRect& area);

class DragSurface {
public:
    virtual ~DragSurface() = default;
    // The main window's outer rectangle, frame and caption included, screen pixels: the pointer's range.
    virtual QRect OuterRect() const = 0;
    // The band, screen pixels, put in order; showing it again moves it.
    virtual void ShowBand(const QRect& band) = 0;
    virtual void HideBand() = 0;
    // While captured, every mouse event goes to the main window, wherever the pointer is.
    virtual void CaptureMouse(bool capture) = 0;
    virtual QSize HandleSizeTwips() const = 0;
    virtual void PlaceHandle(int index, QPointF twips) = 0;
    virtual void ShowHandles(bool show) = 0;
};

class DesignDrag {
public:
    explicit DesignDrag(DragSurface& surface) : surface_(surface) {}

    // The control of the last design-mode press: the one dragged and the one the handles surround.
    std::unique_ptr<CRectControl> DragControl;
    int DragState = DragIdle;
    // The handle being dragged, 0 to 7.
    qint16 DragHandle = 0;
    // Screen pixels while a drag runs, twips of the main window's client area after it.
    CRect DragRect;
    // In a move drag: the pointer's offset from the band's top-left corner.
    QPoint DragOffset;

    // A press on a control at the pointer's screen position.
    void StartMoveDrag(std::unique_ptr<CRectControl> control, QPoint cursor);
    // A press on a handle, with any button.
    void HandleMouseDown(int index);
    void MouseMove(QPoint cursor);
    // The control takes the band's place at the release of the left button; true when a drag so ended.
    bool MouseUp(int button);
    // A drag given up: the control stays where it was, its handles around it; false when none ran.
    bool CancelDrag();
    // Design mode over: no control selected, no handles, no drag.
    void ClearDragSelection();
    void ShowSizeHandles(bool show);
    void DrawDragRect();

private:
    void EndCapture();

    DragSurface& surface_;
};

} // namespace Layouts
