#include "layouts/drag_band.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace {

constexpr int PenWidth = 2;

bool WindowsCannotBePlaced()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

DragBand::DragBand(QWidget* mainWindow)
    : QWidget(WindowsCannotBePlaced() ? mainWindow : nullptr,
              WindowsCannotBePlaced() ? Qt::Widget
                                      : Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                            | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
      mainWindow_(mainWindow),
      overlay_(WindowsCannotBePlaced())
{
    setObjectName(QStringLiteral("DragBand"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void DragBand::ShowAt(const QRect& screenRect)
{
    // A band of no width or height is still seen, as a line.
    QRect band(screenRect.topLeft(), QSize(std::max(screenRect.width(), PenWidth),
                                           std::max(screenRect.height(), PenWidth)));
    if (overlay_)
        band.moveTopLeft(mainWindow_->mapFromGlobal(band.topLeft()));
    setGeometry(band);
    if (isHidden())
        show();
    // A window of its own stays on top by its flags; inside the main window it must be above the controls.
    if (overlay_)
        raise();
}

void DragBand::paintEvent(QPaintEvent*)
{
    // The mask keeps only the frame, so the inside shows what lies below.
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, Qt::black);
    if (all.width() > PenWidth && all.height() > PenWidth)
        painter.fillRect(all.adjusted(1, 1, -1, -1), Qt::white);
}

void DragBand::resizeEvent(QResizeEvent*)
{
    const QRect all = rect();
    QRegion frame(all);
    if (all.width() > 2 * PenWidth && all.height() > 2 * PenWidth)
        frame -= QRegion(all.adjusted(PenWidth, PenWidth, -PenWidth, -PenWidth));
    setMask(frame);
}
