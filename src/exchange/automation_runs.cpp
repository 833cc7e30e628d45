/*
 * Drives the other program's windows step by step, for an import (GetSteps) or an export
 * (PutSteps). Both entry points go through Run, which fixes the parts, keeps the autosave timer
 * off, calls the step function and turns a returned step code into a message. The cast part comes
 * before the crew part. With both lists, the crew part goes on from the window state the cast part
 * left and does not send the menu keys again. The clipboard and the host's XmlBuffer carry the
 * text between the two programs.
 */
#include "exchange/automation_runs.h"

#include "languages/message_catalog.h"
#include "platform/automation.h"
#include "platform/clipboard.h"
#include "platform/program_info.h"
#include "platform/prompts.h"

#include <QDir>

#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>

namespace AutoItControl {

namespace {

using Automation::Control;

// DVD Profiler's windows by class, as the title matching of mode 4 reads them; the window text is never used.
const QString MainWindow = QStringLiteral("classname=TfrmMain");
const QString CastEditor = QStringLiteral("classname=TfrmAddActors");
const QString CrewEditor = QStringLiteral("classname=TfrmDirectProduce");
const QString ConfirmationBox = QStringLiteral("classname=TForm");
const QString NoText;

// The third menu's second entry, which puts the selected title into edit mode.
const QString MenuKeys = QStringLiteral("{ALT}{RIGHT}{RIGHT}{DOWN}{DOWN}{ENTER}");
const QString GetChoice = QStringLiteral("{DOWN}{ENTER}");
const QString PutChoice = QStringLiteral("{DOWN}{DOWN}{ENTER}");
const QString ContextKey = QStringLiteral("{APPSKEY}");

const QString Left = QStringLiteral("left");
const QString Right = QStringLiteral("right");

// Which parts run, judged once at the start so that an import switching lists cannot change the run.
struct Parts {
    bool both;
    bool cast;
    bool crew;
};

Parts PartsOf(const RunHost& host)
{
    // With both sheets on, cast and crew are true whichever list is selected; otherwise each part
    // follows its own selection.
    const bool both = host.BothSheets();
    return {both, host.CastSelected() || both, host.CrewSelected() || both};
}

// The rule is read at the end, so a run leaves the timer as the option says now.
class AutosaveOff {
public:
    explicit AutosaveOff(RunHost& host) : host_(host) { host_.StopAutosaveTimer(); }
    ~AutosaveOff() { host_.UpdateAutosaveTimer(); }
    AutosaveOff(const AutosaveOff&) = delete;
    AutosaveOff& operator=(const AutosaveOff&) = delete;

private:
    RunHost& host_;
};

std::unique_ptr<Control> StartControl()
{
    // Each run makes its own automation object and sets its options anew; the step function that
    // holds the pointer frees it on return or when an exception passes through.
    std::unique_ptr<Control> control = Automation::backend().create();
    control->setOption(QStringLiteral("WinTitleMatchMode"), 4);
    control->setOption(QStringLiteral("SendKeyDelay"), 20);
    return control;
}

// An editor may miss the first click while DVD Profiler is busy; a second one is tried.
bool OpenWithOneRetry(Control& c, const QString& window, const QString& button)
{
    // A window that comes up after the first click gets no second one; two failed waits make the
    // caller return its step code.
    for (int attempt = 0; attempt < 2; ++attempt) {
        c.controlClick(MainWindow, NoText, button, Left, 1);
        if (c.winWaitActive(window, NoText, 2) != 0)
            return true;
    }
    return false;
}

// The versions of DVD Profiler name their closing button differently; a missing one is no failure.
void ClickFirstOf(Control& c, std::initializer_list<const char*> buttons)
{
    // The order of the names matters, because the first click that reports success ends the
    // search: TButton7 after TButton8 is tried only when the click on TButton8 gave 0.
    for (const char* button : buttons)
        if (c.controlClick(MainWindow, NoText, QString::fromLatin1(button), Left, 1) != 0)
            return;
}

// The step code of the failed step, or no value when the run went through.
std::optional<int> GetSteps(RunHost& host, const Parts& parts)
{
    const std::unique_ptr<Control> control = StartControl();
    Control& c = *control;
    // The clipboard is emptied first, so that an editor that copies nothing cannot pass off older
    // clipboard text as its list.
    c.clipPut(QString());

    if (parts.cast) {
        c.winActivate(MainWindow, NoText);
        if (c.winWaitActive(MainWindow, NoText, 5) == 0)
            return 0;
        c.send(MenuKeys, 0);
        if (!OpenWithOneRetry(c, CastEditor, QStringLiteral("TButton2")))
            return 2;
        c.controlClick(CastEditor, NoText, QStringLiteral("TDBGrid1"), Right, 1);
        c.send(GetChoice, 0);
        c.sleep(300);
        c.controlClick(CastEditor, NoText, QStringLiteral("TButton1"), Left, 1);
        if (c.winWaitClose(CastEditor, NoText, 2) == 0)
            return 3;
        // With both lists the closing buttons wait for the crew part, which still needs the title
        // in edit mode.
        if (!parts.both)
            ClickFirstOf(c, {"TButton8", "TButton7", "TButton3"});
        host.XmlBuffer() = c.clipGet();
        host.ImportXml();
    }

    // Drops the cast text, so that a crew copy that fails cannot import the cast list a second
    // time.
    c.clipPut(QString());

    if (parts.crew) {
        if (!parts.both)
            c.winActivate(MainWindow, NoText);
        // This wait runs even after a cast part, where the window was not activated again: it
        // checks that the main window has come back to the front once the cast editor closed.
        if (c.winWaitActive(MainWindow, NoText, 5) == 0)
            return 10;
        if (!parts.both)
            c.send(MenuKeys, 0);
        c.sleep(200);
        if (!OpenWithOneRetry(c, CrewEditor, QStringLiteral("TButton1")))
            return 12;
        c.controlFocus(CrewEditor, NoText, QStringLiteral("THTMLTreeview1"));
        c.send(ContextKey, 0);
        c.send(GetChoice, 0);
        c.controlClick(CrewEditor, NoText, QStringLiteral("TButton9"), Left, 1);
        if (c.winWaitClose(CrewEditor, NoText, 2) == 0)
            return 13;
        ClickFirstOf(c, {"TButton8", "TButton7", "TButton4", "TButton3"});
        host.XmlBuffer() = c.clipGet();
        host.ImportXml();
    }

    // Reached only when no step failed; an earlier return leaves the clipboard and the window in
    // front as they are.
    c.clipPut(QString());
    host.ActivateOwnWindow();
    return std::nullopt;
}

std::optional<int> PutSteps(RunHost& host, const Parts& parts)
{
    const std::unique_ptr<Control> control = StartControl();
    Control& c = *control;

    if (parts.cast) {
        // ExportXml writes the active list, so with both lists the view has to be switched before
        // it; the crew part does the same for its own list.
        if (parts.both)
            host.Change2Cast();
        host.ExportXml();
        Clipboard::SetText(host.XmlBuffer());
        c.winActivate(MainWindow, NoText);
        if (c.winWaitActive(MainWindow, NoText, 5) == 0)
            return 0;
        c.send(MenuKeys, 0);
        if (!OpenWithOneRetry(c, CastEditor, QStringLiteral("TButton2")))
            return 21;
        c.controlClick(CastEditor, NoText, QStringLiteral("TDBGrid1"), Right, 1);
        c.send(PutChoice, 0);
        if (c.winWaitActive(ConfirmationBox, NoText, 2) == 0)
            return 22;
        c.controlClick(ConfirmationBox, NoText, QStringLiteral("TButton2"), Left, 1);
        // Unlike in GetSteps, no button of the editor itself is clicked here: after the
        // confirmation the run only waits for the editor to close, and with a longer limit, 10
        // instead of 2.
        if (c.winWaitClose(CastEditor, NoText, 10) == 0)
            return 23;
        if (!parts.both)
            ClickFirstOf(c, {"TButton9", "TButton8", "TButton5", "TButton4"});
    }

    if (parts.crew) {
        if (parts.both)
            host.Change2Crew();
        host.ExportXml();
        Clipboard::SetText(host.XmlBuffer());
        if (!parts.both)
            c.winActivate(MainWindow, NoText);
        if (c.winWaitActive(MainWindow, NoText, 5) == 0)
            return 30;
        if (!parts.both)
            c.send(MenuKeys, 0);
        if (!OpenWithOneRetry(c, CrewEditor, QStringLiteral("TButton1")))
            return 32;
        c.controlFocus(CrewEditor, NoText, QStringLiteral("THTMLTreeview1"));
        c.send(ContextKey, 0);
        c.send(PutChoice, 0);
        if (c.winWaitActive(ConfirmationBox, NoText, 2) == 0)
            return 33;
        c.controlClick(ConfirmationBox, NoText, QStringLiteral("TButton2"), Left, 1);
        if (c.winWaitClose(CrewEditor, NoText, 10) == 0)
            return 34;
        ClickFirstOf(c, {"TButton9", "TButton8", "TButton5", "TButton4"});
    }
    return std::nullopt;
}

using Steps = std::optional<int> (*)(RunHost&, const Parts&);

void Run(RunHost& host, Steps steps, bool get)
{
    const Parts parts = PartsOf(host);
    // Lives until Run returns, so the timer is also off while the failure message or the
    // registration question is open.
    const AutosaveOff autosaveOff(host);
    std::optional<int> failedStep;
    try {
        failedStep = steps(host, parts);
    } catch (const std::exception&) {
        // The automation object is gone by now; the registration may replace its library.
        RegisterAutoItX3();
        return;
    }
    // Tests whether there is a code, not whether it is nonzero: 0 is a real failure, the main
    // window not coming up for the cast part.
    if (failedStep)
        Languages::ShowLocalizedMessage(get ? QStringLiteral("GetDataError") : QStringLiteral("PutDataError"),
                                        QString::number(*failedStep));
}

} // namespace

void GetData(RunHost& host)
{
    Run(host, GetSteps, true);
}

void PutData(RunHost& host)
{
    Run(host, PutSteps, false);
}

void RegisterAutoItX3()
{
    if (Languages::ShowLocalizedMessage(QStringLiteral("RegisterAutoIt")) != Prompts::vbYes)
        return;
    Automation::backend().registerControl(QDir(ProgramInfo::ProgramFolder()).filePath(QStringLiteral("AutoItX3.dll")));
}

} // namespace AutoItControl
