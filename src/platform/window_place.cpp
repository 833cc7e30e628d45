/*
 * Works out where a window's frame goes on the desktop and moves it there. The functions on points
 * and rectangles only calculate; the ones taking a widget read its frame and the screens' work
 * areas, ask those for a place and move the window. Sizes and places are those of the outer frame,
 * which is also what QWidget::move positions.
 */
#include "platform/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace WindowPlace {

// An owner at (100, 100) of 900 x 600 and a window of 400 x 300 give left 100 + 450 - 200 = 350
// and top 100 + 200 - 150 = 150.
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

QPoint KeepOnScreen(QPoint topLeft, QSize frame, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return topLeft;
    // In 64 bits: a place near the ends of int plus the frame's size would overflow.
    const qint64 x = topLeft.x(), y = topLeft.y();
    // A negative size counts as zero; the grip below is then still one pixel, so the overlap test
    // has something to measure.
    const qint64 w = std::max(0, frame.width()), h = std::max(0, frame.height());
    // Enough of the title bar's start on one screen to grab it with the mouse: 40 x 10 pixels of it.
    const qint64 gripW = std::max<qint64>(1, std::min<qint64>(w, 100));
    const qint64 gripH = std::max<qint64>(1, std::min<qint64>(h, 20));
    const qint64 needW = std::min<qint64>(gripW, 40), needH = std::min<qint64>(gripH, 10);
    // The overlap of grip and area is negative when they lie apart. With an area starting at x =
    // 0, a window 300 wide at x = -50 shows 50 of its 100 grip pixels and stays; at x = -70 it
    // shows 30, under the 40 needed, and is moved.
    for (const QRect& area : areas) {
        if (area.isEmpty())
            continue;
        const qint64 shownW = std::min(x + gripW, qint64(area.x()) + area.width()) - std::max(x, qint64(area.x()));
        const qint64 shownH = std::min(y + gripH, qint64(area.y()) + area.height()) - std::max(y, qint64(area.y()));
        if (shownW >= needW && shownH >= needH)
            return topLeft;
    }
    // Nearest goes by the squared distance between the centres of frame and area; on a tie the
    // earlier area in the list wins.
    const QRect* nearest = nullptr;
    double best = 0;
    for (const QRect& area : areas) {
        if (area.isEmpty())
            continue;
        const double dx = (x + w / 2.0) - (area.x() + area.width() / 2.0);
        const double dy = (y + h / 2.0) - (area.y() + area.height() / 2.0);
        const double distance = dx * dx + dy * dy;
        if (!nearest || distance < best) {
            best = distance;
            nearest = &area;
        }
    }
    if (!nearest)
        return topLeft;
    return KeepWithin(topLeft, frame, *nearest);
}

void KeepOnScreen(QWidget* window)
{
    if (!window)
        return;
    QList<QRect> areas;
    for (QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    const QRect frame = window->frameGeometry();
    const QPoint place = KeepOnScreen(frame.topLeft(), frame.size(), areas);
    if (place != frame.topLeft())
        window->move(place);
}

QPoint KeepWithin(QPoint topLeft, QSize frame, const QRect& area)
{
    if (area.isEmpty())
        return topLeft;
    const qint64 w = std::max(0, frame.width()), h = std::max(0, frame.height());
    // The upper bound is raised to the area's start when the frame is larger, because std::clamp
    // needs its low bound not above its high one. In an area from 0 to 1000, a frame 300 wide at
    // 900 goes to 700; one 1200 wide goes to 0.
    const qint64 left = std::clamp(qint64(topLeft.x()), qint64(area.x()), std::max<qint64>(area.x(), qint64(area.x()) + area.width() - w));
    const qint64 top = std::clamp(qint64(topLeft.y()), qint64(area.y()), std::max<qint64>(area.y(), qint64(area.y()) + area.height() - h));
    return QPoint(int(left), int(top));
}

void KeepWithin(QWidget* window)
{
    if (!window)
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    const QPoint place = KeepWithin(frame.topLeft(), frame.size(), screen->availableGeometry());
    if (place != frame.topLeft())
        window->move(place);
}

} // namespace WindowPlace
