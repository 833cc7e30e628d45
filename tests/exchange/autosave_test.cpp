// The minute's autosave of the active list, driven by calling the timer's tick, with the window in front
// decided by the test.
#include "exchange/autosave.h"
#include "common/test_files.h"
#include "exchange/export_xml.h"
#include "mainwindow/form1_fixture.h"

#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The desktop's window in front, as the test says; Qt's own answer comes back at the end.
struct Foreground {
    // The lambda captures this and reads the member at each query, so a test can change
    // front.window after construction and the next tick sees it. The object must stay at its
    // address while the query is installed; a copy's end would also remove the query early.
    explicit Foreground(const QWidget* window) : window(window)
    {
        Autosave::SetForegroundQuery([this] { return this->window; });
    }
    ~Foreground() { Autosave::SetForegroundQuery({}); }
    // Null stands for a desktop where no window is in front.
    const QWidget* window;
};

// A shown main window with both lists filled, cast active, the autosave tick due.
struct AutosaveRun {
    // Both lists get the same title but different people, so a file made from the wrong list shows
    // up in its contents. The people start at row 4, which is the row the later tests edit.
    AutosaveRun()
    {
        form->show();
        form->Change2Cast();
        form->SheetCast->Model().SetValue(1, 2, QStringLiteral("Heat"));
        form->SheetCast->Model().PutBlock(4, 1, {{"Al", "", "Pacino", "Vincent Hanna"}});
        form->SheetCrew->Model().SetValue(1, 2, QStringLiteral("Heat"));
        form->SheetCrew->Model().PutBlock(4, 1, {{"Dante", "", "Spinotti", "Director of Photography",
                                                  "Director of Photography"}});
    }
    // The flag picks the list: true gives the cast file's path, false the crew's, both in this
    // run's own program folder.
    QString file(bool cast) const { return Autosave::FilePath(env.programFolder.path(), cast); }
    // What Export to Clipboard would give for the list as it stands now.
    QByteArray exported() const
    {
        // This is a real export and replaces shared.XmlBuffer, so call it only after the tick's
        // own effects have been read or checked.
        ImportExport::ExportXml(*form);
        return form->shared.XmlBuffer.toLatin1();
    }

    // The order of these three members matters. The form is built after the environment, and front
    // takes the form's address, so it comes last. Destruction runs backwards: the foreground query
    // is removed first, while the form it points to still exists.
    TestEnvironment env;
    OpenedForm1 form;
    Foreground front{&*form};
};

} // namespace

// Raising the timer's signal, where the other tests mostly call the handler directly, also covers
// the connection between the two. The four cases pair each list with each profile setting and
// expect a different root element for each.
TEST(Autosave, TheTimerWritesTheActiveListAloneInTheFormProfiler3ModeSelects)
{
    struct Case {
        bool cast;
        bool profiler3;
        const char* root;
    } cases[] = {
        {true, true, "<CastInformation>"},
        {true, false, "<ActorInformation>"},
        {false, true, "<CrewInformation>"},
        {false, false, "<CreditInformation>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root));
        AutosaveRun run;
        // The click is made only when the menu's state differs from what the case wants.
        if (run.form->mProfiler3Mode->isChecked() != c.profiler3)
            run.form->mProfiler3Mode_Click();
        if (c.cast)
            run.form->Change2Cast();
        else
            run.form->Change2Crew();
        // Known bytes in the other list's file show that the tick neither rewrites nor deletes it.
        WriteBytes(run.file(!c.cast), "the other list's last copy");

        // The timer's own signal, as a minute's end raises it.
        ASSERT_TRUE(QMetaObject::invokeMethod(run.form->Timer_autosave, "timeout"));

        // The file is read before exported() runs its own export, so the two texts come from
        // separate runs of the writer.
        const QByteArray saved = FileBytes(run.file(c.cast));
        EXPECT_TRUE(saved.startsWith(c.root)) << saved.left(40).toStdString();
        EXPECT_EQ(saved, run.exported()) << "the writer's text, nothing added";
        EXPECT_EQ(FileBytes(run.file(!c.cast)), "the other list's last copy");
    }
}

TEST(Autosave, NothingIsWrittenOrExportedWhileTheMainWindowIsNotInFront)
{
    enum class Away { otherWindow, noWindow, minimised, popupMenu, modalDialog };
    for (Away away : {Away::otherWindow, Away::noWindow, Away::minimised, Away::popupMenu, Away::modalDialog}) {
        SCOPED_TRACE(int(away));
        AutosaveRun run;
        QWidget other;
        QMenu menu;
        menu.addAction(QStringLiteral("Clear All"));
        // The dialog is a child of the form but lives on the stack. Declared after run, it is
        // destroyed first and leaves its parent, so the form does not delete it a second time.
        QDialog dialog(&*run.form);
        // Only the first two cases change the answer of the foreground query. In the other three
        // it still names the main window, so the tick has to notice the minimised state, the popup
        // or the modal dialog by itself.
        switch (away) {
        case Away::otherWindow: other.show(); run.front.window = &other; break;
        case Away::noWindow: run.front.window = nullptr; break;
        case Away::minimised: run.form->showMinimized(); break;
        case Away::popupMenu: menu.popup(QPoint(10, 10)); ASSERT_TRUE(QApplication::activePopupWidget()); break;
        case Away::modalDialog: dialog.setModal(true); dialog.show(); ASSERT_TRUE(QApplication::activeModalWidget()); break;
        }
        // A marker that any export would overwrite, which catches an export even if no file came
        // of it.
        run.form->shared.XmlBuffer = QStringLiteral("before");
        run.form->shared.CastChanged = true;

        run.form->Timer_autosave_Timer();

        EXPECT_FALSE(QFile::exists(run.file(true)));
        EXPECT_FALSE(QFile::exists(run.file(false)));
        EXPECT_EQ(run.form->shared.XmlBuffer, "before") << "no export ran";
        EXPECT_TRUE(run.form->shared.CastChanged);
        menu.close();
        dialog.close();
    }
}

// "No Warning after Export" clears the flag on an export, but a safety copy is not the user's save; and
// "Remove redundant spaces" never touches what the copy holds.
TEST(Autosave, KeepsTheChangedFlagsTheBlanksAndTheSaveFolders)
{
    // Starting from true catches a tick that clears the flag, starting from false one that sets
    // it.
    for (bool castChanged : {true, false}) {
        SCOPED_TRACE(castChanged);
        AutosaveRun run;
        // Both options must be on, or the checks below would pass without proving anything.
        ASSERT_TRUE(run.form->menu_exportresetsflag->isChecked());
        ASSERT_TRUE(run.form->menu_removespaces->isChecked());
        run.form->SheetCast->Model().SetValue(4, 1, QStringLiteral(" Al "));
        run.form->shared.CastChanged = castChanged;
        run.form->shared.CrewChanged = true;
        run.form->shared.InitSaveDir = QStringLiteral("/films/cast");
        run.form->shared.InitSaveDir2 = QStringLiteral("/films/crew");

        run.form->Timer_autosave_Timer();

        EXPECT_TRUE(FileBytes(run.file(true)).contains("FirstName=\" Al \""));
        EXPECT_TRUE(run.form->menu_removespaces->isChecked());
        EXPECT_EQ(run.form->shared.CastChanged, castChanged);
        EXPECT_TRUE(run.form->shared.CrewChanged);
        EXPECT_EQ(run.form->shared.InitSaveDir, "/films/cast");
        EXPECT_EQ(run.form->shared.InitSaveDir2, "/films/crew");
    }
}

TEST(Autosave, AnOpenCellEditIsSavedAndStaysOpenWithItsCaret)
{
    AutosaveRun run;
    Grid::GridView& cast = *run.form->SheetCast;
    cast.setFocus(Qt::OtherFocusReason);
    cast.Activate(Grid::Range::Cell(5, 1));
    // Cleared before the typing, so that the flag found set at the end can only come from this
    // edit.
    run.form->shared.CastChanged = false;
    QTest::keyClicks(&cast, "Robert");
    ASSERT_TRUE(cast.IsEditing());
    // The caret stands after "Rob", neither at the start nor at the end, so the x typed later
    // gives "Robxert" only if the position survived.
    cast.Editor()->setCursorPosition(3);

    run.form->Timer_autosave_Timer();

    EXPECT_TRUE(FileBytes(run.file(true)).contains("FirstName=\"Robert\""));
    ASSERT_TRUE(cast.IsEditing());
    EXPECT_EQ(cast.ActiveCell(), Grid::Range::Cell(5, 1));
    EXPECT_EQ(cast.Editor()->text(), "Robert");
    EXPECT_EQ(cast.Editor()->cursorPosition(), 3);
    EXPECT_TRUE(run.form->shared.CastChanged) << "the typed text is a change of the list";
    QTest::keyClicks(cast.Editor(), "x");
    EXPECT_EQ(cast.Editor()->text(), "Robxert") << "typing goes on where it was";
    EXPECT_TRUE(run.env.keys.keys().empty());
}

TEST(Autosave, AnIdleGridIsLeftWithoutAnEditorAndNoKeysAreSent)
{
    AutosaveRun run;
    run.form->SheetCast->setFocus(Qt::OtherFocusReason);
    run.form->SheetCast->Activate(Grid::Range::Cell(4, 1));

    run.form->Timer_autosave_Timer();

    EXPECT_TRUE(QFile::exists(run.file(true)));
    EXPECT_FALSE(run.form->SheetCast->IsEditing());
    EXPECT_TRUE(run.env.keys.keys().empty());
    // Typed after the tick: had it left an editor open on "Al", the letters would join that text
    // instead of replacing it. Return commits the entry before the model is read.
    QTest::keyClicks(run.form->SheetCast, "Val");
    QTest::keyClick(run.form->SheetCast, Qt::Key_Return);
    EXPECT_EQ(run.form->SheetCast->Model().Value(4, 1), "Val") << "typing replaces the cell";
}

TEST(Autosave, TheTextEditorViewSavesTheGridsListAndLeavesTheEditorAlone)
{
    AutosaveRun run;
    run.form->EditorMode();
    // Text unlike any export, so the file shows whether the grid or the editor was saved.
    run.form->text_editor->setText(QStringLiteral("typed notes\r\n"));

    run.form->Timer_autosave_Timer();

    EXPECT_EQ(FileBytes(run.file(true)), run.exported());
    EXPECT_EQ(run.form->text_editor->text(), "typed notes\r\n");
}

TEST(Autosave, AFileThatCannotBeWrittenIsSilentAndTheNextMinuteTriesAgain)
{
    AutosaveRun run;
    // A folder in the file's place: no file can be written there.
    ASSERT_TRUE(QDir(run.env.programFolder.path()).mkdir(Autosave::CastFileName.toString()));

    run.form->Timer_autosave_Timer();  // an unexpected message box fails the test

    EXPECT_TRUE(QFileInfo(run.file(true)).isDir());
    // rmdir removes only an empty folder, so this also shows that the failed tick left nothing
    // inside it.
    ASSERT_TRUE(QDir(run.env.programFolder.path()).rmdir(Autosave::CastFileName.toString()));
    run.form->Timer_autosave_Timer();
    EXPECT_EQ(FileBytes(run.file(true)), run.exported());
}

TEST(Autosave, ATickExportsTheListOnceSoEachOfTheWritersMessagesShowsOnce)
{
    AutosaveRun run;
    // A role over DVD Profiler's length: the writer cuts it and says so once per export.
    run.form->SheetCast->Model().SetValue(4, 4, QString(45, QLatin1Char('r')));
    run.env.prompts.answerMessage(1);
    ASSERT_TRUE(QMetaObject::invokeMethod(run.form->Timer_autosave, "timeout"));
    // exported() is not used in this test, as its extra export would raise the message again and
    // spoil the count.
    EXPECT_EQ(run.env.prompts.asked().size(), 1u);
    EXPECT_NE(FileBytes(run.file(true)), QByteArrayLiteral("<no file>"));
}
