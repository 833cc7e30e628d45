#pragma once
// A simulated DVD Profiler behind the window automation, on a virtual clock, for the tests of the Get and
// Put runs. It models only what the runs rely on: the main window, the cast editor, the crew editor and
// the confirmation box by their classes, their controls by name, the menu keys and the context-menu
// choices, and the clipboard (the program's own, so both sides see one). It reacts to what a call means,
// not to its exact text, so a wrong key string or a step at the wrong moment shows in the outcome.
// What the real DVD Profiler does with the same calls cannot be checked here.
//
// Time passes only inside the calls: sleeps, the delay between sent keys and the waits. A wait returns 1
// at once when its condition holds, else it runs the scheduled events inside its time-out and returns 1
// at the first that makes the condition true, or 0 after the whole time-out.

#include "platform/automation.h"
#include "platform/prompts.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class SimulatedProfiler final : public Automation::Backend {
public:
    // Which windows there are; exactly one is active. Ours stands for Marvane's own windows.
    enum Window { MainWindow, CastEditor, CrewEditor, ConfirmationBox, Ours, WindowCount };

    // How an editor behaves, in virtual milliseconds; a negative delay means never.
    struct Editor {
        QString xml;           // what its copy entry puts on the clipboard
        int opensOnClick = 1;  // the click on its button, in edit mode, that opens it; 0 never
        int openDelayMs = 300;
        int closeDelayMs = 300;    // from its own OK button
        int confirmDelayMs = 100;  // from the paste entry to the confirmation box
        int applyDelayMs = 1000;   // from the box's OK to the editor closing
    };

    SimulatedProfiler();  // installs itself as the automation backend
    ~SimulatedProfiler() override;
    SimulatedProfiler(const SimulatedProfiler&) = delete;
    SimulatedProfiler& operator=(const SimulatedProfiler&) = delete;

    // ---- Set up before a run ---------------------------------------------------------------------------
    bool running = true;  // the main window exists
    Editor cast;
    Editor crew;
    // The closing buttons the main window has in edit mode (they differ between versions).
    QStringList finalButtons{QStringLiteral("TButton8"), QStringLiteral("TButton9")};
    bool unavailable = false;  // create() fails as for an unregistered control
    // A call whose transcript line (without its result) this accepts fails with AutomationError.
    std::function<bool(const QString& call)> failOn;
    // Read at every call; its answers are kept in timerAtCalls.
    std::function<bool()> timerProbe;

    // Something of ours came to the front (a message box, our main window).
    void OursTookForeground() { active_ = Ours; }

    // ---- What happened ---------------------------------------------------------------------------------
    std::optional<QString> receivedCast;  // what a confirmed paste took from the clipboard
    std::optional<QString> receivedCrew;
    QStringList finalButtonsHit;
    QStringList transcript;  // one line per call: "click classname=TfrmMain TButton2 left 1 -> 1"
    QStringList unexpected;  // titles, texts, options or keys that mean nothing here
    std::vector<bool> timerAtCalls;
    QStringList registered;  // libraries the registration was started for
    int created = 0;         // automation objects made
    int alive = 0;           // and not yet released

    long long now() const { return now_; }
    Window active() const { return active_; }
    bool exists(Window window) const { return exists_[window]; }
    bool editMode() const { return editMode_; }

    // ---- Automation::Backend ---------------------------------------------------------------------------
    std::unique_ptr<Automation::Control> create() override;
    void registerControl(const QString& dllPath) override { registered.append(dllPath); }

private:
    class Session;
    friend class Session;

    // Called at the start of every automation call: probes the timer and injects failures.
    void enter(const QString& call);
    void log(const QString& call, const QString& result = QString());
    std::optional<Window> match(const QString& title, const QString& text);

    void schedule(int delayMs, std::function<void()> event);
    void advanceTo(long long time);
    int waitUntil(int timeoutSeconds, const std::function<bool()>& condition);

    void setOption(const QString& name, int value);
    void activate(const QString& title, const QString& text);
    int click(const QString& title, const QString& text, const QString& control, const QString& button);
    void focus(const QString& title, const QString& text, const QString& control);
    void send(const QString& keys);
    void key(const QString& name);
    void clickOpener(Window editor);
    void closeEditor(Window editor, int delayMs);
    void choose(Window editor, int entry);
    Editor& knobs(Window editor) { return editor == CastEditor ? cast : crew; }

    long long now_ = 0;
    std::multimap<long long, std::function<void()>> events_;
    bool exists_[WindowCount] = {};
    Window active_ = Ours;
    int titleMatchMode_ = 1;
    int keyDelayMs_ = 5;
    bool editMode_ = false;
    int openerClicks_[WindowCount] = {};
    bool opening_[WindowCount] = {};
    // The main window's menu bar: armed by Alt, then a menu (1-based) and, once open, an entry.
    bool menuArmed_ = false;
    int menu_ = 0;
    int menuEntry_ = 0;
    // A context menu open in an editor and its highlighted entry (0 none yet).
    std::optional<Window> contextIn_;
    int contextEntry_ = 0;
    bool treeFocused_ = false;
    std::optional<Window> pasteInto_;  // the editor whose paste the confirmation box confirms
};

// Prompts that put our window in front, as a real message box does, and then answer from the prompts
// they wrap. Installs itself; puts the wrapped prompts back when it goes.
class PromptsInFront final : public Prompts::Backend {
public:
    PromptsInFront(Prompts::Backend& answers, SimulatedProfiler& profiler);
    ~PromptsInFront() override;

    int messageBox(const QString& text, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<Prompts::FileDialogResult> openFile(const Prompts::FileDialogRequest& request) override;
    std::optional<Prompts::FileDialogResult> saveFile(const Prompts::FileDialogRequest& request) override;
    QAction* popupMenu(QMenu& menu, const QPoint& globalPos) override;
    int runModal(QDialog& dialog) override;

private:
    Prompts::Backend& answers_;
    SimulatedProfiler& profiler_;
};
