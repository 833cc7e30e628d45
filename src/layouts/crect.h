#pragma once
// A whole-number rectangle that carries a control's bounds between twips of its container and screen
// pixels: the design mode's drag rectangle. Every conversion rounds each edge on its own, halves to even,
// so a round trip through pixels snaps each edge to a whole pixel.

#include <QPoint>
#include <QtGlobal>

#include <optional>

namespace Layouts {

// A line control's end points, twips.
struct LineEnds {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};

// A control as CRect reaches it: its bounds in twips of its container's client area, and that container's
// place on the screen. CRect keeps no reference to it between calls.
class CRectControl {
public:
    virtual ~CRectControl() = default;
    // A line control answers its end points; every other control none.
    virtual std::optional<LineEnds> Line() const { return std::nullopt; }
    virtual void SetLine(const LineEnds&) {}
    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    // All four at once; a control may refuse what it cannot take.
    virtual void Move(int left, int top, int width, int height) = 0;
    // Read at each use: the screen's resolution may change while the program runs.
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    // Pixels of the container's client area to and from screen pixels.
    virtual QPoint ClientToScreen(QPoint client) const = 0;
    virtual QPoint ScreenToClient(QPoint screen) const = 0;
};

class CRect {
public:
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Right() const { return right_; }
    int Bottom() const { return bottom_; }
    void SetLeft(int left) { left_ = left; }
    void SetTop(int top) { top_ = top; }
    void SetRight(int right) { right_ = right; }
    void SetBottom(int bottom) { bottom_ = bottom; }
    // Setting a width or height moves the right or bottom edge; a negative one leaves the rectangle reversed.
    int Width() const { return right_ - left_; }
    int Height() const { return bottom_ - top_; }
    void SetWidth(int width) { right_ = left_ + width; }
    void SetHeight(int height) { bottom_ = top_ + height; }
    // Bit 0: the line read last ran from right to left; bit 1: from bottom to top. 0 after any other control.
    quint16 LineFlags() const { return lineFlags_; }

    // The control's bounds, twips; a line's are put in order, its direction kept in LineFlags.
    void SetRectToCtrl(const CRectControl& control);
    // The rectangle, put in order, onto the control in one move; a line gets back the direction it was read with.
    void SetCtrlToRect(CRectControl& control);
    // Screen pixels to twips of the control's container, and back.
    void ScreenToTwips(const CRectControl& control);
    void TwipsToScreen(const CRectControl& control);
    void NormalizeRect();
    // The left and top edges belong to the rectangle, the right and bottom edges do not.
    bool PtInRect(float x, float y) const;

private:
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
    quint16 lineFlags_ = 0;
};

} // namespace Layouts
