#pragma once
// A control for the drag rectangle without a window: twips bounds (or a line's end points), a fixed
// TwipsPerPixel, and a container whose client area starts at `origin` on the screen.

#include "layouts/crect.h"

#include <QPoint>
#include <QRectF>

#include <optional>

struct FakeRectControl final : Layouts::CRectControl {
    QRectF bounds;
    std::optional<Layouts::LineEnds> line;
    double perPixel = 15;
    QPoint origin;
    int moves = 0;
    // Where the bounds go when whoever holds the control lets it go.
    QRectF* boundsAtEnd = nullptr;

    FakeRectControl() = default;
    FakeRectControl(const FakeRectControl&) = delete;
    FakeRectControl& operator=(const FakeRectControl&) = delete;
    ~FakeRectControl() override
    {
        if (boundsAtEnd)
            *boundsAtEnd = bounds;
    }

    std::optional<Layouts::LineEnds> Line() const override { return line; }
    void SetLine(const Layouts::LineEnds& ends) override { line = ends; }
    double Left() const override { return bounds.left(); }
    double Top() const override { return bounds.top(); }
    double Width() const override { return bounds.width(); }
    double Height() const override { return bounds.height(); }
    void Move(int left, int top, int width, int height) override
    {
        bounds = QRectF(left, top, width, height);
        ++moves;
    }
    double TwipsPerPixelX() const override { return perPixel; }
    double TwipsPerPixelY() const override { return perPixel; }
    QPoint ClientToScreen(QPoint client) const override { return client + origin; }
    QPoint ScreenToClient(QPoint screen) const override { return screen - origin; }
};
