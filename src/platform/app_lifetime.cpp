#include "platform/app_lifetime.h"

#include <QCoreApplication>

namespace AppLifetime {

namespace {

class QtBackend final : public Backend {
public:
    // exit, not quit or closeAllWindows: those ask every window to close and run its handlers.
    void endNow() override { QCoreApplication::exit(0); }
};

Backend* current = nullptr;

} // namespace

Backend& backend()
{
    static QtBackend qt;
    return current ? *current : qt;
}

void setBackend(Backend* replacement) { current = replacement; }

void EndNow() { backend().endNow(); }

} // namespace AppLifetime
