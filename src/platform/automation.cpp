#include "platform/automation.h"

#include "platform/wine_automation.h"

namespace Automation {

namespace {

Backend* current = nullptr;

} // namespace

std::unique_ptr<Control> UnavailableBackend::create()
{
    throw AutomationError("no window automation control is available on this system");
}

void UnavailableBackend::registerControl(const QString&) {}

Backend& backend()
{
    if (current)
        return *current;
#ifdef MARVANE_WINE_HELPER
    // DVD Profiler runs under Wine here; the backend says itself when Wine or the helper is missing.
    static WineBackend wine;
    return wine;
#else
    static UnavailableBackend unavailable;
    return unavailable;
#endif
}

void setBackend(Backend* replacement) { current = replacement; }

} // namespace Automation
