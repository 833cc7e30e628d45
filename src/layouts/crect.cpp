#include "layouts/crect.h"

#include "platform/numbers.h"

#include <utility>

namespace Layouts {

namespace {

constexpr quint16 LineRightToLeft = 1;
constexpr quint16 LineBottomToTop = 2;

int Whole(double value) { return Numbers::RoundHalfEven(value); }

} // namespace

void CRect::SetRectToCtrl(const CRectControl& control)
{
    lineFlags_ = 0;
    if (const std::optional<LineEnds> line = control.Line()) {
        left_ = Whole(line->X1);
        top_ = Whole(line->Y1);
        right_ = Whole(line->X2);
        bottom_ = Whole(line->Y2);
        if (left_ > right_)
            lineFlags_ |= LineRightToLeft;
        if (top_ > bottom_)
            lineFlags_ |= LineBottomToTop;
        if (lineFlags_)
            NormalizeRect();
        return;
    }
    left_ = Whole(control.Left());
    top_ = Whole(control.Top());
    right_ = Whole(control.Left() + control.Width());
    bottom_ = Whole(control.Top() + control.Height());
}

void CRect::SetCtrlToRect(CRectControl& control)
{
    if (!control.Line()) {
        NormalizeRect();
        control.Move(left_, top_, right_ - left_, bottom_ - top_);
        return;
    }
    LineEnds ends;
    const bool rightToLeft = lineFlags_ & LineRightToLeft;
    const bool bottomToTop = lineFlags_ & LineBottomToTop;
    ends.X1 = rightToLeft ? right_ : left_;
    ends.X2 = rightToLeft ? left_ : right_;
    ends.Y1 = bottomToTop ? bottom_ : top_;
    ends.Y2 = bottomToTop ? top_ : bottom_;
    control.SetLine(ends);
    NormalizeRect();
}

void CRect::TwipsToScreen(const CRectControl& control)
{
    const double perPixelX = control.TwipsPerPixelX();
    const double perPixelY = control.TwipsPerPixelY();
    const QPoint topLeft = control.ClientToScreen(QPoint(Whole(left_ / perPixelX), Whole(top_ / perPixelY)));
    const QPoint bottomRight = control.ClientToScreen(QPoint(Whole(right_ / perPixelX), Whole(bottom_ / perPixelY)));
    left_ = topLeft.x();
    top_ = topLeft.y();
    right_ = bottomRight.x();
    bottom_ = bottomRight.y();
}

void CRect::ScreenToTwips(const CRectControl& control)
{
    const double perPixelX = control.TwipsPerPixelX();
    const double perPixelY = control.TwipsPerPixelY();
    const QPoint topLeft = control.ScreenToClient(QPoint(left_, top_));
    const QPoint bottomRight = control.ScreenToClient(QPoint(right_, bottom_));
    left_ = Whole(topLeft.x() * perPixelX);
    top_ = Whole(topLeft.y() * perPixelY);
    right_ = Whole(bottomRight.x() * perPixelX);
    bottom_ = Whole(bottomRight.y() * perPixelY);
}

void CRect::NormalizeRect()
{
    if (left_ > right_)
        std::swap(left_, right_);
    if (top_ > bottom_)
        std::swap(top_, bottom_);
}

bool CRect::PtInRect(float x, float y) const
{
    const double px = x;
    const double py = y;
    return left_ <= px && px < right_ && top_ <= py && py < bottom_;
}

} // namespace Layouts
