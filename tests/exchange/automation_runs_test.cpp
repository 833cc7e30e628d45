// Import from and Export to DVD Profiler on a real main window, against the simulated DVD Profiler. These
// tests prove that the runs send exactly their steps, time-outs and codes and act on every result; they
// cannot prove that the real DVD Profiler reacts as the simulator does.
#include "common/simulated_profiler.h"
#include "exchange/automation_runs.h"
#include "exchange/export_xml.h"
#include "exchange/frm_batchappend.h"
#include "exchange/intake.h"
#include "exchange_test_support.h"
#include "languages/print_qstring.h"
#include "mainwindow/form1_fixture.h"

#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Written just as the export lays it out, with CRLF between lines and none after the last, because
// after LoadHeat() a Put is expected to give back exactly this text.
const QString CastXml = QStringLiteral(
    "<CastInformation>\r\n"
    " <Title>Heat</Title>\r\n"
    " <Actors>\r\n"
    "   <Actor FirstName=\"Al\" MiddleName=\"\" LastName=\"Pacino\" BirthYear=\"0\" Role=\"Vincent Hanna\" "
    "CreditedAs=\"\" Voice=\"False\" Uncredited=\"False\"/>\r\n"
    " </Actors>\r\n"
    "</CastInformation>");

const QString CrewXml = QStringLiteral(
    "<CrewInformation>\r\n"
    " <Title>Heat</Title>\r\n"
    " <Credits>\r\n"
    "   <Credit FirstName=\"Michael\" MiddleName=\"\" LastName=\"Mann\" BirthYear=\"0\" CreditType=\"Direction\" "
    "CreditSubtype=\"Director\" CreditedAs=\"\"/>\r\n"
    " </Credits>\r\n"
    "</CrewInformation>");

// Rows as RowCells() returns them: first, middle and last name, then the role or, for a credit,
// its CreditSubtype. The Old rows stand for what a sheet held before the run.
const QStringList Pacino = {"Al", "", "Pacino", "Vincent Hanna"};
const QStringList Mann = {"Michael", "", "Mann", "Director"};
const QStringList OldActor = {"Val", "", "Kilmer", "Chris"};
const QStringList OldCredit = {"Dante", "", "Spinotti", "Director of Photography"};
const QStringList NoRow = {"", "", "", ""};

enum class List { Cast, Crew, Both };

const char* NameOf(List list)
{
    return list == List::Cast ? "cast" : list == List::Crew ? "crew" : "both";
}

// For one direction the text is the same whatever the code; the code shows only in the title, as
// in Error 10. Comparing the whole box thus checks the failed step as well as the direction of the
// run.
ShownMessage ErrorBox(bool get, int code)
{
    return {QStringLiteral("Error ") + QString::number(code),
            QStringLiteral("An error has occurred.\r\nMake sure that DVD Profiler is running, the title ")
                + (get ? "from which you want to import" : "to which you want to export")
                + " selected\r\nand that you are not in edit mode."};
}

// Every cell of the title rows and the first list rows, in the order the sheet stands in.
QStringList Snapshot(const Grid::GridModel& sheet)
{
    // Takes 8 rows of 5 columns, 40 values, so row 4, where the lists begin, and the four after it
    // are covered. Compared before and after a run, it shows that none of these cells changed.
    QStringList cells;
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 5; ++column)
            cells.append(sheet.Value(row, column));
    return cells;
}

// A main window with DVD Profiler beside it, its lists filled or empty, its autosave mark set.
struct ProfilerRun {
    // The mark is only the menu's check; the timer is started here as well, so that a run finds it
    // on when the mark is set. ExpectTimerRestored() looks for that same state at the end.
    explicit ProfilerRun(bool autosaveMark = true)
    {
        form->menu_autosave->setChecked(autosaveMark);
        if (autosaveMark)
            form->Timer_autosave->start();
        // Captures this, so a ProfilerRun must stay where it was built. The simulator asks it at
        // the start of each automation call.
        sim.timerProbe = [this] { return form->Timer_autosave->isActive(); };
        sim.cast.xml = CastXml;
        sim.crew.xml = CrewXml;
    }

    // Both lists start from the cast view. A run with both that goes through ends in the crew
    // view, which the tests read from CastViewActive.
    void Select(List list)
    {
        form->shared.DisplayBothSheets = list == List::Both;
        if (list == List::Crew)
            form->Change2Crew();
        else
            form->Change2Cast();
    }

    // Row 4 is the first list row, so a replacing import overwrites these entries and an appending
    // one starts at row 5.
    void Fill()
    {
        form->SheetCast->Model().PutBlock(4, 1, {OldActor});
        form->SheetCrew->Model().PutBlock(4, 1, {{"Dante", "", "Spinotti", "Director of Photography", "Director of Photography"}});
    }

    // The lists as DVD Profiler holds them, so that a Put sends exactly that text.
    void LoadHeat()
    {
        // The import brings the list it finds into view, so callers must call Select() afterwards.
        for (const QString& xml : {CastXml, CrewXml}) {
            form->shared.XmlBuffer = xml;
            ImportExport::ImportXml(*form);
        }
    }

    // The answer must be queued before the click, as the handler asks its question while it runs.
    // A test that expects an error box as well queues its answers itself.
    void Put()
    {
        env.prompts.answerMessage(Prompts::vbYes);
        form->menu_putdata_Click();
    }

    // The timer stood off at every call of the run and is back to the mark.
    void ExpectTimerRestored(bool mark) const
    {
        // A run that never got an automation object has no samples, so for it this loop checks
        // nothing and only the final state counts.
        for (bool on : sim.timerAtCalls)
            EXPECT_FALSE(on);
        EXPECT_EQ(form->Timer_autosave->isActive(), mark);
    }

    // The order of these members matters. The environment and the simulator are in place before
    // the form opens, and inFront, which refers to env.prompts and sim, comes last so that it is
    // destroyed first.
    TestEnvironment env;
    SimulatedProfiler sim;
    OpenedForm1 form;
    PromptsInFront inFront{env.prompts, sim};
};

// The rows are what rows 4 and 5 must hold afterwards. Replacing puts the imported entry in row 4;
// appending leaves the old one there and puts the new one in row 5.
struct GetCase {
    List list;
    bool filled;
    bool append;
    bool autosaveMark;
    QStringList castRow4, castRow5, crewRow4, crewRow5;
    bool castActiveAfter;
};

} // namespace

TEST(GetData, ImportsTheSelectedListsIntoEmptyAndFilledSheets)
{
    // The second case, for instance, appends the cast to filled sheets: OldActor stays in row 4,
    // Pacino goes to row 5, and the crew sheet keeps OldCredit because its part does not run.
    const GetCase cases[] = {
        {List::Cast, false, false, true, Pacino, NoRow, NoRow, NoRow, true},
        {List::Cast, true, true, false, OldActor, Pacino, OldCredit, NoRow, true},
        {List::Crew, true, false, true, OldActor, NoRow, Mann, NoRow, false},
        {List::Crew, true, true, false, OldActor, NoRow, OldCredit, Mann, false},
        {List::Both, false, false, false, Pacino, NoRow, Mann, NoRow, false},
        {List::Both, true, true, true, OldActor, Pacino, OldCredit, Mann, false},
    };
    for (const GetCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << NameOf(c.list) << (c.filled ? " filled" : " empty")
                                          << (c.append ? " append" : " replace"));
        ProfilerRun run(c.autosaveMark);
        if (c.filled)
            run.Fill();
        run.form->check_append->setChecked(c.append);
        run.Select(c.list);

        run.form->menu_getdata_Click();

        EXPECT_TRUE(ShownMessages(run.env.prompts).empty());
        EXPECT_EQ(RowCells(run.form->SheetCast->Model(), 4), c.castRow4);
        EXPECT_EQ(RowCells(run.form->SheetCast->Model(), 5), c.castRow5);
        EXPECT_EQ(RowCells(run.form->SheetCrew->Model(), 4), c.crewRow4);
        EXPECT_EQ(RowCells(run.form->SheetCrew->Model(), 5), c.crewRow5);
        EXPECT_EQ(run.form->shared.CastViewActive, c.castActiveAfter);
        // A Get empties the clipboard as its last step, so the imported text must not be left in
        // it.
        EXPECT_EQ(run.env.clipboard.text(), QString());
        // The simulator has TButton8 and TButton9 by default. A Get tries TButton8 first, so it
        // alone is hit, and once.
        EXPECT_EQ(run.sim.finalButtonsHit, QStringList{"TButton8"});
        EXPECT_FALSE(run.sim.editMode());
        EXPECT_EQ(run.sim.unexpected, QStringList());
        EXPECT_EQ(run.sim.created, 1);
        EXPECT_EQ(run.sim.alive, 0);
        run.ExpectTimerRestored(c.autosaveMark);
    }
}

TEST(GetData, ActivatesOurWindowAtItsEndOnlyWhenItWentThrough)
{
    for (bool running : {true, false}) {
        SCOPED_TRACE(running ? "DVD Profiler running" : "DVD Profiler not running");
        ProfilerRun run;
        run.sim.running = running;
        if (!running)
            run.env.prompts.answerMessage(Prompts::vbOK);
        run.Select(List::Cast);
        run.form->show();
        // Another window is made active first; otherwise the form would be active in both cases
        // and the check would prove nothing.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

        run.form->menu_getdata_Click();
        // Lets a pending activation take effect before the active window is read.
        QCoreApplication::processEvents();

        EXPECT_EQ(QApplication::activeWindow() == &*run.form, running);
    }
}

TEST(PutData, SendsTheSelectedListsAfterTheQuestion)
{
    // An empty cast or crew means that the editor must receive nothing. clipboardAfter is the last
    // list sent, so the crew for a run with both: a Put leaves its text on the clipboard, where a
    // Get empties it.
    struct PutCase {
        List list;
        bool autosaveMark;
        std::optional<QString> cast, crew;
        QString clipboardAfter;
        bool castActiveAfter;
        QStringList finalButtons;
    };
    const PutCase cases[] = {
        {List::Cast, true, CastXml, std::nullopt, CastXml, true, {"TButton9"}},
        {List::Crew, false, std::nullopt, CrewXml, CrewXml, false, {"TButton9"}},
        {List::Both, true, CastXml, CrewXml, CrewXml, false, {"TButton9"}},
    };
    for (const PutCase& c : cases) {
        SCOPED_TRACE(NameOf(c.list));
        ProfilerRun run(c.autosaveMark);
        run.LoadHeat();
        run.Select(c.list);

        run.Put();

        const std::vector<AskedPrompt>& asked = run.env.prompts.asked();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, QStringLiteral("Export to DVD Profiler"));
        EXPECT_EQ(run.sim.receivedCast, c.cast);
        EXPECT_EQ(run.sim.receivedCrew, c.crew);
        EXPECT_EQ(run.env.clipboard.text(), c.clipboardAfter);
        EXPECT_EQ(run.form->shared.CastViewActive, c.castActiveAfter);
        EXPECT_EQ(run.sim.finalButtonsHit, c.finalButtons);
        EXPECT_EQ(run.sim.unexpected, QStringList());
        EXPECT_EQ(run.sim.alive, 0);
        run.ExpectTimerRestored(c.autosaveMark);
    }
}

TEST(PutData, AnsweringNoTouchesNeitherTheListsNorDVDProfiler)
{
    ProfilerRun run;
    run.Fill();
    run.Select(List::Both);
    // Recognisable texts, so that an export run before the answer would show in the buffer or on
    // the clipboard.
    run.form->shared.XmlBuffer = QStringLiteral("buffer before");
    run.env.clipboard.setText(QStringLiteral("clipboard before"));
    const QStringList cast = Snapshot(run.form->SheetCast->Model());
    run.env.prompts.answerMessage(Prompts::vbNo);

    run.form->menu_putdata_Click();

    EXPECT_EQ(run.sim.created, 0);
    EXPECT_EQ(run.form->shared.XmlBuffer, QStringLiteral("buffer before"));
    EXPECT_EQ(run.env.clipboard.text(), QStringLiteral("clipboard before"));
    EXPECT_EQ(Snapshot(run.form->SheetCast->Model()), cast);
    EXPECT_TRUE(run.form->Timer_autosave->isActive());
}

// The batch runs fill the grids: while the batch window is open no road starts the autosave.
TEST(AutomationRuns, TheAutosaveStaysOffWhileTheBatchWindowIsOpen)
{
    ProfilerRun run;
    run.Select(List::Cast);
    run.form->menu_batchappend_Click();
    ASSERT_NE(WindowRegistry::Instance().ifLoaded<frm_batchappend>(), nullptr);
    EXPECT_FALSE(run.form->Timer_autosave->isActive());

    // The import must work as usual, but where a finished run otherwise starts the timer again,
    // here it must leave it off, even though the mark is set.
    run.form->menu_getdata_Click();
    EXPECT_EQ(RowCells(run.form->SheetCast->Model(), 4), Pacino);
    EXPECT_FALSE(run.form->Timer_autosave->isActive());
    run.Put();
    EXPECT_TRUE(run.sim.receivedCast.has_value());
    EXPECT_FALSE(run.form->Timer_autosave->isActive());

    // Two clicks clear the mark and set it again. The second would otherwise start the timer,
    // which must not happen while the batch window is open.
    run.form->menu_autosave_Click();
    run.form->menu_autosave_Click();
    EXPECT_TRUE(run.form->menu_autosave->isChecked());
    EXPECT_FALSE(run.form->Timer_autosave->isActive());

    WindowRegistry::Instance().unload<frm_batchappend>();
    // No event loop runs here, so deletions left to deleteLater() happen only when their events
    // are sent. After that the timer has to follow the mark again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(run.form->Timer_autosave->isActive());
}

TEST(AutomationRuns, TheCommandButtonsRunTheMenuHandlersAndGiveTheGridTheFocus)
{
    ProfilerRun run;
    run.LoadHeat();
    run.Select(List::Crew);
    run.form->show();
    QApplication::setActiveWindow(&*run.form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*run.form));
    // The focus starts on the button, so finding it on the grid afterwards shows that the click
    // moved it.
    run.form->cb_getdata->setFocus(Qt::OtherFocusReason);
    run.form->cb_getdata->click();
    EXPECT_EQ(RowCells(run.form->SheetCrew->Model(), 4), Mann);
    EXPECT_TRUE(run.form->SheetCrew->hasFocus());

    run.env.prompts.answerMessage(Prompts::vbYes);
    run.form->cb_putdata->click();
    EXPECT_EQ(run.sim.receivedCrew, std::optional<QString>(CrewXml));
}

namespace {

// knob breaks the simulator in one place; code and lastCall say which error number the run must
// show and at which call it must stop.
struct FailureCase {
    const char* name;
    bool get;
    List list;
    std::function<void(SimulatedProfiler&)> knob;
    int code;
    QString lastCall;
};

} // namespace

TEST(AutomationRuns, EachFailingStepReportsItsCodeAndEndsTheRun)
{
    const QString main = QStringLiteral("classname=TfrmMain");
    // The codes tell the parts and steps apart: here a Get uses 0, 2 and 3 for the cast and 10, 12
    // and 13 for the crew, a Put 0 and 21 to 23, then 30 and 32 to 34. Each failure is a wait that
    // runs out. With closeDelayMs -1 the close is never scheduled, so the 2 s wait for the cast
    // editor returns 0 and gives code 3.
    const FailureCase cases[] = {
        {"get, cast, not running", true, List::Cast, [](SimulatedProfiler& s) { s.running = false; }, 0,
         "waitactive classname=TfrmMain 5 -> 0"},
        {"get, cast editor never opens", true, List::Cast, [](SimulatedProfiler& s) { s.cast.opensOnClick = 0; }, 2,
         "waitactive classname=TfrmAddActors 2 -> 0"},
        {"get, cast editor stays", true, List::Cast, [](SimulatedProfiler& s) { s.cast.closeDelayMs = -1; }, 3,
         "waitclose classname=TfrmAddActors 2 -> 0"},
        {"get, crew, not running", true, List::Crew, [](SimulatedProfiler& s) { s.running = false; }, 10,
         "waitactive classname=TfrmMain 5 -> 0"},
        {"get, crew editor never opens", true, List::Crew, [](SimulatedProfiler& s) { s.crew.opensOnClick = 0; }, 12,
         "waitactive classname=TfrmDirectProduce 2 -> 0"},
        {"get, crew editor stays", true, List::Crew, [](SimulatedProfiler& s) { s.crew.closeDelayMs = -1; }, 13,
         "waitclose classname=TfrmDirectProduce 2 -> 0"},
        {"put, cast, not running", false, List::Cast, [](SimulatedProfiler& s) { s.running = false; }, 0,
         "waitactive classname=TfrmMain 5 -> 0"},
        {"put, cast editor never opens", false, List::Cast, [](SimulatedProfiler& s) { s.cast.opensOnClick = 0; }, 21,
         "waitactive classname=TfrmAddActors 2 -> 0"},
        {"put, cast, no confirmation", false, List::Cast, [](SimulatedProfiler& s) { s.cast.confirmDelayMs = -1; }, 22,
         "waitactive classname=TForm 2 -> 0"},
        {"put, cast editor stays", false, List::Cast, [](SimulatedProfiler& s) { s.cast.applyDelayMs = -1; }, 23,
         "waitclose classname=TfrmAddActors 10 -> 0"},
        {"put, crew, not running", false, List::Crew, [](SimulatedProfiler& s) { s.running = false; }, 30,
         "waitactive classname=TfrmMain 5 -> 0"},
        {"put, crew editor never opens", false, List::Crew, [](SimulatedProfiler& s) { s.crew.opensOnClick = 0; }, 32,
         "waitactive classname=TfrmDirectProduce 2 -> 0"},
        {"put, crew, no confirmation", false, List::Crew, [](SimulatedProfiler& s) { s.crew.confirmDelayMs = -1; }, 33,
         "waitactive classname=TForm 2 -> 0"},
        {"put, crew editor stays", false, List::Crew, [](SimulatedProfiler& s) { s.crew.applyDelayMs = -1; }, 34,
         "waitclose classname=TfrmDirectProduce 10 -> 0"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool mark : {true, false}) {
            ProfilerRun run(mark);
            run.Fill();
            // The roles are switched and appending is on, so a failed run has more to leave alone:
            // RoleSwitch must still be set below. The snapshots are taken after this, so they hold
            // the sheets in that state.
            run.form->menu_roleswitch_Click();
            run.form->check_append->setChecked(true);
            run.Select(c.list);
            c.knob(run.sim);
            const QStringList cast = Snapshot(run.form->SheetCast->Model());
            const QStringList crew = Snapshot(run.form->SheetCrew->Model());
            if (c.get) {
                run.env.prompts.answerMessage(Prompts::vbOK);
                run.form->menu_getdata_Click();
            } else {
                run.env.prompts.answerMessage(Prompts::vbYes).answerMessage(Prompts::vbOK);
                run.form->menu_putdata_Click();
            }

            const std::vector<ShownMessage> shown = ShownMessages(run.env.prompts);
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), ErrorBox(c.get, c.code));
            EXPECT_EQ(run.sim.transcript.last(), c.lastCall);  // no later step ran
            EXPECT_EQ(Snapshot(run.form->SheetCast->Model()), cast);
            EXPECT_EQ(Snapshot(run.form->SheetCrew->Model()), crew);
            EXPECT_TRUE(run.form->shared.RoleSwitch);
            EXPECT_EQ(run.sim.alive, 0);
            // By the time it fails, a Get of the cast has emptied the clipboard once and a Get of
            // the crew twice. A higher count would mean that the run had gone on past the failed
            // step.
            if (c.get)
                EXPECT_EQ(run.sim.transcript.count(QStringLiteral("clipput \"\"")), c.code < 10 ? 1 : 2);
            else
                EXPECT_EQ(run.env.clipboard.text(), run.form->shared.XmlBuffer);  // the export had already run
            // An editor that does not appear gets a second click before the run gives up, so two
            // waits of 2 s pass before code 2, 12, 21 or 32 is shown. The opener is TButton2 for
            // the cast and TButton1 for the crew.
            if (c.lastCall.startsWith(QStringLiteral("waitactive classname=TfrmAddActors"))
                || c.lastCall.startsWith(QStringLiteral("waitactive classname=TfrmDirectProduce"))) {
                const QString opener = c.list == List::Cast ? "TButton2" : "TButton1";
                EXPECT_EQ(run.sim.transcript.count("click " + main + " " + opener + " left 1 -> 1"), 2);
            }
            run.ExpectTimerRestored(mark);
        }
    }
}

TEST(AutomationRuns, TimeOutsAreKeptToTheMillisecond)
{
    struct Boundary {
        const char* name;
        bool get;
        std::function<void(SimulatedProfiler&)> knob;
        std::optional<int> code;
        int openerClicks;
    };
    // A wait includes its last millisecond: closing after 2000 ms passes a 2 s wait, 2100 ms fails
    // it with code 3. Opening after 2100 ms still succeeds: the first wait ends at 2000, the
    // simulator ignores the second click while the editor is on its way, and the editor comes up
    // 100 ms into the second wait. Hence two clicks and no code.
    const Boundary cases[] = {
        {"editor opens at 1.9 s", true, [](SimulatedProfiler& s) { s.cast.openDelayMs = 1900; }, std::nullopt, 1},
        {"editor opens at 2.1 s", true, [](SimulatedProfiler& s) { s.cast.openDelayMs = 2100; }, std::nullopt, 2},
        {"editor opens on the second click", true, [](SimulatedProfiler& s) { s.cast.opensOnClick = 2; },
         std::nullopt, 2},
        {"get editor closes at 2.0 s", true, [](SimulatedProfiler& s) { s.cast.closeDelayMs = 2000; }, std::nullopt, 1},
        {"get editor closes at 2.1 s", true, [](SimulatedProfiler& s) { s.cast.closeDelayMs = 2100; }, 3, 1},
        {"put editor closes at 9.9 s", false, [](SimulatedProfiler& s) { s.cast.applyDelayMs = 9900; }, std::nullopt, 1},
        {"put editor closes at 10.1 s", false, [](SimulatedProfiler& s) { s.cast.applyDelayMs = 10100; }, 23, 1},
        {"confirmation at 2.1 s", false, [](SimulatedProfiler& s) { s.cast.confirmDelayMs = 2100; }, 22, 1},
    };
    for (const Boundary& c : cases) {
        SCOPED_TRACE(c.name);
        ProfilerRun run;
        run.LoadHeat();
        run.Select(List::Cast);
        c.knob(run.sim);
        if (!c.get)
            run.env.prompts.answerMessage(Prompts::vbYes);
        if (c.code)
            run.env.prompts.answerMessage(Prompts::vbOK);
        if (c.get)
            run.form->menu_getdata_Click();
        else
            run.form->menu_putdata_Click();

        const std::vector<ShownMessage> shown = ShownMessages(run.env.prompts);
        if (c.code)
            EXPECT_EQ(shown.back(), ErrorBox(c.get, *c.code));
        else if (c.get)
            EXPECT_EQ(RowCells(run.form->SheetCast->Model(), 4), Pacino);
        else
            EXPECT_EQ(run.sim.receivedCast, std::optional<QString>(CastXml));
        EXPECT_EQ(run.sim.transcript.count("click classname=TfrmMain TButton2 left 1 -> 1"), c.openerClicks);
    }
}

TEST(AutomationRuns, MissingClosingButtonsAreNoFailure)
{
    struct ButtonsCase {
        bool get;
        QStringList present;
        QStringList clicks;  // the closing-button clicks, in order
    };
    // A Get tries TButton8, 7 and 3, a Put TButton9, 8, 5 and 4, and both stop at the first that
    // returns 1. With TButton3 and TButton7 present, a Get gets 0 for TButton8, hits TButton7 and
    // never tries TButton3. Finding none must neither stop the run nor show an error.
    const ButtonsCase cases[] = {
        {true, {}, {"TButton8 left 1 -> 0", "TButton7 left 1 -> 0", "TButton3 left 1 -> 0"}},
        {true, {"TButton3", "TButton7"}, {"TButton8 left 1 -> 0", "TButton7 left 1 -> 1"}},
        {false, {"TButton5", "TButton4"}, {"TButton9 left 1 -> 0", "TButton8 left 1 -> 0", "TButton5 left 1 -> 1"}},
        {false, {}, {"TButton9 left 1 -> 0", "TButton8 left 1 -> 0", "TButton5 left 1 -> 0", "TButton4 left 1 -> 0"}},
    };
    for (const ButtonsCase& c : cases) {
        SCOPED_TRACE(c.present.join(u',').toStdString());
        ProfilerRun run;
        run.LoadHeat();
        run.Select(List::Cast);
        run.sim.finalButtons = c.present;
        if (c.get)
            run.form->menu_getdata_Click();
        else
            run.Put();

        QStringList clicks;
        // Keeps the main window's clicks except those on TButton2, the cast opener. TButton1 is
        // not among them, since a run with only the cast does not open the crew editor. What is
        // left is the closing buttons in the order tried, cut down to the control and its result.
        for (const QString& line : run.sim.transcript)
            if (line.startsWith(QStringLiteral("click classname=TfrmMain TButton"))
                && !line.contains(QStringLiteral("TButton2 ")))
                clicks.append(line.mid(QStringLiteral("click classname=TfrmMain ").size()));
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(ShownMessages(run.env.prompts).size(), c.get ? 0u : 1u);  // Put's question only
        if (c.get)
            EXPECT_EQ(RowCells(run.form->SheetCast->Model(), 4), Pacino);
        else
            EXPECT_EQ(run.sim.receivedCast, std::optional<QString>(CastXml));
    }
}

TEST(AutomationRuns, ARunTimeFailureOffersTheRegistrationAndRestoresTheTimer)
{
    struct Failure {
        const char* name;
        bool get;
        std::function<void(SimulatedProfiler&)> knob;
    };
    // The runs set a focus only in the crew part, so failing that call lets the cast part finish
    // first. An unavailable control fails earlier, in create(), before a single call is made.
    const Failure cases[] = {
        {"get, control not registered", true, [](SimulatedProfiler& s) { s.unavailable = true; }},
        {"put, control not registered", false, [](SimulatedProfiler& s) { s.unavailable = true; }},
        {"get, a call fails in the crew part", true,
         [](SimulatedProfiler& s) { s.failOn = [](const QString& call) { return call.startsWith("focus "); }; }},
        {"put, a call fails in the crew part", false,
         [](SimulatedProfiler& s) { s.failOn = [](const QString& call) { return call.startsWith("focus "); }; }},
    };
    for (const Failure& c : cases) {
        for (int answer : {Prompts::vbYes, Prompts::vbNo}) {
            SCOPED_TRACE(::testing::Message() << c.name << (answer == Prompts::vbYes ? ", Yes" : ", No"));
            ProfilerRun run;
            run.LoadHeat();
            run.Select(List::Both);
            c.knob(run.sim);
            if (!c.get)
                run.env.prompts.answerMessage(Prompts::vbYes);
            run.env.prompts.answerMessage(answer);
            if (c.get)
                run.form->menu_getdata_Click();
            else
                run.form->menu_putdata_Click();

            const std::vector<AskedPrompt>& asked = run.env.prompts.asked();
            ASSERT_FALSE(asked.empty());
            EXPECT_EQ(asked.back().title, QStringLiteral("Register AutoItX3.dll?"));
            EXPECT_EQ(asked.back().style, Prompts::vbYesNo + Prompts::vbQuestion);
            // Yes must start the registration once, with the library in the program folder; No
            // must start none.
            const QStringList expected = answer == Prompts::vbYes
                                             ? QStringList{QDir(run.env.programFolder.path()).filePath("AutoItX3.dll")}
                                             : QStringList{};
            EXPECT_EQ(run.sim.registered, expected);
            // The automation object has to be released even though an exception ended the run.
            EXPECT_EQ(run.sim.alive, 0);
            if (run.sim.failOn) {
                // What the cast part did before the failure stands.
                if (c.get)
                    EXPECT_EQ(RowCells(run.form->SheetCast->Model(), 4), Pacino);
                else
                    EXPECT_EQ(run.sim.receivedCast, std::optional<QString>(CastXml));
            }
            run.ExpectTimerRestored(true);
        }
    }
}

TEST(AutomationRuns, WithoutABackendTheRunsTakeTheFailurePathAndStartNothing)
{
    // A plain environment, since ProfilerRun would bring a simulator that installs itself as the
    // backend.
    TestEnvironment env;
    // Not the machine's own Wine set-up, whatever it is.
    Automation::UnavailableBackend unavailable;
    Automation::setBackend(&unavailable);
    // Declared before the form, so it runs after the form is gone, and also when an ASSERT leaves
    // the test early. The backend object is declared earlier still and so outlives its use.
    struct Restore {
        ~Restore() { Automation::setBackend(nullptr); }
    } restore;
    OpenedForm1 form;
    form->menu_autosave->setChecked(true);
    form->Timer_autosave->start();
    // Yes accepts the registration and OK closes the message that follows. The Put below has Yes
    // for its own question and No for the registration, which makes four prompts in all.
    env.prompts.answerMessage(Prompts::vbYes).answerMessage(Prompts::vbOK);
    form->menu_getdata_Click();
    env.prompts.answerMessage(Prompts::vbYes).answerMessage(Prompts::vbNo);
    form->menu_putdata_Click();

    // Yes to the registration shows why nothing can be registered; No shows nothing more.
    const std::vector<AskedPrompt>& asked = env.prompts.asked();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Register AutoItX3.dll?"));
    EXPECT_TRUE(asked[1].text.contains(QStringLiteral("built without its automation helper"))) << asked[1].text.toStdString();
    EXPECT_EQ(asked[2].title, QStringLiteral("Export to DVD Profiler"));
    EXPECT_EQ(asked[3].title, QStringLiteral("Register AutoItX3.dll?"));
    EXPECT_TRUE(env.shell.calls().empty());
    EXPECT_TRUE(form->Timer_autosave->isActive());
}

TEST(AutomationRuns, BothListsRunTheCrewPartStraightAfterTheCastPart)
{
    // The whole call sequence is compared, so an extra, missing or moved step fails. The activate
    // call and the menu keys for edit mode come once, in the cast part: edit mode lasts until the
    // closing button after the crew editor, and the crew part only waits for the main window. The
    // context keys {DOWN}{ENTER} pick entry 1, the copy.
    const QStringList getBoth = {
        "option WinTitleMatchMode 4",
        "option SendKeyDelay 20",
        "clipput \"\"",
        "activate classname=TfrmMain",
        "waitactive classname=TfrmMain 5 -> 1",
        "send {ALT}{RIGHT}{RIGHT}{DOWN}{DOWN}{ENTER} 0",
        "click classname=TfrmMain TButton2 left 1 -> 1",
        "waitactive classname=TfrmAddActors 2 -> 1",
        "click classname=TfrmAddActors TDBGrid1 right 1 -> 1",
        "send {DOWN}{ENTER} 0",
        "sleep 300",
        "click classname=TfrmAddActors TButton1 left 1 -> 1",
        "waitclose classname=TfrmAddActors 2 -> 1",
        "clipget",
        "clipput \"\"",
        "waitactive classname=TfrmMain 5 -> 1",
        "sleep 200",
        "click classname=TfrmMain TButton1 left 1 -> 1",
        "waitactive classname=TfrmDirectProduce 2 -> 1",
        "focus classname=TfrmDirectProduce THTMLTreeview1",
        "send {APPSKEY} 0",
        "send {DOWN}{ENTER} 0",
        "click classname=TfrmDirectProduce TButton9 left 1 -> 1",
        "waitclose classname=TfrmDirectProduce 2 -> 1",
        "click classname=TfrmMain TButton8 left 1 -> 1",
        "clipget",
        "clipput \"\"",
    };
    // Here {DOWN}{DOWN}{ENTER} picks entry 2, the paste, which brings up the confirmation box.
    // After its OK the editor gets 10 s to close by itself, so no button of the editor is clicked.
    // There is no clipput, as the exported text does not reach the clipboard through the
    // automation object.
    const QStringList putBoth = {
        "option WinTitleMatchMode 4",
        "option SendKeyDelay 20",
        "activate classname=TfrmMain",
        "waitactive classname=TfrmMain 5 -> 1",
        "send {ALT}{RIGHT}{RIGHT}{DOWN}{DOWN}{ENTER} 0",
        "click classname=TfrmMain TButton2 left 1 -> 1",
        "waitactive classname=TfrmAddActors 2 -> 1",
        "click classname=TfrmAddActors TDBGrid1 right 1 -> 1",
        "send {DOWN}{DOWN}{ENTER} 0",
        "waitactive classname=TForm 2 -> 1",
        "click classname=TForm TButton2 left 1 -> 1",
        "waitclose classname=TfrmAddActors 10 -> 1",
        "waitactive classname=TfrmMain 5 -> 1",
        "click classname=TfrmMain TButton1 left 1 -> 1",
        "waitactive classname=TfrmDirectProduce 2 -> 1",
        "focus classname=TfrmDirectProduce THTMLTreeview1",
        "send {APPSKEY} 0",
        "send {DOWN}{DOWN}{ENTER} 0",
        "waitactive classname=TForm 2 -> 1",
        "click classname=TForm TButton2 left 1 -> 1",
        "waitclose classname=TfrmDirectProduce 10 -> 1",
        "click classname=TfrmMain TButton9 left 1 -> 1",
    };

    ProfilerRun get;
    get.Select(List::Both);
    get.form->menu_getdata_Click();
    EXPECT_EQ(get.sim.transcript, getBoth);

    ProfilerRun put;
    put.LoadHeat();
    put.Select(List::Both);
    put.Put();
    EXPECT_EQ(put.sim.transcript, putBoth);
    EXPECT_EQ(put.sim.receivedCast, std::optional<QString>(CastXml));
    EXPECT_EQ(put.sim.receivedCrew, std::optional<QString>(CrewXml));
}

TEST(AutomationRuns, OurMessageBoxInTheMiddleOfABothRunEndsItAtTheCrewPartAndLosesNothing)
{
    // Neither the crew part of a run with both lists activates DVD Profiler's main window, so a message
    // box of ours during the cast part keeps it from being active.
    const QString castWithUnknownEntity = QStringLiteral(
        "<ActorInformation>\r\n <Title>Heat</Title>\r\n <Actors>\r\n  <Actor>\r\n   <FirstName>Al</FirstName>\r\n"
        "   <LastName>Pacino &foo;</LastName>\r\n   <Role>Vincent Hanna</Role>\r\n  </Actor>\r\n </Actors>\r\n"
        "</ActorInformation>");
    const QString crewWithoutCreditType = QStringLiteral(
        "<CrewInformation>\r\n <Title>Heat</Title>\r\n <Credits>\r\n   <Credit FirstName=\"Michael\" MiddleName=\"\" "
        "LastName=\"Mann\" BirthYear=\"0\" CreditType=\"\" CreditSubtype=\"Auteur\" CreditedAs=\"\"/>\r\n"
        " </Credits>\r\n</CrewInformation>");

    {
        SCOPED_TRACE("get");
        ProfilerRun run;
        run.Fill();
        // The import reports the unknown entity but goes on and keeps it as plain text, so the
        // cast part succeeds and leaves our message box as the active window.
        run.sim.cast.xml = castWithUnknownEntity;
        run.Select(List::Both);
        const QStringList crew = Snapshot(run.form->SheetCrew->Model());
        run.env.prompts.answerMessage(Prompts::vbOK).answerMessage(Prompts::vbOK);

        run.form->menu_getdata_Click();

        const std::vector<ShownMessage> shown = ShownMessages(run.env.prompts);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], Expected("CharacterNotFound", "&foo;"));
        EXPECT_EQ(shown[1], ErrorBox(true, 10));
        // Our window is still active, so the crew part's first wait runs out after 5 s. The cast
        // row stays imported and the crew sheet is untouched.
        EXPECT_EQ(run.sim.transcript.last(), QStringLiteral("waitactive classname=TfrmMain 5 -> 0"));
        EXPECT_EQ(RowCells(run.form->SheetCast->Model(), 4), QStringList({"Al", "", "Pacino &foo;", "Vincent Hanna"}));
        EXPECT_EQ(Snapshot(run.form->SheetCrew->Model()), crew);
        run.ExpectTimerRestored(true);
    }
    {
        SCOPED_TRACE("put");
        ProfilerRun run;
        run.LoadHeat();
        // This credit can be imported, but the export complains about its empty CreditType with a
        // message box, and that comes up before the crew part of the Put reaches its first wait.
        run.form->shared.XmlBuffer = crewWithoutCreditType;
        ImportExport::ImportXml(*run.form);
        run.Select(List::Both);
        const QStringList crew = Snapshot(run.form->SheetCrew->Model());
        run.env.prompts.answerMessage(Prompts::vbYes).answerMessage(Prompts::vbOK).answerMessage(Prompts::vbOK);

        run.form->menu_putdata_Click();

        const std::vector<ShownMessage> shown = ShownMessages(run.env.prompts);
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[1], Expected("InvalidCreditType", "Michael Mann", "Auteur"));
        EXPECT_EQ(shown[2], ErrorBox(false, 30));
        EXPECT_EQ(run.sim.receivedCast, std::optional<QString>(CastXml));
        EXPECT_EQ(run.sim.receivedCrew, std::nullopt);
        EXPECT_EQ(Snapshot(run.form->SheetCrew->Model()), crew);
        run.ExpectTimerRestored(true);
    }
}

TEST(AutomationRuns, ElementFormListsGoThroughGetAndPutUnchanged)
{
    const QString cast = QStringLiteral(
        "<ActorInformation>\r\n <Title>Heat</Title>\r\n <Actors>\r\n  <Actor>\r\n   <FirstName>Al</FirstName>\r\n"
        "   <LastName>Pacino</LastName>\r\n   <Role>Vincent Hanna</Role>\r\n  </Actor>\r\n </Actors>\r\n"
        "</ActorInformation>");
    const QString crew = QStringLiteral(
        "<CreditInformation>\r\n <Title>Heat</Title>\r\n <Credits>\r\n  <Credit>\r\n   <FirstName>Michael</FirstName>\r\n"
        "   <LastName>Mann</LastName>\r\n   <CreditType>Direction</CreditType>\r\n"
        "   <CreditSubtype>Director</CreditSubtype>\r\n  </Credit>\r\n </Credits>\r\n</CreditInformation>");
    ProfilerRun run;
    // These lists use child elements where CastXml and CrewXml use attributes, and they come back
    // unchanged with Profiler3Mode off. The menu mark and the mode are set separately.
    run.form->mProfiler3Mode->setChecked(false);
    run.form->Profiler3Mode(false);
    run.sim.cast.xml = cast;
    run.sim.crew.xml = crew;
    run.Select(List::Both);

    // Get and Put run on the same simulator, so the second starts with the clock, the options and
    // the windows as the first left them.
    run.form->menu_getdata_Click();
    run.Put();

    EXPECT_EQ(run.sim.receivedCast, std::optional<QString>(cast));
    EXPECT_EQ(run.sim.receivedCrew, std::optional<QString>(crew));
    EXPECT_EQ(run.sim.unexpected, QStringList());
}

TEST(GetData, WhichPartsRunIsDecidedAtTheStart)
{
    // The import switches to the list its data holds; the crew part still does not run.
    ProfilerRun run;
    // The cast editor hands out a crew list, which the import puts into the crew sheet and brings
    // into view. If the parts were chosen from the view after that import, the crew editor would
    // be opened too, so no call may name it.
    run.sim.cast.xml = CrewXml;
    run.Select(List::Cast);

    run.form->menu_getdata_Click();

    EXPECT_FALSE(run.form->shared.CastViewActive);
    EXPECT_EQ(RowCells(run.form->SheetCrew->Model(), 4), Mann);
    EXPECT_EQ(run.sim.transcript.filter(QStringLiteral("classname=TfrmDirectProduce")), QStringList());
    // Emptying the clipboard is the last step of a Get, so the run ended normally and not at a
    // failed wait.
    EXPECT_EQ(run.sim.transcript.last(), QStringLiteral("clipput \"\""));
}
