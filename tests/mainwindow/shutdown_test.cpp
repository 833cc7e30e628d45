// Closing the main window: the ask-to-save check for cast then crew, the settings stored in one write,
// and the program's end without any other window's closing handlers.
#include "form1_fixture.h"

#include "languages/language.h"
#include "platform/app_lifetime.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/twips.h"
#include "sheets/sheet_model.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Closes the main window under scripted answers and checks the questions asked, the keys stored
// and whether the program ended. A closing first ends a cell edit, then asks about a changed cast
// and a changed crew; only if nothing stops it are the settings written and the program ended.
// Answers are queued in env.prompts before close() is called. The end is recorded by env.lifetime,
// except in the test that runs the real event loop.
const QString kSettings = QStringLiteral("Settings");
const QString kWindow = QStringLiteral("Settings\\Window");

// A file that cannot be opened gives the same empty array as an empty file, so a caller comparing
// two reads must first make sure there was content.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The changed flag is set by hand, because the closing check goes by the flag and not by the
// cells: the exit test clears it, leaves the rows in place and gets out without a question.
void FillCast(Form1& form)
{
    form.SheetCast->Model().SetValue(Sheets::TitleCell, QStringLiteral("Pilot"));
    form.SheetCast->Model().PutBlock(4, 1, {{"Al", "", "Pacino", "Vincent Hanna"}});
    form.shared.CastChanged = true;
}

void FillCrew(Form1& form)
{
    form.SheetCrew->Model().SetValue(Sheets::TitleCell, QStringLiteral("Pilot"));
    form.SheetCrew->Model().PutBlock(4, 1, {{"Michael", "", "Mann", "Director", "Director"}});
    form.shared.CrewChanged = true;
}

// Keeps the message boxes in the order asked and leaves out the save dialogs. An error message
// counts as a message too, so a caller expecting one has to drop it.
std::vector<QString> QuestionTitles(const ScriptedPrompts& prompts)
{
    std::vector<QString> titles;
    for (const AskedPrompt& p : prompts.asked())
        if (p.kind == AskedPrompt::Message)
            titles.push_back(p.title);
    return titles;
}

// A window of the program's own that records whether anyone asked it to close.
class WatchedWindow : public QWidget {
public:
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeRequests;
        event->accept();
    }
};

} // namespace

// A cancel ends the check at once: with both lists changed, Cancel at the cast question means the
// crew question never comes. A Yes counts only if the save goes through, so a cancelled save
// dialog or a failed write keeps the window open just as Cancel does, and the settings file must
// then stay byte for byte the same.
TEST(Shutdown, TheCheckAsksCastThenCrewAndOnlyAClosingWindowStoresAnything)
{
    enum Save { NoDialog, Saved, DialogCancelled, WriteFails };
    struct Step {
        int answer;
        Save save;
    };
    struct Case {
        const char* name;
        bool castChanged;
        bool crewChanged;
        std::vector<Step> steps;
        std::vector<QString> questions;
        bool closes;
    };
    const QString cast = QStringLiteral("Cast has changed");
    const QString crew = QStringLiteral("Crew has changed");
    const std::vector<Case> cases = {
        {"unchanged lists", false, false, {}, {}, true},
        {"cancel at the cast question", true, true, {{Prompts::vbCancel, NoDialog}}, {cast}, false},
        {"cancel at the crew question", true, true, {{Prompts::vbNo, NoDialog}, {Prompts::vbCancel, NoDialog}},
         {cast, crew}, false},
        {"no to both", true, true, {{Prompts::vbNo, NoDialog}, {Prompts::vbNo, NoDialog}}, {cast, crew}, true},
        {"no to cast, crew saved", true, true, {{Prompts::vbNo, NoDialog}, {Prompts::vbYes, Saved}},
         {cast, crew}, true},
        {"cast save dialog cancelled", true, true, {{Prompts::vbYes, DialogCancelled}}, {cast}, false},
        {"cast save fails", true, true, {{Prompts::vbYes, WriteFails}}, {cast}, false},
        {"only the crew changed", false, true, {{Prompts::vbNo, NoDialog}}, {crew}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnvironment env;
        StoreSetting(kSettings, QStringLiteral("Language"), QStringLiteral("German"));
        OpenedForm1 form;
        // The store says German and the window now says English, so the file shows whether the
        // closing wrote: English after a closing, the old bytes after a refusal.
        form->menu_english_Click();
        if (c.castChanged)
            FillCast(*form);
        if (c.crewChanged)
            FillCrew(*form);
        for (const Step& step : c.steps) {
            // Answers are queued in the order they are used: the question first, then the save
            // dialog's path, and for a failing write also the OK for its error message.
            env.prompts.answerMessage(step.answer);
            if (step.save == Saved)
                env.prompts.answerSave(env.programFile("Pilot.xml"));
            else if (step.save == DialogCancelled)
                env.prompts.answerSave(std::nullopt);
            else if (step.save == WriteFails)
                env.prompts.answerSave(env.programFile("missing/Pilot.xml")).answerMessage(Prompts::vbOK);
        }
        // Read after the window has opened and been changed, so that only writes made by close()
        // can make a difference. An empty read here would let the later comparison pass without
        // proving anything.
        const QByteArray before = FileBytes(env.settingsFile);
        ASSERT_FALSE(before.isEmpty());

        EXPECT_EQ(form->close(), c.closes);
        std::vector<QString> questions = QuestionTitles(env.prompts);
        if (!c.steps.empty() && c.steps.back().save == WriteFails)
            questions.pop_back();  // the save's own error message
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(env.lifetime.ends(), c.closes ? 1 : 0);
        EXPECT_EQ(WindowRegistry::Instance().ifLoaded<Form1>() != nullptr, !c.closes);
        if (c.closes) {
            EXPECT_EQ(StoredSetting(kSettings, QStringLiteral("Language")), QStringLiteral("English"));
        } else {
            EXPECT_EQ(FileBytes(env.settingsFile), before) << "nothing stored";
        }
    }
}

// The edit is ended first because it can itself change the list. A refused entry stops the closing
// before any question is asked, and an accepted one sets the changed flag in time for the check to
// ask about it.
TEST(Shutdown, ACellStillBeingTypedInIsEndedBeforeTheCheck)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Stands in for the sheet's end-of-edit rule: an accepted entry changes the list, "bad" is refused.
    form->SheetCast->EndEdit = [&](bool accept, QString& value, bool& cancel) {
        if (accept && value == QLatin1String("bad"))
            cancel = true;
        else if (accept)
            form->shared.CastChanged = true;
    };
    form->SheetCast->Select(Grid::Range::Cell(4, 1));

    form->SheetCast->EditActiveCell();
    form->SheetCast->Editor()->setText(QStringLiteral("bad"));
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(env.prompts.asked().empty());
    EXPECT_TRUE(form->SheetCast->IsEditing());
    EXPECT_EQ(env.lifetime.ends(), 0);

    // The refused entry left the editor open, so the text is replaced without starting a new edit.
    form->SheetCast->Editor()->setText(QStringLiteral("Al"));
    env.prompts.answerMessage(Prompts::vbCancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(form->SheetCast->Model().Value(4, 1), QStringLiteral("Al"));
    EXPECT_EQ(QuestionTitles(env.prompts), std::vector<QString>{QStringLiteral("Cast has changed")});
    // The handler refers to this test's form, so it is taken off before the form is torn down.
    form->SheetCast->EndEdit = nullptr;
}

// Top and left are judged separately. With -300 and 450 the top keeps its old 700 while the left
// becomes 450. Zero also leaves the old value in place.
TEST(Shutdown, TopAndLeftAreStoredOnlyWhenGreaterThanZero)
{
    struct Case {
        int top;
        int left;
        const char* storedTop;
        const char* storedLeft;
    };
    const Case cases[] = {
        {0, 0, "700", "800"},
        {-300, 450, "700", "450"},
        {450, -15, "450", "800"},
        {15, 3000, "15", "3000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << "," << c.left);
        TestEnvironment env;
        StoreSetting(kWindow, QStringLiteral("Top"), QStringLiteral("700"));
        StoreSetting(kWindow, QStringLiteral("Left"), QStringLiteral("800"));
        OpenedForm1 form;
        // MoveTwips takes the left first, the reverse of the order in Case.
        WindowTwips::Of(&*form)->MoveTwips(c.left, c.top);
        ASSERT_EQ(WindowTwips::Of(&*form)->Top(), c.top);
        ASSERT_EQ(WindowTwips::Of(&*form)->Left(), c.left);
        ASSERT_TRUE(form->close());
        EXPECT_EQ(StoredSetting(kWindow, QStringLiteral("Top")), QString::fromLatin1(c.storedTop));
        EXPECT_EQ(StoredSetting(kWindow, QStringLiteral("Left")), QString::fromLatin1(c.storedLeft));
    }
}

// While BothSheetsPreset is on, the closing leaves five keys as they were, so the preset's values
// do not replace the stored ones. Layout, for example, stays Layout1 with the preset on and
// becomes Costum with it off. ExportResetsFlag and RoleSwitch are written either way.
TEST(Shutdown, TheBothSheetsPresetKeepsTheLayoutAndPathKeys)
{
    const char* const presetKeys[] = {"Layout", "CostumLayout", "SaveBoth", "Separate Load/Save Paths",
                                      "Separate Cast/Crew Save Paths"};
    for (const bool preset : {false, true}) {
        SCOPED_TRACE(preset ? "preset on" : "preset off");
        TestEnvironment env;
        StoreSetting(kSettings, QStringLiteral("Layout"), QStringLiteral("Layout1"));
        StoreSetting(kSettings, QStringLiteral("CostumLayout"), QStringLiteral("Mine"));
        StoreSetting(kSettings, QStringLiteral("SaveBoth"), QStringLiteral("0"));
        StoreSetting(kSettings, QStringLiteral("Separate Load/Save Paths"), QStringLiteral("0"));
        StoreSetting(kSettings, QStringLiteral("Separate Cast/Crew Save Paths"), QStringLiteral("0"));
        OpenedForm1 form;
        // What the preset's switch does, with a custom layout of its own.
        form->shared.BothSheetsPreset = preset;
        form->shared.Layout = QStringLiteral("Costum");
        form->shared.CostumLayout = QStringLiteral("BothSheets");
        form->menu_saveboth->setChecked(true);
        form->menu_twopaths->setChecked(true);
        form->menu_twosavepaths->setChecked(true);
        form->menu_exportresetsflag->setChecked(false);
        form->shared.RoleSwitch = true;
        ASSERT_TRUE(form->close());

        // Both lists follow the order of presetKeys, as the loop below uses one index for all
        // three.
        const QStringList kept = {"Layout1", "Mine", "0", "0", "0"};
        const QStringList written = {"Costum", "BothSheets", "1", "1", "1"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(StoredSetting(kSettings, QString::fromLatin1(presetKeys[i])), preset ? kept[i] : written[i])
                << presetKeys[i];
        EXPECT_EQ(StoredSetting(kSettings, QStringLiteral("ExportResetsFlag")), QStringLiteral("0"));
        EXPECT_EQ(StoredSetting(kSettings, QStringLiteral("RoleSwitch")), QStringLiteral("1"));
    }
}

TEST(Shutdown, TheSettingsAreWrittenInOneGoInTheirOrder)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->shared.InitLoadDir = QStringLiteral("/films/in");
    form->shared.InitSaveDir = QString();  // not stored while empty
    form->shared.InitSaveDir2 = QStringLiteral("/films/crew");
    WindowTwips::Of(&*form)->MoveTwips(1500, 600);
    ASSERT_TRUE(form->close());

    QStringList keys;
    // Takes the text before the first = of a line and skips the section headers, so the keys come
    // out in file order. Names with spaces or a slash are expected to stand in the file unescaped.
    for (const QByteArray& line : FileBytes(env.settingsFile).split('\n'))
        if (line.contains('=') && !line.startsWith('['))
            keys << QString::fromUtf8(line.left(line.indexOf('=')));
    EXPECT_EQ(keys, QStringList({"Top", "Left", "InitLoadDir", "InitSaveDir2", "RoleSwitch", "AppendCast",
                                 "Separate Load/Save Paths", "Separate Cast/Crew Save Paths", "Layout",
                                 "CostumLayout", "SaveBoth", "ExportResetsFlag", "Always on top", "Language",
                                 "Localized Crew", "AutoSave", "ColorNames", "SkipMiddleName", "RemoveSpaces",
                                 "AppendToFilename", "Profiler3Mode"}));
    EXPECT_EQ(StoredSetting(kSettings, QStringLiteral("InitLoadDir")), QStringLiteral("/films/in"));
    EXPECT_EQ(StoredSetting(kSettings, QStringLiteral("InitSaveDir")), QStringLiteral("<none>"));
    EXPECT_EQ(StoredSetting(kSettings, QStringLiteral("InitSaveDir2")), QStringLiteral("/films/crew"));
    // The window size belongs to "Save Window Settings", not to the closing.
    EXPECT_EQ(StoredSetting(kWindow, QStringLiteral("Width")), QStringLiteral("<none>"));
}

TEST(Shutdown, AStoreThatCannotBeWrittenDoesNotKeepTheProgramFromEnding)
{
    TestEnvironment env;
    OpenedForm1 form;
    // A file where the store's folder should be: nothing can be written below it.
    QFile blocker(env.programFile("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Changed only after the window has opened, so that the closing alone meets the failure.
    SettingsStore::SetStorePath(env.programFile("blocker/settings.ini"));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(env.lifetime.ends(), 1);
    EXPECT_EQ(WindowRegistry::Instance().ifLoaded<Form1>(), nullptr);
}

TEST(Shutdown, TheProgramEndsAtOnceWithoutClosingItsOtherWindows)
{
    TestEnvironment env;
    OpenedForm1 form;
    WatchedWindow other;
    other.show();
    // The real end: the running event loop stops with exit code 0.
    AppLifetime::setBackend(nullptr);
    // Queued rather than called, since in Qt an exit requested before exec() is running has no
    // effect and the loop would then go on.
    QTimer::singleShot(0, &*form, [&form] { form->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    // If the closing does not end the loop, the guard does so after five seconds with 99, so a
    // failure shows as a wrong code instead of a hanging run.
    guard.start(5000);
    const int code = QCoreApplication::exec();
    // Put back right after the loop, so that a later end is recorded again instead of acting on
    // the application.
    AppLifetime::setBackend(&env.lifetime);
    EXPECT_EQ(code, 0);
    // A quit that first closed the open windows would have reached this one's closeEvent, which
    // counts the request and accepts it.
    EXPECT_EQ(other.closeRequests, 0);
    EXPECT_TRUE(other.isVisible());
    EXPECT_EQ(StoredSetting(kSettings, QStringLiteral("ColorNames")), QStringLiteral("1"));
}

TEST(Shutdown, ExitClosesThroughTheCheckAndNewWindowStartsAnEmptyCopy)
{
    TestEnvironment env;
    OpenedForm1 form;
    FillCast(*form);
    env.prompts.answerMessage(Prompts::vbCancel);
    form->menu_exit_Click();
    EXPECT_EQ(env.lifetime.ends(), 0) << "a cancelled check keeps the window open";
    ASSERT_NE(WindowRegistry::Instance().ifLoaded<Form1>(), nullptr);

    form->menu_newwindow_Click();
    ASSERT_EQ(env.shell.calls().size(), 1u);
    EXPECT_EQ(env.shell.calls()[0].kind, RecordingShell::Call::Process);
    EXPECT_TRUE(env.shell.calls()[0].arguments.isEmpty());

    // With the flag cleared there is nothing to ask, so no answer is queued and the second exit
    // goes through.
    form->shared.CastChanged = false;
    form->menu_exit_Click();
    EXPECT_EQ(env.lifetime.ends(), 1);
}
