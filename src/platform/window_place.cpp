#include "platform/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace WindowPlace {

QPoint OverOwner(const QRect& ownerFrame, QSize ownFrame)
{
    // Halves round to even, as every other place the program computes.
    const double left = ownerFrame.x() + ownerFrame.width() / 2.0 - ownFrame.width() / 2.0;
    const double top = ownerFrame.y() + ownerFrame.height() / 3.0 - ownFrame.height() / 2.0;
    return {int(std::nearbyint(left)), int(std::nearbyint(top))};
}

void PlaceOverOwner(QWidget* window, const QWidget* owner)
{
    if (!window || !owner)
        return;
    QSize own = window->frameGeometry().size();
    // Not framed yet: the owner's frame, which the same window system draws, stands in for its own.
    if (!window->isVisible() && window->frameGeometry() == window->geometry())
        own += owner->frameGeometry().size() - owner->geometry().size();
    window->move(OverOwner(owner->frameGeometry(), own));
}

void CentreOnScreen(QWidget* window)
{
    if (!window)
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    window->move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

} // namespace WindowPlace
