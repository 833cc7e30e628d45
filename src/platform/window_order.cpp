/*
 * Turns a window's stay-on-top flag on or off through a replaceable backend, with one built-in Qt
 * backend serving while no replacement is set.
 */
#include "platform/window_order.h"

#include <QWidget>

namespace WindowOrder {

namespace {

class QtBackend final : public Backend {
public:
    void setTopmost(QWidget* window, bool on) override
    {
        if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
            return;
        const bool wasVisible = window->isVisible();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (wasVisible)
            window->show();
    }
};

Backend* current = nullptr;

} // namespace

Backend& backend()
{
    static QtBackend qt;
    return current ? *current : qt;
}

// Only the pointer is kept, so a replacement must outlive its use here.
void setBackend(Backend* replacement) { current = replacement; }

void SetTopmost(QWidget* window, bool on) { backend().setTopmost(window, on); }

} // namespace WindowOrder
