#include "platform/twips.h"

#include "platform/numbers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace Twips {

namespace {

std::optional<double>& Override()
{
    static std::optional<double> perPixel;
    return perPixel;
}

double PerPixel(const QWidget* widget, bool horizontal)
{
    if (Override())
        return *Override();
    QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

constexpr const char* kTwipsProperty = "_marvane_twips";

// Each edge converted on its own, so neighbouring controls that share an edge in twips share it in pixels.
QRect PixelRect(const QWidget* control, const QRect& twips)
{
    const double tx = TwipsPerPixelX(control);
    const double ty = TwipsPerPixelY(control);
    const int x = Numbers::RoundHalfEven(twips.x() / tx);
    const int y = Numbers::RoundHalfEven(twips.y() / ty);
    const int right = Numbers::RoundHalfEven((double(twips.x()) + twips.width()) / tx);
    const int bottom = Numbers::RoundHalfEven((double(twips.y()) + twips.height()) / ty);
    return QRect(x, y, right - x, bottom - y);
}

QRect CurrentTwips(const QWidget* control)
{
    const QVariant stored = control->property(kTwipsProperty);
    if (stored.isValid()) {
        const QRect twips = stored.toRect();
        if (control->geometry() == PixelRect(control, twips))
            return twips;
    }
    const QRect px = control->geometry();
    return QRect(PixelsToTwipsX(px.x(), control), PixelsToTwipsY(px.y(), control),
                 PixelsToTwipsX(px.width(), control), PixelsToTwipsY(px.height(), control));
}

} // namespace

double TwipsPerPixelX(const QWidget* widget) { return PerPixel(widget, true); }
double TwipsPerPixelY(const QWidget* widget) { return PerPixel(widget, false); }
void SetTwipsPerPixelOverride(std::optional<double> perPixel) { Override() = perPixel; }

int PixelsToTwipsX(int pixels, const QWidget* widget) { return Numbers::RoundHalfEven(pixels * TwipsPerPixelX(widget)); }
int PixelsToTwipsY(int pixels, const QWidget* widget) { return Numbers::RoundHalfEven(pixels * TwipsPerPixelY(widget)); }
int TwipsToPixelsX(int twips, const QWidget* widget) { return Numbers::RoundHalfEven(twips / TwipsPerPixelX(widget)); }
int TwipsToPixelsY(int twips, const QWidget* widget) { return Numbers::RoundHalfEven(twips / TwipsPerPixelY(widget)); }

bool Move(QWidget* control, int left, int top, int width, int height)
{
    if (!control || width < 0 || height < 0)
        return false;
    const QRect twips(left, top, width, height);
    control->setProperty(kTwipsProperty, twips);
    control->setGeometry(PixelRect(control, twips));
    return true;
}

bool SetLeft(QWidget* control, int left)
{
    const QRect t = CurrentTwips(control);
    return Move(control, left, t.y(), t.width(), t.height());
}

bool SetTop(QWidget* control, int top)
{
    const QRect t = CurrentTwips(control);
    return Move(control, t.x(), top, t.width(), t.height());
}

bool SetWidth(QWidget* control, int width)
{
    const QRect t = CurrentTwips(control);
    return Move(control, t.x(), t.y(), width, t.height());
}

bool SetHeight(QWidget* control, int height)
{
    const QRect t = CurrentTwips(control);
    return Move(control, t.x(), t.y(), t.width(), height);
}

int Left(const QWidget* control) { return CurrentTwips(control).x(); }
int Top(const QWidget* control) { return CurrentTwips(control).y(); }
int Width(const QWidget* control) { return CurrentTwips(control).width(); }
int Height(const QWidget* control) { return CurrentTwips(control).height(); }

} // namespace Twips

// ---------------------------------------------------------------------------------------------------

WindowTwips::WindowTwips(QWidget* window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

WindowTwips* WindowTwips::Of(const QWidget* window)
{
    return window ? window->findChild<WindowTwips*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void WindowTwips::SetResizeHandler(std::function<void()> handler) { handler_ = std::move(handler); }

int WindowTwips::Left() const
{
    const int px = window_->frameGeometry().x();
    if (placed_ && px == Twips::TwipsToPixelsX(left_, window_))
        return left_;
    return Twips::PixelsToTwipsX(px, window_);
}

int WindowTwips::Top() const
{
    const int px = window_->frameGeometry().y();
    if (placed_ && px == Twips::TwipsToPixelsY(top_, window_))
        return top_;
    return Twips::PixelsToTwipsY(px, window_);
}

int WindowTwips::Width() const
{
    const int px = window_->frameGeometry().width();
    if (width_ >= 0 && px == Twips::TwipsToPixelsX(width_, window_))
        return width_;
    return Twips::PixelsToTwipsX(px, window_);
}

int WindowTwips::Height() const
{
    const int px = window_->frameGeometry().height();
    if (height_ >= 0 && px == Twips::TwipsToPixelsY(height_, window_))
        return height_;
    return Twips::PixelsToTwipsY(px, window_);
}

void WindowTwips::SyncLayout() const
{
    // A hidden window's layout is not redone until it is shown; the client area must be right at once.
    // The layout's own rectangle leaves out the menu bar, so only its width and bottom are compared.
    if (QLayout* layout = window_->layout()) {
        const QRect laid = layout->geometry();
        if (laid.width() != window_->width() || laid.bottom() != window_->rect().bottom()) {
            layout->invalidate();
            layout->activate();
        }
    }
}

int WindowTwips::ScaleWidth() const
{
    if (window_->isMinimized())
        return 0;
    SyncLayout();
    const auto* main = qobject_cast<const QMainWindow*>(window_);
    const QWidget* client = main && main->centralWidget() ? main->centralWidget() : window_;
    return Twips::PixelsToTwipsX(client->width(), window_);
}

int WindowTwips::ScaleHeight() const
{
    if (window_->isMinimized())
        return 0;
    SyncLayout();
    const auto* main = qobject_cast<const QMainWindow*>(window_);
    const QWidget* client = main && main->centralWidget() ? main->centralWidget() : window_;
    return Twips::PixelsToTwipsY(client->height(), window_);
}

bool WindowTwips::SetSizeTwips(int width, int height)
{
    if (width < 0 || height < 0)
        return false;
    width_ = width;
    height_ = height;
    const QSize frame = window_->frameGeometry().size() - window_->size();
    window_->resize(std::max(0, Twips::TwipsToPixelsX(width, window_) - frame.width()),
                    std::max(0, Twips::TwipsToPixelsY(height, window_) - frame.height()));
    SyncLayout();
    RunResizeIfChanged();
    return true;
}

bool WindowTwips::SetWidth(int width) { return SetSizeTwips(width, Height()); }
bool WindowTwips::SetHeight(int height) { return SetSizeTwips(Width(), height); }

void WindowTwips::MoveTwips(int left, int top)
{
    left_ = left;
    top_ = top;
    placed_ = true;
    window_->move(Twips::TwipsToPixelsX(left, window_), Twips::TwipsToPixelsY(top, window_));
}

WindowTwips::SizeKey WindowTwips::CurrentKey() const
{
    if (window_->isMinimized())
        return {true, 0, 0};
    SyncLayout();
    const auto* main = qobject_cast<const QMainWindow*>(window_);
    const QWidget* client = main && main->centralWidget() ? main->centralWidget() : window_;
    return {false, client->width(), client->height()};
}

void WindowTwips::RunResizeIfChanged()
{
    if (inHandler_) {
        pending_ = true;
        return;
    }
    if (handled_ && *handled_ == CurrentKey())
        return;
    RunResize();
}

void WindowTwips::RunResize()
{
    if (inHandler_) {
        pending_ = true;
        return;
    }
    // A handler that keeps changing the size is given a few rounds, not an endless loop.
    for (int round = 0; round < 8; ++round) {
        handled_ = CurrentKey();
        pending_ = false;
        if (!handler_)
            return;
        inHandler_ = true;
        handler_();
        inHandler_ = false;
        if (!pending_ || *handled_ == CurrentKey())
            return;
    }
}

bool WindowTwips::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (!shownOnce_) {
            shownOnce_ = true;
            RunResize();
        } else {
            RunResizeIfChanged();
        }
        break;
    case QEvent::Resize:
        // The resize Qt held back for a hidden window arrives just before its first Show, which runs Resize.
        if (shownOnce_ || window_->isVisible())
            RunResizeIfChanged();
        break;
    case QEvent::WindowStateChange:
        RunResizeIfChanged();
        break;
    default:
        break;
    }
    return false;
}
