#include "platform/window_registry.h"

#include <QCloseEvent>
#include <QEvent>

WindowRegistry::~WindowRegistry()
{
    for (auto& [type, window] : windows_)
        if (window)
            window->removeEventFilter(this);
}

WindowRegistry& WindowRegistry::Instance()
{
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::Register(std::type_index type, QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
    windows_[type] = window;
}

QWidget* WindowRegistry::Loaded(std::type_index type) const
{
    const auto found = windows_.find(type);
    return found == windows_.end() ? nullptr : found->second.data();
}

void WindowRegistry::Forget(const QWidget* window)
{
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        if (it->second == window) {
            windows_.erase(it);
            return;
        }
    }
}

bool WindowRegistry::Unload(std::type_index type)
{
    QWidget* window = Loaded(type);
    if (!window)
        return true;
    // close() runs the window's own close handling, which may keep it open. The widget itself goes
    // later, so a window may unload itself from one of its own handlers.
    return window->close();
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close || !watched->isWidgetType())
        return false;
    // Deliver the close to the window first, to learn whether it accepted.
    auto* window = static_cast<QWidget*>(watched);
    QPointer<QWidget> guard(window);
    static_cast<QObject*>(window)->event(event);
    if (guard && event->isAccepted())
        Forget(window);
    return true;
}

void WindowRegistry::BringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
