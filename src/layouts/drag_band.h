#pragma once
// The band that follows the pointer during a design-mode drag: a two-pixel frame, black outside and white
// inside, so that it shows on any background. Where windows can be placed on the screen it is a window of
// its own over every other; on Wayland, where they cannot, it is drawn over the main window's contents.

#include <QWidget>

class DragBand final : public QWidget {
public:
    explicit DragBand(QWidget* mainWindow);

    // Screen pixels of the main window's coordinate system.
    void ShowAt(const QRect& screenRect);
    // True when the band is drawn inside the main window instead of on the screen.
    bool IsOverlay() const { return overlay_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* mainWindow_;
    bool overlay_;
};
