#pragma once
// Driving another program's windows from outside: the operations a window-automation control offers
// (options, its clipboard, window activation, existence and waits with time-outs, control clicks and
// focus, keystrokes, sleep). Titles, window texts, control names and key strings pass through exactly as
// the caller writes them; the backend interprets its own title matching and key notation. Waits and sleeps
// happen inside the backend, on its clock, so tests run them on virtual time.
// Tests put a simulated program in its place.

#include <QString>

#include <memory>
#include <stdexcept>

namespace Automation {

// A failing call or a control that cannot be had. A wait that times out or a click that finds no
// control is no error: those return 0.
class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One automation object; a run holds it from its first call to its end.
class Control {
public:
    virtual ~Control() = default;
    virtual void setOption(const QString& name, int value) = 0;
    virtual void clipPut(const QString& text) = 0;
    virtual QString clipGet() = 0;
    virtual void winActivate(const QString& title, const QString& text) = 0;
    // Non-zero when a matching window exists.
    virtual int winExists(const QString& title, const QString& text) = 0;
    // 1 when the window is active (closed) within timeoutSeconds, 0 when the wait timed out.
    virtual int winWaitActive(const QString& title, const QString& text, int timeoutSeconds) = 0;
    virtual int winWaitClose(const QString& title, const QString& text, int timeoutSeconds) = 0;
    // 1 when clicked, 0 when the window or the control was not found.
    virtual int controlClick(const QString& title, const QString& text, const QString& control,
                             const QString& button, int clicks) = 0;
    virtual void controlFocus(const QString& title, const QString& text, const QString& control) = 0;
    // flag 0: braces and modifier signs in keys are key notation.
    virtual void send(const QString& keys, int flag) = 0;
    virtual void sleep(int milliseconds) = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Throws AutomationError when the control is not available.
    virtual std::unique_ptr<Control> create() = 0;
    // Starts the control's registration tool for the library at dllPath, minimised and without taking the
    // focus; it neither waits for the tool nor reports its result.
    virtual void registerControl(const QString& dllPath) = 0;
};

// The service on a system where no automation control can reach the other program: create() fails and
// the registration starts nothing, since its tool does not exist here; it says so.
class UnavailableBackend final : public Backend {
public:
    std::unique_ptr<Control> create() override;
    void registerControl(const QString& dllPath) override;
};

// The service in use: one put by a test, else the Wine backend where its helper is built, else the
// unavailable one.
Backend& backend();
// nullptr puts the default back.
void setBackend(Backend* replacement);

} // namespace Automation
