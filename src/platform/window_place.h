#pragma once
// Where a window goes on the desktop, frames included. A secondary window not shown yet has no frame of its
// own: it is given one as wide as its owner's.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace WindowPlace {

// Centred horizontally on the owner, its middle at one third of the owner's height; all in pixels.
QPoint OverOwner(const QRect& ownerFrame, QSize ownFrame);

// Moves the window there over the owner's frame. Nothing happens without an owner.
void PlaceOverOwner(QWidget* window, const QWidget* owner);

// Centres the window on the work area of its screen (the primary screen while it has none).
void CentreOnScreen(QWidget* window);

// Where a window's frame goes, in pixels: where it is while enough of its title bar to grab it lies in one
// of `areas`, otherwise as near its place as fits in the area nearest to it. Safe for any int.
QPoint KeepOnScreen(QPoint topLeft, QSize frame, const QList<QRect>& areas);
// Moves the window there among the work areas of all screens.
void KeepOnScreen(QWidget* window);

// Where a window's frame goes, in pixels, to lie wholly in `area`, moved no further than it takes; a frame
// larger than the area keeps its top-left corner on it. Safe for any int.
QPoint KeepWithin(QPoint topLeft, QSize frame, const QRect& area);
// Moves the window there within the work area of its screen (the primary screen while it has none).
void KeepWithin(QWidget* window);

} // namespace WindowPlace
