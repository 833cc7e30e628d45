#pragma once
// Keeping a window above all others. Wayland treats it as a hint and offscreen cannot show it, so tests
// put a recording service in its place.

class QWidget;

namespace WindowOrder {

class Backend {
public:
    virtual ~Backend() = default;
    virtual void setTopmost(QWidget* window, bool on) = 0;
};

Backend& backend();
// nullptr puts the Qt service back.
void setBackend(Backend* replacement);

// Changing the flag hides a shown window, so a window that was shown is shown again.
void SetTopmost(QWidget* window, bool on);

} // namespace WindowOrder
