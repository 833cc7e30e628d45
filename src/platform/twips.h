#pragma once
// Geometry in twips, the unit every place and size of the program is given in.
//
// TwipsPerPixel is 1440 / the screen's logical DPI (15 at 96 DPI), read at each use. A control keeps the
// twips it was last given as its truth, so a value that is no whole number of pixels reads back exactly;
// its pixels are derived edge by edge, halves to even. Once something else moves or sizes the widget
// (a layout, the user), the twips are derived from its pixels again.

#include <QObject>
#include <QSize>
#include <functional>
#include <optional>

class QWidget;

namespace Twips {

double TwipsPerPixelX(const QWidget* widget = nullptr);
double TwipsPerPixelY(const QWidget* widget = nullptr);
// For tests: a fixed TwipsPerPixel in place of the screen's; no value goes back to the screen.
void SetTwipsPerPixelOverride(std::optional<double> perPixel);

int PixelsToTwipsX(int pixels, const QWidget* widget = nullptr);
int PixelsToTwipsY(int pixels, const QWidget* widget = nullptr);
int TwipsToPixelsX(int twips, const QWidget* widget = nullptr);
int TwipsToPixelsY(int twips, const QWidget* widget = nullptr);

// A child control's place and size in twips, in its parent's client area. A negative width or height is
// refused (false, nothing changes), as the forms engine refused it with an error.
bool Move(QWidget* control, int left, int top, int width, int height);
bool SetLeft(QWidget* control, int left);
bool SetTop(QWidget* control, int top);
bool SetWidth(QWidget* control, int width);
bool SetHeight(QWidget* control, int height);
int Left(const QWidget* control);
int Top(const QWidget* control);
int Width(const QWidget* control);
int Height(const QWidget* control);

// The outer size, in twips, that a window asked to be `wanted` is given: at least `minimum`, at most
// `available`; on a screen smaller than the minimum the screen wins.
QSize FitWindowSize(QSize wanted, QSize minimum, QSize available);
// The work area of the window's screen, in twips; without any screen that of a 1024 x 768 pixel one.
QSize AvailableAreaTwips(const QWidget* window);
} // namespace Twips

// A top-level window's geometry in twips and its Resize event. Width and Height are the outer size,
// frame included; ScaleWidth and ScaleHeight the client area (a main window's central widget), 0 while
// minimised. Resize runs once for each real change of size, at once when code sets the size, when the
// window is first shown, and on minimise and restore; a change made while Resize runs is handled
// after it returns, not inside it. The window system tells a window's frame only once it has framed the
// shown window: a size set before that is set again then, so that the outer size is the one set.
class WindowTwips final : public QObject {
    Q_OBJECT
public:
    // Owned by the window.
    explicit WindowTwips(QWidget* window);
    static WindowTwips* Of(const QWidget* window);

    void SetResizeHandler(std::function<void()> handler);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    int ScaleWidth() const;
    int ScaleHeight() const;

    // Refused (false) for a negative size. Runs Resize at once when the size changes.
    bool SetSizeTwips(int width, int height);
    bool SetWidth(int width);
    bool SetHeight(int height);
    void MoveTwips(int left, int top);

    // Runs Resize when the size differs from the one last handled.
    void RunResizeIfChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SizeKey {
        bool minimised = false;
        int width = -1;
        int height = -1;
        bool operator==(const SizeKey&) const = default;
    };
    SizeKey CurrentKey() const;
    void RunResize();
    void SyncLayout() const;
    QSize FrameExtra() const;
    void ApplySize();
    bool CorrectForFrame();

    QWidget* window_;
    std::function<void()> handler_;
    std::optional<SizeKey> handled_;
    bool shownOnce_ = false;
    bool inHandler_ = false;
    bool pending_ = false;
    bool correcting_ = false;
    // The size last set by code, while it still stands: the client size asked for and the frame it allowed for.
    bool sizeStands_ = false;
    QSize askedClient_;
    QSize frameAllowed_;
    int width_ = -1;   // twips last set; -1 until code sets them
    int height_ = -1;
    int left_ = 0;
    int top_ = 0;
    bool placed_ = false;
};
