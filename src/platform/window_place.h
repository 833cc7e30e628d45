#pragma once
// Where a secondary window opens, frames included. A window not shown yet has no frame of its own: it is given
// one as wide as its owner's.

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

} // namespace WindowPlace
