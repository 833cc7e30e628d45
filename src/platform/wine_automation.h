#pragma once
// Window automation of Windows programs that run under Wine: a small helper, built with winelib and started
// with the `wine` command in the user's Wine prefix, makes the Windows calls and answers one request line
// at a time over its standard input and output (its own source tells the line format).
//
// The Wine prefix and the command are settings (section "Settings", keys "Wine Prefix" and "Wine Command";
// defaults: $WINEPREFIX or ~/.wine, and "wine"). A 64-bit prefix gets the 64-bit helper, a 32-bit prefix
// (WINEARCH=win32) the 32-bit one, which is built only where Wine's 32-bit development files are.
//
// While it waits for an answer the caller's event loop keeps running without user input: the program's
// own clipboard must still answer the paste requests of the program it drives, and the user's clicks and
// keys wait until the run is over.

#include "platform/automation.h"

#include <QString>

namespace Automation {

struct WineSettings {
    QString prefix;
    QString command;
};

// The stored settings, defaults filled in.
WineSettings StoredWineSettings();

// Which helper serves the prefix at path: "64" or "32" by the architecture that Wine wrote into its
// system.reg; no value when the prefix has not been set up by Wine.
QString PrefixArchitecture(const QString& prefixPath);

class WineBackend final : public Backend {
public:
    // The helpers are looked for in helperFolder; an empty one means the wine/ folder beside the program.
    // graceMs is how long an answer may take beyond the operation's own waits and sleeps, startMs how long
    // the helper may take to start (a first start may have Wine update the prefix).
    explicit WineBackend(QString helperFolder = QString(), int graceMs = 30000, int startMs = 120000);

    // Throws AutomationError with a message that names what is missing: the prefix, the Wine command or
    // the helper, or a helper that did not start.
    std::unique_ptr<Control> create() override;
    // Nothing needs registering for the helper: what the user is offered in its place is the reason the
    // last start failed, in a message box, so that they learn what to set up.
    void registerControl(const QString& dllPath) override;

    // The helper file for an architecture ("64", "32").
    QString HelperPath(const QString& architecture) const;
    // The process id of the helper last started (0 before the first), so that tests can see it has ended.
    qint64 LastHelperProcessId() const { return lastPid_; }

private:
    QString helperFolder_;
    int graceMs_;
    int startMs_;
    qint64 lastPid_ = 0;
    QString lastError_;
};

} // namespace Automation
