#include "platform/automation.h"

#include "platform/prompts.h"

#include "platform/wine_automation.h"

namespace Automation {

namespace {

Backend* current = nullptr;

} // namespace

std::unique_ptr<Control> UnavailableBackend::create()
{
    throw AutomationError("no window automation control is available on this system");
}

// There is nothing to register; the user learns why the run cannot work.
void UnavailableBackend::registerControl(const QString&)
{
    Prompts::MsgBox(QStringLiteral("DVD Profiler cannot be reached: this copy of Marvane was built without its "
                                   "automation helper for Wine (Wine's development tools were missing)."),
                    Prompts::vbExclamation, QStringLiteral("Wine"));
}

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
