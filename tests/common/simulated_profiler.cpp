/*
 * Plays the part of the automated program as a state machine on a virtual clock. A call to a
 * Session first passes enter(), which may throw, and then acts on the simulator's shared state and
 * is logged. Effects that take time are queued by schedule() and run when advanceTo() or
 * waitUntil() reaches their time. Keys put the main window into edit mode, a click then opens an
 * editor, and a context menu there copies or asks to paste. PromptsInFront ties our own dialogs in
 * by changing which window is active.
 */
#include "common/simulated_profiler.h"

#include "platform/clipboard.h"

namespace {

// Indexed by the Window values before Ours, so the order must follow the enum: index 1 is
// CastEditor, index 3 ConfirmationBox. Ours has no class name, so match() can never return it.
const char* const ClassNames[] = {"TfrmMain", "TfrmAddActors", "TfrmDirectProduce", "TForm"};

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

} // namespace

// The automation object a run holds; every call goes to the simulator.
class SimulatedProfiler::Session final : public Automation::Control {
public:
    explicit Session(SimulatedProfiler& sim) : sim_(sim)
    {
        ++sim_.created;
        ++sim_.alive;
    }
    ~Session() override { --sim_.alive; }

    void setOption(const QString& name, int value) override
    {
        const QString call = QStringLiteral("option %1 %2").arg(name).arg(value);
        sim_.enter(call);
        sim_.setOption(name, value);
        sim_.log(call);
    }
    void clipPut(const QString& text) override
    {
        const QString call = QStringLiteral("clipput ") + Quoted(text);
        sim_.enter(call);
        Clipboard::SetText(text);
        sim_.log(call);
    }
    QString clipGet() override
    {
        const QString call = QStringLiteral("clipget");
        sim_.enter(call);
        sim_.log(call);
        return Clipboard::GetText();
    }
    void winActivate(const QString& title, const QString& text) override
    {
        const QString call = QStringLiteral("activate ") + title;
        sim_.enter(call);
        sim_.activate(title, text);
        sim_.log(call);
    }
    int winExists(const QString& title, const QString& text) override
    {
        const QString call = QStringLiteral("exists ") + title;
        sim_.enter(call);
        const std::optional<Window> window = sim_.match(title, text);
        const int result = window && sim_.exists_[*window] ? 1 : 0;
        sim_.log(call, QString::number(result));
        return result;
    }
    int winWaitActive(const QString& title, const QString& text, int timeoutSeconds) override
    {
        const QString call = QStringLiteral("waitactive %1 %2").arg(title).arg(timeoutSeconds);
        sim_.enter(call);
        // The title is resolved once, before the wait. An unknown one leaves window empty, so the
        // condition can never hold and the wait uses up its whole time-out before it returns 0.
        const std::optional<Window> window = sim_.match(title, text);
        const int result = sim_.waitUntil(timeoutSeconds, [this, window] { return window && sim_.active_ == *window; });
        sim_.log(call, QString::number(result));
        return result;
    }
    int winWaitClose(const QString& title, const QString& text, int timeoutSeconds) override
    {
        const QString call = QStringLiteral("waitclose %1 %2").arg(title).arg(timeoutSeconds);
        sim_.enter(call);
        const std::optional<Window> window = sim_.match(title, text);
        // A title that matched nothing counts as closed, so this returns 1 at once without moving
        // the clock; match() has already noted it in unexpected.
        const int result = sim_.waitUntil(timeoutSeconds, [this, window] { return !window || !sim_.exists_[*window]; });
        sim_.log(call, QString::number(result));
        return result;
    }
    int controlClick(const QString& title, const QString& text, const QString& control, const QString& button,
                     int clicks) override
    {
        const QString call = QStringLiteral("click %1 %2 %3 %4").arg(title, control, button).arg(clicks);
        sim_.enter(call);
        if (clicks != 1)
            sim_.unexpected.append(call);
        const int result = sim_.click(title, text, control, button);
        sim_.log(call, QString::number(result));
        return result;
    }
    void controlFocus(const QString& title, const QString& text, const QString& control) override
    {
        const QString call = QStringLiteral("focus %1 %2").arg(title, control);
        sim_.enter(call);
        sim_.focus(title, text, control);
        sim_.log(call);
    }
    void send(const QString& keys, int flag) override
    {
        const QString call = QStringLiteral("send %1 %2").arg(keys).arg(flag);
        sim_.enter(call);
        if (flag != 0)
            sim_.unexpected.append(call);  // raw keys: the braces would be typed as text
        else
            sim_.send(keys);
        sim_.log(call);
    }
    void sleep(int milliseconds) override
    {
        const QString call = QStringLiteral("sleep %1").arg(milliseconds);
        sim_.enter(call);
        sim_.advanceTo(sim_.now_ + milliseconds);
        sim_.log(call);
    }

private:
    SimulatedProfiler& sim_;
};

SimulatedProfiler::SimulatedProfiler() { Automation::setBackend(this); }
SimulatedProfiler::~SimulatedProfiler() { Automation::setBackend(nullptr); }

// The window states are set here and not in the constructor, so a test may change running after
// building the simulator. Edit mode, the active window, the options and the clock are left alone,
// so a second run goes on from where the first ended.
std::unique_ptr<Automation::Control> SimulatedProfiler::create()
{
    if (unavailable)
        throw Automation::AutomationError("the automation control is not registered");
    // DVD Profiler's state as the run finds it.
    exists_[MainWindow] = running;
    exists_[Ours] = true;
    return std::make_unique<Session>(*this);
}

void SimulatedProfiler::enter(const QString& call)
{
    // The probe comes before failOn so that a call made to fail is sampled as well. As enter()
    // runs ahead of the call's own effect, a failing call leaves the simulated windows unchanged.
    if (timerProbe)
        timerAtCalls.push_back(timerProbe());
    if (failOn && failOn(call)) {
        log(call, QStringLiteral("error"));
        throw Automation::AutomationError("simulated failure of " + call.toStdString());
    }
}

void SimulatedProfiler::log(const QString& call, const QString& result)
{
    transcript.append(result.isEmpty() ? call : call + QStringLiteral(" -> ") + result);
}

std::optional<SimulatedProfiler::Window> SimulatedProfiler::match(const QString& title, const QString& text)
{
    if (!text.isEmpty()) {
        unexpected.append(QStringLiteral("window text ") + Quoted(text));
        return std::nullopt;
    }
    static const QString prefix = QStringLiteral("classname=");
    // The mode starts at 1, so no title matches until the run has set WinTitleMatchMode to 4. The
    // prefix may be in either case but the class may not: CLASSNAME=TfrmMain matches,
    // classname=tfrmmain does not.
    if (titleMatchMode_ == 4 && title.startsWith(prefix, Qt::CaseInsensitive)) {
        const QString className = title.mid(prefix.size());
        for (int w = 0; w < Ours; ++w)
            if (className == QLatin1String(ClassNames[w]))  // class names are exact
                return Window(w);
    }
    unexpected.append(QStringLiteral("title %1 in match mode %2").arg(title).arg(titleMatchMode_));
    return std::nullopt;
}

// A negative delay drops the event, which is how a knob says never. A delay of 0 does not run it
// at once: it stays in events_ until advanceTo() or the loop in waitUntil() reaches it.
void SimulatedProfiler::schedule(int delayMs, std::function<void()> event)
{
    if (delayMs >= 0)
        events_.emplace(now_ + delayMs, std::move(event));
}

void SimulatedProfiler::advanceTo(long long time)
{
    while (!events_.empty() && events_.begin()->first <= time) {
        auto first = events_.begin();
        // The clock stands at the event's own time while it runs, so anything it schedules counts
        // from there. The event is erased before it runs and begin() is read afresh each turn, so
        // a follow-up due before the end time runs in the same call.
        now_ = first->first;
        std::function<void()> event = std::move(first->second);
        events_.erase(first);
        event();
    }
    now_ = time;
}

int SimulatedProfiler::waitUntil(int timeoutSeconds, const std::function<bool()>& condition)
{
    if (condition())
        return 1;
    // The deadline itself still counts: a 2 s wait begun at 5000 ends at 7000, so an event at 7000
    // can satisfy it while one at 7100 stays queued. On success the clock stays at that event; on
    // failure it moves on to the deadline.
    const long long deadline = now_ + 1000LL * timeoutSeconds;
    while (!events_.empty() && events_.begin()->first <= deadline) {
        auto first = events_.begin();
        now_ = first->first;
        std::function<void()> event = std::move(first->second);
        events_.erase(first);
        event();
        if (condition())
            return 1;
    }
    now_ = deadline;
    return 0;
}

void SimulatedProfiler::setOption(const QString& name, int value)
{
    if (name == QLatin1String("WinTitleMatchMode"))
        titleMatchMode_ = value;
    else if (name == QLatin1String("SendKeyDelay"))
        keyDelayMs_ = value;
    else
        unexpected.append(QStringLiteral("option ") + name);
}

void SimulatedProfiler::activate(const QString& title, const QString& text)
{
    const std::optional<Window> window = match(title, text);
    if (window && exists_[*window])
        active_ = *window;
}

// The result says only that the window and the control exist. A click without effect, such as an
// opener pressed outside edit mode, still returns 1, so the caller must learn the outcome from a
// wait. Control names are per window: TButton2 opens the cast editor in the main window but
// confirms a paste in the confirmation box.
int SimulatedProfiler::click(const QString& title, const QString& text, const QString& control, const QString& button)
{
    const std::optional<Window> window = match(title, text);
    if (!window || !exists_[*window])
        return 0;
    const bool left = button == QLatin1String("left");
    const bool right = button == QLatin1String("right");
    if (!left && !right)
        unexpected.append(QStringLiteral("mouse button ") + button);

    switch (*window) {
    case MainWindow:
        if (control == QLatin1String("TButton2") || control == QLatin1String("TButton1")) {
            if (left)
                clickOpener(control == QLatin1String("TButton2") ? CastEditor : CrewEditor);
            return 1;
        }
        if (finalButtons.contains(control)) {
            if (left && editMode_) {
                editMode_ = false;
                finalButtonsHit.append(control);
            }
            return 1;
        }
        return 0;
    case CastEditor:
        if (control == QLatin1String("TDBGrid1")) {
            if (right) {
                contextIn_ = CastEditor;
                contextEntry_ = 0;
            }
            return 1;
        }
        if (control == QLatin1String("TButton1")) {
            if (left)
                closeEditor(CastEditor, cast.closeDelayMs);
            return 1;
        }
        return 0;
    case CrewEditor:
        if (control == QLatin1String("THTMLTreeview1")) {
            treeFocused_ = true;
            return 1;
        }
        if (control == QLatin1String("TButton9")) {
            if (left)
                closeEditor(CrewEditor, crew.closeDelayMs);
            return 1;
        }
        return 0;
    case ConfirmationBox:
        if (control == QLatin1String("TButton2")) {
            if (left && pasteInto_) {
                // Copied before pasteInto_ is cleared, since the steps below still need it. The
                // clipboard is read now, at the confirmation, not when the paste entry was chosen.
                // The editor becomes active again but closes only after applyDelayMs.
                const Window editor = *pasteInto_;
                (editor == CastEditor ? receivedCast : receivedCrew) = Clipboard::GetText();
                pasteInto_.reset();
                exists_[ConfirmationBox] = false;
                active_ = editor;
                closeEditor(editor, knobs(editor).applyDelayMs);
            }
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}

void SimulatedProfiler::clickOpener(Window editor)
{
    // Only clicks made in edit mode count, and only while the editor is neither open nor on its
    // way. With openDelayMs 2100, a second click at 2000 is ignored and the editor still opens at
    // 2100.
    if (!editMode_ || exists_[editor] || opening_[editor])
        return;
    const Editor& e = knobs(editor);
    // Counted up first, then compared for equality: with opensOnClick 2 the first click gives 1
    // and does nothing, the second gives 2 and opens; with 0 no count matches.
    if (++openerClicks_[editor] != e.opensOnClick)
        return;
    opening_[editor] = true;
    schedule(e.openDelayMs, [this, editor] {
        opening_[editor] = false;
        openerClicks_[editor] = 0;
        exists_[editor] = true;
        active_ = editor;
        treeFocused_ = false;
        contextIn_.reset();
    });
}

void SimulatedProfiler::closeEditor(Window editor, int delayMs)
{
    schedule(delayMs, [this, editor] {
        // The editor may have gone by now, for instance after two clicks on its OK button. Further
        // down, active_ passes to the main window only if the editor still held it, so a window of
        // ours that came to the front meanwhile stays there.
        if (!exists_[editor])
            return;
        exists_[editor] = false;
        if (contextIn_ == editor)
            contextIn_.reset();
        if (active_ == editor)
            active_ = MainWindow;
    });
}

void SimulatedProfiler::focus(const QString& title, const QString& text, const QString& control)
{
    const std::optional<Window> window = match(title, text);
    if (window && exists_[*window] && *window == CrewEditor && control == QLatin1String("THTMLTreeview1"))
        treeFocused_ = true;
}

void SimulatedProfiler::send(const QString& keys)
{
    // One key at a time: "{NAME}" or "{NAME n}", a plain character, each maybe after modifier signs.
    int i = 0;
    while (i < keys.size()) {
        QString modifiers;
        while (i < keys.size() && QStringLiteral("!^+#").contains(keys[i]))
            modifiers += keys[i++];
        if (i >= keys.size()) {
            unexpected.append(QStringLiteral("dangling modifiers ") + modifiers);
            return;
        }
        QString name;
        int count = 1;
        if (keys[i] == u'{') {
            // The search starts two places on so that a closing brace can itself be a key: in {}}
            // the name is the brace at index 1 and the end is at index 2.
            const int close = keys.indexOf(u'}', i + 2);
            if (close < 0) {
                unexpected.append(QStringLiteral("unclosed key in ") + keys);
                return;
            }
            name = keys.mid(i + 1, close - i - 1).toUpper();
            const int blank = name.indexOf(u' ');
            // Only a blank after the first character splits off a count: {DOWN 2} becomes DOWN
            // pressed twice, while { } stays the space key.
            if (blank > 0) {
                count = name.mid(blank + 1).toInt();
                name.truncate(blank);
            }
            i = close + 1;
        } else {
            name = keys[i++];
        }
        for (int n = 0; n < count; ++n) {
            // The delay comes before each key, and events due in it run first, so a key goes to
            // whichever window is active at that moment. At 20 ms a string of six keys takes 120
            // ms.
            advanceTo(now_ + keyDelayMs_);
            key(modifiers + name);
        }
    }
}

void SimulatedProfiler::key(const QString& name)
{
    const bool down = name == QLatin1String("DOWN");
    const bool enter = name == QLatin1String("ENTER");
    switch (active_) {
    case MainWindow:
        // {ALT}{RIGHT}{RIGHT}{DOWN}{DOWN}{ENTER} gives menu 1, 2, 3, then entry 1, 2, and ENTER on
        // menu 3 entry 2 turns edit mode on. RIGHT once a menu is open, or ENTER before one is,
        // disarms the menu bar and is recorded as unexpected.
        if (name == QLatin1String("ALT")) {
            menuArmed_ = !menuArmed_;
            menu_ = 1;
            menuEntry_ = 0;
        } else if (menuArmed_ && name == QLatin1String("RIGHT") && menuEntry_ == 0) {
            ++menu_;
        } else if (menuArmed_ && down) {
            ++menuEntry_;  // the first opens the menu on its first entry
        } else if (menuArmed_ && enter && menuEntry_ > 0) {
            if (menu_ == 3 && menuEntry_ == 2)
                editMode_ = true;
            else
                unexpected.append(QStringLiteral("menu %1 entry %2").arg(menu_).arg(menuEntry_));
            menuArmed_ = false;
        } else {
            menuArmed_ = false;
            unexpected.append(QStringLiteral("key %1 to the main window").arg(name));
        }
        return;
    case CastEditor:
    case CrewEditor:
        // The crew editor's context menu opens from the keyboard and needs the tree focused; the
        // cast editor's comes from the right click in click(). Without an open menu, DOWN and
        // ENTER are recorded as unexpected.
        if (name == QLatin1String("APPSKEY") && active_ == CrewEditor && treeFocused_) {
            contextIn_ = CrewEditor;
            contextEntry_ = 0;
        } else if (contextIn_ == active_ && down) {
            ++contextEntry_;
        } else if (contextIn_ == active_ && enter && contextEntry_ > 0) {
            contextIn_.reset();
            choose(active_, contextEntry_);
        } else {
            unexpected.append(QStringLiteral("key %1 to an editor").arg(name));
        }
        return;
    default:
        unexpected.append(QStringLiteral("key %1 to window %2").arg(name).arg(int(active_)));
        return;
    }
}

void SimulatedProfiler::choose(Window editor, int entry)
{
    if (entry == 1) {  // copy
        Clipboard::SetText(knobs(editor).xml);
    } else if (entry == 2) {  // paste, which DVD Profiler has confirmed first
        schedule(knobs(editor).confirmDelayMs, [this, editor] {
            if (!exists_[editor])
                return;
            pasteInto_ = editor;
            exists_[ConfirmationBox] = true;
            active_ = ConfirmationBox;
        });
    } else {
        unexpected.append(QStringLiteral("context entry %1").arg(entry));
    }
}

PromptsInFront::PromptsInFront(Prompts::Backend& answers, SimulatedProfiler& profiler)
    : answers_(answers), profiler_(profiler)
{
    Prompts::setBackend(this);
}

PromptsInFront::~PromptsInFront() { Prompts::setBackend(&answers_); }

// Our window takes the front before the answer is fetched and keeps it afterwards, so a
// winWaitActive() for the main window fails until something activates that window again.
int PromptsInFront::messageBox(const QString& text, int style, const QString& title)
{
    profiler_.OursTookForeground();
    return answers_.messageBox(text, style, title);
}

std::optional<QString> PromptsInFront::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    profiler_.OursTookForeground();
    return answers_.inputBox(prompt, title, defaultText);
}

std::optional<Prompts::FileDialogResult> PromptsInFront::openFile(const Prompts::FileDialogRequest& request)
{
    profiler_.OursTookForeground();
    return answers_.openFile(request);
}

std::optional<Prompts::FileDialogResult> PromptsInFront::saveFile(const Prompts::FileDialogRequest& request)
{
    profiler_.OursTookForeground();
    return answers_.saveFile(request);
}

QAction* PromptsInFront::popupMenu(QMenu& menu, const QPoint& globalPos) { return answers_.popupMenu(menu, globalPos); }

int PromptsInFront::runModal(QDialog& dialog)
{
    profiler_.OursTookForeground();
    return answers_.runModal(dialog);
}
