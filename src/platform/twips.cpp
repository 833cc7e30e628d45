/*
 * Converts between pixels and twips, 1440 to the inch, and places controls and windows by measures
 * given in twips. Rounding to whole pixels loses part of a value, so the twips last asked for are
 * kept, for a control as a property and for a window in WindowTwips, and are given back while the
 * pixels still match them; otherwise the pixels are converted. WindowTwips also watches its
 * window's events, to correct the size once the frame is known and to run the resize handler when
 * the client area has changed.
 */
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

// One value for both axes; while it is set, no screen is asked.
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
    // 96 dpi gives 15 twips per pixel and 144 dpi gives 10; a dpi of zero or less is taken as 96.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

// The dynamic property in which Move leaves the rectangle asked for, in twips, and CurrentTwips
// looks for it.
constexpr const char* kTwipsProperty = "_marvane_twips";

// Each edge converted on its own, so neighbouring controls that share an edge in twips share it in pixels.
QRect PixelRect(const QWidget* control, const QRect& twips)
{
    const double tx = TwipsPerPixelX(control);
    const double ty = TwipsPerPixelY(control);
    const int x = Numbers::RoundHalfEven(twips.x() / tx);
    const int y = Numbers::RoundHalfEven(twips.y() / ty);
    // At 15 twips per pixel, left 100 and width 100 give edges 7 and 13, so 6 pixels. The width
    // rounded alone would be 7 and overlap a neighbour that starts at 200 twips, pixel 13. The sum
    // is made in double so that it cannot overflow int.
    const int right = Numbers::RoundHalfEven((double(twips.x()) + twips.width()) / tx);
    const int bottom = Numbers::RoundHalfEven((double(twips.y()) + twips.height()) / ty);
    return QRect(x, y, right - x, bottom - y);
}

QRect CurrentTwips(const QWidget* control)
{
    const QVariant stored = control->property(kTwipsProperty);
    if (stored.isValid()) {
        const QRect twips = stored.toRect();
        // The stored twips hold while they still give the control's present pixels. After a layout
        // or another caller has moved it, or the scale has changed so that they differ, the pixels
        // decide.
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
    // Stored before the geometry is set, so that code run by the resulting resize event reads the
    // new values. From pixels alone, 100 twips at 15 to the pixel would become 7 pixels and read
    // back as 105.
    control->setProperty(kTwipsProperty, twips);
    control->setGeometry(PixelRect(control, twips));
    return true;
}

bool SetLeft(QWidget* control, int left)
{
    // Starting from the kept twips stops rounding errors from building up over repeated calls. The
    // width in pixels can still change by one when the left edge moves, because the right edge is
    // rounded anew.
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

QSize FitWindowSize(QSize wanted, QSize minimum, QSize available)
{
    const auto fit = [](int value, int low, int high) {
        // The available space wins over the minimum: wanted 500, minimum 900 and available 800
        // give 800. Capping the minimum also keeps the bounds in the order std::clamp requires,
        // and high is at least 1 even with no space.
        high = std::max(high, 1);
        return std::clamp(value, std::min(low, high), high);
    };
    return QSize(fit(wanted.width(), minimum.width(), available.width()),
                 fit(wanted.height(), minimum.height(), available.height()));
}

QSize AvailableAreaTwips(const QWidget* window)
{
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    return QSize(PixelsToTwipsX(px.width(), window), PixelsToTwipsY(px.height(), window));
}

} // namespace Twips

// ---------------------------------------------------------------------------------------------------

WindowTwips::WindowTwips(QWidget* window) : QObject(window), window_(window)
{
    // The window must not be null. As the parent it owns this object, and Of finds the object
    // among its direct children.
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
    // The kept value counts once MoveTwips has run, and while the frame still stands on the pixel
    // it gives; after the user drags the window elsewhere, the pixels are converted.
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
    // A negative width_ counts as no size asked for; SetSizeTwips refuses negative sizes, so the
    // two cannot be confused.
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
            // activate does nothing for a layout that believes itself up to date, so it is
            // invalidated first.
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
    // In a main window the menu bar, tool bars and status bar lie outside the central widget, so
    // that widget is the client area when there is one.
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
    // ApplySize works from the two fields just set, and the layout must follow the resize so that
    // the handler sees the new client area. The handler can run before this returns, even for a
    // hidden window.
    ApplySize();
    SyncLayout();
    RunResizeIfChanged();
    return true;
}

QSize WindowTwips::FrameExtra() const
{
    return window_->frameGeometry().size() - window_->size();
}

void WindowTwips::ApplySize()
{
    // The asked size includes the frame, but resize takes the client area. At 15 twips per pixel,
    // 3000 twips are 200 pixels; with a frame 16 wide the client gets 184. A frame not yet known
    // counts 0, so the client gets 200 until CorrectForFrame repeats this. Frame and result are
    // remembered for that check.
    frameAllowed_ = FrameExtra();
    askedClient_ = QSize(std::max(0, Twips::TwipsToPixelsX(width_, window_) - frameAllowed_.width()),
                         std::max(0, Twips::TwipsToPixelsY(height_, window_) - frameAllowed_.height()));
    sizeStands_ = true;
    window_->resize(askedClient_);
}

bool WindowTwips::CorrectForFrame()
{
    if (!sizeStands_ || !window_->isVisible()
        || (window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return false;
    if (FrameExtra() == frameAllowed_)
        return false;
    // Sized since by the user or the window system: that size is the window's now.
    if (window_->size() != askedClient_) {
        // Stays off until the next SetSizeTwips, so a later change of frame leaves the user's size
        // alone.
        sizeStands_ = false;
        return false;
    }
    // The resize can send its event from inside this call. eventFilter skips it while the flag is
    // set, and the code that called CorrectForFrame runs the handler afterwards.
    correcting_ = true;
    ApplySize();
    correcting_ = false;
    return true;
}

// The other side comes from Height(), so a height the user has dragged is kept.
bool WindowTwips::SetWidth(int width) { return SetSizeTwips(width, Height()); }
bool WindowTwips::SetHeight(int height) { return SetSizeTwips(Width(), height); }

void WindowTwips::MoveTwips(int left, int top)
{
    left_ = left;
    top_ = top;
    placed_ = true;
    // Far beyond any desktop, and far enough from the ends of int that the frame's edges never overflow.
    const auto onDesktop = [](int px) { return std::clamp(px, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); };
    window_->move(onDesktop(Twips::TwipsToPixelsX(left, window_)), onDesktop(Twips::TwipsToPixelsY(top, window_)));
}

WindowTwips::SizeKey WindowTwips::CurrentKey() const
{
    // Minimised is a key of its own, so minimising and restoring count as changes even when the
    // client area returns to the same pixels.
    if (window_->isMinimized())
        return {true, 0, 0};
    SyncLayout();
    const auto* main = qobject_cast<const QMainWindow*>(window_);
    const QWidget* client = main && main->centralWidget() ? main->centralWidget() : window_;
    return {false, client->width(), client->height()};
}

void WindowTwips::RunResizeIfChanged()
{
    // A size change made by the handler itself is only noted here; the loop in RunResize takes it
    // up once the handler returns.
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
        // Taken before the handler runs, so that its own changes show as a difference. A handler
        // that widens the client from 200 to 300 pixels gets a second round with 300; if it then
        // leaves the size alone, the loop ends.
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
        // Where the frame is known by now, the first Resize already sees the corrected size.
        CorrectForFrame();
        // The first Show runs the handler even if SetSizeTwips has already run it for this size;
        // later ones do so when the size differs from the one last handled.
        if (!shownOnce_) {
            shownOnce_ = true;
            RunResize();
        } else {
            RunResizeIfChanged();
        }
        break;
    case QEvent::Resize:
        if (correcting_)
            break;
        // The resize Qt held back for a hidden window arrives just before its first Show, which runs Resize.
        if (shownOnce_ || window_->isVisible()) {
            CorrectForFrame();
            RunResizeIfChanged();
        }
        break;
    case QEvent::Move:
    case QEvent::WindowActivate:
        // A window manager frames the window after it is mapped; the move into the frame tells of it.
        if (shownOnce_ && CorrectForFrame())
            RunResizeIfChanged();
        break;
    case QEvent::WindowStateChange:
        RunResizeIfChanged();
        break;
    default:
        break;
    }
    // The events are only observed; false lets the window handle them as usual.
    return false;
}
