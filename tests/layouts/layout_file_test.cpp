// Custom layout files on a real main window: Save, the loader and its checks, and the roads that reach them
// (the layout drop-down, a dropped or command-line ".ini" file, the stored layout at start-up).
#include "layouts/layout_file.h"
#include "common/test_files.h"
#include "mainwindow/form1_fixture.h"

#include "languages/language.h"
#include "layouts/inifile.h"
#include "layouts/layout_format.h"
#include "platform/forms.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/twips.h"
#include "sheets/sheet_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <gtest/gtest.h>

using Layouts::SaveOutcome;

namespace {

// Tests that seed a stored setting do so in this section before they construct OpenedForm1,
// because the window takes these settings over while it starts.
const QString kSettings = QStringLiteral("Settings");

// Save stamps a fixed time while it lives.
struct FixedClock {
    // Month, day, hour and minute are all single digits, so the expected stamp "2024-03-09 07:05"
    // also pins the padding with zeros.
    FixedClock() { Layouts::SetClock([] { return QDateTime(QDate(2024, 3, 9), QTime(7, 5)); }); }
    // The clock belongs to the Layouts namespace and not to a form, so without this reset the
    // fixed lambda would stay installed for later tests in the same process.
    ~FixedClock() { Layouts::SetClock({}); }
};

// The pointer from Of is dereferenced unchecked, so the form passed in must already have its
// WindowTwips.
WindowTwips& Window(Form1& form)
{
    return *WindowTwips::Of(&form);
}

QWidget* Control(Form1& form, const QString& name)
{
    // Searches one level deep: a widget of the same name nested inside a frame is not found. The
    // result is null when nothing matches, and callers here use it unchecked, so the name must
    // belong to a direct child of the client area.
    return form.ClientArea()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// Two casts are needed because a QGroupBox keeps its caption as a title and is no QAbstractButton.
// Push buttons, check boxes and radio buttons all go through the second cast; any other widget,
// such as a grid or a combo box, yields an empty string.
QString CaptionOf(QWidget* control)
{
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return QString();
}

// Everything a layout file carries, as the window shows it.
struct Arrangement {
    // Keyed by control name; the tuple holds left, top, width and height in twips, then whether
    // the control is shown, then its caption.
    std::map<QString, std::tuple<int, int, int, int, bool, QString>> controls;
    std::vector<double> castWidths, crewWidths;
    QString title, customAppend;
    qint16 frameCount = 0;
    // Member-wise comparison, so the column widths must match exactly as doubles: a width that
    // came back slightly rounded would already count as a different arrangement.
    bool operator==(const Arrangement&) const = default;
};

// Takes a snapshot that tests compare before and after an action. It reads the global FrameCount
// as well as the form, so two snapshots differ when only the count has changed, even if no widget
// moved.
Arrangement ArrangementOf(Form1& form)
{
    Arrangement a;
    QStringList names;
    for (const Layouts::LayoutControlEntry& entry : Layouts::LayoutControls())
        names << entry.Name.toString();
    // Frames beyond the count are no part of a layout.
    for (int n = 1; n <= Layouts::FramesInUse(Layouts::FrameCount); ++n)
        names << Layouts::FrameName(n);
    for (const QString& name : names) {
        QWidget* c = Control(form, name);
        // isHidden reports the widget's own hide state. isVisible would also be false for a
        // control whose window is not on screen, and would say nothing about the layout.
        a.controls[name] = {Twips::Left(c), Twips::Top(c), Twips::Width(c), Twips::Height(c), !c->isHidden(),
                            CaptionOf(c)};
    }
    for (int column = 1; column <= 4; ++column)
        a.castWidths.push_back(form.SheetCast->Model().ColumnWidth(column));
    // The grid is read over five columns although a file stores four crew widths, since the fourth
    // stored width goes to whichever credit column is shown. A hidden column counts as 0, so the
    // snapshot records which one is shown and ignores the width the hidden one keeps.
    for (int column = 1; column <= 5; ++column)
        a.crewWidths.push_back(form.SheetCrew->Model().ColumnHidden(column) ? 0 : form.SheetCrew->Model().ColumnWidth(column));
    a.title = form.windowTitle();
    a.customAppend = form.shared.CustomAppend;
    a.frameCount = Layouts::FrameCount;
    return a;
}

// An expected file holds {W} for the client area's width and {H} or {H-n} for its height minus n twips,
// which depend on the menu bar of the platform the test runs on.
QByteArray Expected(const QString& fixture, Form1& form)
{
    // Latin-1 maps each byte to one character and back again, so line ends and other bytes of the
    // fixture survive the replacing unchanged.
    QString text = QString::fromLatin1(FileBytes(QStringLiteral(MARVANE_FIXTURES "/layouts/") + fixture));
    text.replace(QStringLiteral("{W}"), QString::number(Window(form).ScaleWidth()));
    // Group 1 holds the digits after the minus sign and stays empty for a plain {H}.
    static const QRegularExpression height(QStringLiteral("\\{H(?:-(\\d+))?\\}"));
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : height.globalMatch(text)) {
        result += text.mid(from, m.capturedStart() - from);
        // An empty capture converts to 0, so {H} gives the full height. With a client height of
        // 8000, {H-120} becomes 7880.
        result += QString::number(Window(form).ScaleHeight() - m.captured(1).toInt());
        from = m.capturedEnd();
    }
    // Copies what follows the last placeholder; without any placeholder, from is still 0 and the
    // whole text is taken.
    result += text.mid(from);
    return result.toLatin1();
}

QStringList ComboEntries(const Form1& form)
{
    QStringList entries;
    for (int i = 0; i < form.combo_layoutname->count(); ++i)
        entries << form.combo_layoutname->itemText(i);
    return entries;
}

} // namespace

TEST(LayoutFile, SaveWritesEachBuiltInArrangementByteForByte)
{
    const struct {
        const char* fixture;
        // A pointer to member lets the table name a menu item before any form exists; it is bound
        // to the form once that row's window is open.
        MenuItem* Form1::*item;
    } rows[] = {{"standard.ini", &Form1::menu_layoutstandard},
                {"layout1.ini", &Form1::menu_layout1},
                {"listonly.ini", &Form1::menu_layoutlistonly}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fixture);
        TestEnvironment env;
        FixedClock clock;
        const bool standard = row.item == &Form1::menu_layoutstandard;
        // The stored suffix has to be in place before the form is constructed; the other two rows
        // run without one.
        if (standard)
            StoreSetting(kSettings, QStringLiteral("CustomAppend"), QStringLiteral(" (archive)"));
        OpenedForm1 form;
        ((*form).*row.item)->click();
        form->cb_export->setText(QStringLiteral("Copy &out"));
        // FrameCount is a global of Layouts, so the test sets it itself and does not rely on what
        // an earlier row left there.
        Layouts::FrameCount = 1;
        form->Frame1->setTitle(QStringLiteral("Band"));
        if (standard) {
            form->layoutFields.Creator = QStringLiteral("Kim");
            // An ini value fits on one line, so this line break goes into the file as two slashes.
            form->layoutFields.Description = QStringLiteral("Cast first\r\nthen crew");
        }
        QStringList names;
        ASSERT_EQ(form->SaveCustomLayout(QStringLiteral("Mine"), names), SaveOutcome::Saved);
        // Expected reads the client size from the live form, so it has to run while that window
        // still has the size that was saved.
        EXPECT_EQ(FileBytes(env.programFile(QStringLiteral("Mine.ini"))), Expected(QString::fromLatin1(row.fixture), *form));
        EXPECT_EQ(form->layoutFields.SaveDate, QStringLiteral("2024-03-09 07:05"));
        // The saved layout is now the current one, listed in both lists and selected.
        EXPECT_EQ(form->shared.Layout, QStringLiteral("Costum"));
        EXPECT_EQ(form->shared.CostumLayout, QStringLiteral("Mine"));
        EXPECT_TRUE(form->menu_layoutcostum->isChecked());
        EXPECT_FALSE(form->menu_layoutstandard->isChecked() || form->menu_layout1->isChecked()
                     || form->menu_layoutlistonly->isChecked());
        // The list started empty and is passed by reference; Save itself adds the new name to it.
        EXPECT_EQ(names, QStringList{QStringLiteral("Mine")});
        EXPECT_EQ(ComboEntries(*form), QStringList{QStringLiteral("Mine")});
        EXPECT_EQ(form->combo_layoutname->currentText(), QStringLiteral("Mine"));
    }
}

TEST(LayoutFile, SaveThenLoadGivesTheSameArrangement)
{
    // Runs once with the columns in their usual order and once after the role switch, since stored
    // widths have to find the right columns in both.
    for (const bool roleFirst : {false, true}) {
        SCOPED_TRACE(roleFirst);
        TestEnvironment env;
        FixedClock clock;
        OpenedForm1 form;
        form->menu_layout1->click();
        if (roleFirst)
            form->menu_roleswitch_Click();
        // The negative coordinate checks that a control placed partly outside the client area
        // keeps its position through the file.
        Twips::Move(form->cb_getdata, -30, 45, 1800, 500);
        form->cb_getdata->show();
        form->cb_getdata->setText(QStringLiteral("Fetch"));
        // The widths go to columns 4 and 1 without the switch, and to 1 and 2 with it. A load that
        // mixed up columns in either mode would make the snapshots differ.
        form->SheetCast->Model().SetColumnWidth(roleFirst ? 1 : 4, 33);
        form->SheetCast->Model().SetColumnWidth(roleFirst ? 2 : 1, 25);
        form->SheetCrew->Model().SetColumnWidth(Sheets::CreditSubtypeColumn, 31);
        Layouts::FrameCount = 2;
        form->shared.CustomAppend = QStringLiteral(" (footage)");
        ASSERT_TRUE(Window(*form).SetSizeTwips(10500, 8800));
        // Layout 1 re-applied itself at the new size; the moved button is put back over it.
        Twips::Move(form->cb_getdata, -30, 45, 1800, 500);
        form->cb_getdata->show();
        // Save writes no Header key, so a title set in the window cannot come back from a new
        // file. The default title is put in place before the snapshot so that the title compares
        // equal after loading.
        form->setWindowTitle(form->shared.DefaultWindowTitle);
        const Arrangement saved = ArrangementOf(*form);

        QStringList names;
        ASSERT_EQ(form->SaveCustomLayout(QStringLiteral("Round"), names), SaveOutcome::Saved);
        EXPECT_EQ(ArrangementOf(*form), saved) << "making it current reloads the same arrangement";

        form->menu_layoutstandard->click();
        // Guards the comparison below: if Standard looked the same as the saved arrangement,
        // finding it again after loading would prove nothing.
        ASSERT_NE(ArrangementOf(*form), saved);
        // Cleared so that the suffix in the final comparison can only have come from the file.
        form->shared.CustomAppend.clear();
        // Setting the text of the drop-down is what starts the load; the test makes no direct call
        // to the loader.
        Forms::SetListText(form->combo_layoutname, QStringLiteral("Round"));
        EXPECT_EQ(ArrangementOf(*form), saved);
        EXPECT_EQ(Window(*form).Width(), 10500);
        EXPECT_EQ(Window(*form).Height(), 8800);
        EXPECT_EQ(form->shared.Layout, QStringLiteral("Costum"));
    }
}

TEST(LayoutFile, LoadingByNameChecksValidAndVersion)
{
    // Valid is compared as text and must be exactly "1": " 1" and "01" are refused although both
    // would convert to the number 1. A different version is a question and no refusal, so Yes
    // still loads the file. A file without a Version key is reported as v1.1.x.
    const struct {
        const char* main;
        int answer;  // 0: no question
        bool loads;
        const char* message;
    } rows[] = {
        {"Valid=1\r\nVersion=1.5.5", 0, true, nullptr},
        {"Valid= 1\r\nVersion=1.5.5", 0, false, "This is not a valid file!"},
        {"Valid=01\r\nVersion=1.5.5", 0, false, "This is not a valid file!"},
        {"Valid=yes\r\nVersion=1.5.5", 0, false, "This is not a valid file!"},
        {"Valid=\r\nVersion=1.5.5", 0, false, "This is not a valid file!"},
        {"Version=1.5.5", 0, false, "This is not a valid file!"},
        {"Valid=1\r\nVersion=1.5.4", Prompts::vbNo, false, "v1.5.4.\r\nYou are using v1.5.5."},
        {"Valid=1\r\nVersion=1.5.4", Prompts::vbYes, true, "v1.5.4.\r\nYou are using v1.5.5."},
        {"Valid=1", Prompts::vbNo, false, "v1.1.x.\r\nYou are using v1.5.5."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.main);
        TestEnvironment env;
        OpenedForm1 form;
        // Header and the visibility of cb_find are the two marks by which the test later tells
        // that the file was really applied.
        WriteBytes(env.programFile(QStringLiteral("Tall.ini")),
                  QByteArray("[Main]\r\n") + row.main + "\r\nHeader=Tall layout\r\n[cb_find]\r\nVisibility=1");
        // Answers are queued before the load, because the message comes up inside
        // LoadCustomLayout. Rows with 0 but a message get OK, as that message offers no choice.
        if (row.message)
            env.prompts.answerMessage(row.answer ? row.answer : Prompts::vbOK);
        const Arrangement before = ArrangementOf(*form);
        form->LoadCustomLayout(QStringLiteral("Tall"));
        if (row.message) {
            // Has to be an ASSERT: the next line indexes the first prompt and must not run on an
            // empty list.
            ASSERT_EQ(env.prompts.asked().size(), 1u);
            EXPECT_TRUE(env.prompts.asked()[0].text.contains(QString::fromLatin1(row.message)));
        }
        if (row.loads) {
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Tall layout"));
            EXPECT_FALSE(form->cb_find->isHidden());
            EXPECT_EQ(form->shared.Layout, QStringLiteral("Costum"));
            EXPECT_EQ(form->shared.CostumLayout, QStringLiteral("Tall"));
        } else {
            // A refused or declined file must leave no trace, neither in the controls nor in the
            // name of the current layout.
            EXPECT_EQ(ArrangementOf(*form), before);
            EXPECT_EQ(form->shared.Layout, QStringLiteral("Standard"));
        }
    }
}

TEST(LayoutFile, MissingSectionsHideTheirControlsAndTheCastListComesBack)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Holds no control section at all, and asks for more frames than the ten that are read from a
    // file.
    WriteBytes(env.programFile(QStringLiteral("Bare.ini")), "[Main]\r\nValid=1\r\nVersion=1.5.5\r\nFrameCount=12");
    // Taken before the load, since the drop-down keeps its own height and does not take the
    // default of 100.
    const int comboHeight = Twips::Height(form->combo_layoutname);
    // Starts from the crew list, so that finding the cast list active afterwards is a real change.
    form->ob_crew->click();
    form->LoadCustomLayout(QStringLiteral("Bare"));
    for (const Layouts::LayoutControlEntry& entry : Layouts::LayoutControls()) {
        const QString name = entry.Name.toString();
        SCOPED_TRACE(name.toStdString());
        QWidget* control = Control(*form, name);
        EXPECT_EQ(Twips::Left(control), 0);
        EXPECT_EQ(Twips::Top(control), 0);
        EXPECT_EQ(Twips::Width(control), 1000);
        EXPECT_EQ(Twips::Height(control), name == u"combo_layoutname" ? comboHeight : 100);
        // Without a section a control counts as hidden. SheetCast is the exception because the
        // load ends by making the cast list active, which shows it again.
        EXPECT_EQ(control->isHidden(), name != u"SheetCast") << "the cast list is made the active one";
    }
    EXPECT_TRUE(form->ob_cast->isChecked());
    // The count is kept as the file gives it and is not cut down to the number of frames that
    // exist.
    EXPECT_EQ(Layouts::FrameCount, 12);
    for (QGroupBox* frame : form->Frames())
        EXPECT_TRUE(frame->isHidden());
    // A frame without a caption in the file takes its display name; that array counts from 0, so
    // Frame3 uses index 2.
    EXPECT_EQ(form->Frame3->title(), form->shared.DisplayNameFrame[2]);
}

TEST(LayoutFile, SaveAsksBeforeWritingOverAListedFileThatIsNotValid)
{
    // This check is looser than the one for loading: Valid=2 is overwritten without a question.
    // Zero, text that is no number, a missing key and a key in another section all ask, and so
    // does a listed file that no longer exists.
    const struct {
        const char* content;  // nullptr: no file
        bool asks;
    } rows[] = {{"[Main]\r\nValid=1", false}, {"[Main]\r\nValid=2", false}, {"[Main]\r\nValid=0", true},
                {"[Main]\r\nValid=abc", true}, {"[Main]\r\nCreator=x", true}, {"[Other]\r\nValid=1", true},
                {nullptr, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.content ? row.content : "no file");
        TestEnvironment env;
        FixedClock clock;
        const QString path = env.programFile(QStringLiteral("Old.ini"));
        if (row.content)
            WriteBytes(path, row.content);
        OpenedForm1 form;
        // The name being listed already is what brings up the question. In the first test the list
        // is empty and a missing file is written without asking.
        QStringList names{QStringLiteral("Old")};
        const QStringList entries = ComboEntries(*form);
        const QByteArray before = FileBytes(path);
        if (row.asks)
            env.prompts.answerMessage(Prompts::vbNo);
        EXPECT_EQ(form->SaveCustomLayout(QStringLiteral("Old"), names),
                  row.asks ? SaveOutcome::Declined : SaveOutcome::Saved);
        if (row.asks) {
            ASSERT_EQ(env.prompts.asked().size(), 1u);
            EXPECT_EQ(env.prompts.asked()[0].text,
                      QStringLiteral("File doesn't seem to be a valid Editor Layout file!\r\nOverwrite file?"));
            EXPECT_EQ(env.prompts.asked()[0].title, QStringLiteral("Invalid File"));
            EXPECT_EQ(env.prompts.asked()[0].style, Prompts::vbYesNo + Prompts::vbQuestion);
            // Declining must leave the file as it was, byte for byte; the current layout stays
            // Standard.
            EXPECT_EQ(FileBytes(path), before);
            EXPECT_EQ(form->shared.CostumLayout, QString());
            EXPECT_EQ(form->shared.Layout, QStringLiteral("Standard"));
        } else {
            // Covers Valid=2 as well: the old value is replaced by 1 in its place, and Version
            // follows as a new key.
            EXPECT_TRUE(FileBytes(path).startsWith("[Main]\r\nValid=1\r\nVersion=1.5.5\r\n"));
            EXPECT_EQ(form->shared.CostumLayout, QStringLiteral("Old"));
        }
        // Holds for both outcomes: a declined save removes nothing, and a successful one does not
        // list the name a second time.
        EXPECT_EQ(names, QStringList{QStringLiteral("Old")});
        EXPECT_EQ(ComboEntries(*form), entries);
    }
}

TEST(LayoutFile, ARefusedNameOrAFailedWriteChangesNothing)
{
    TestEnvironment env;
    OpenedForm1 form;
    // The place where the name "../x" would end up if it were simply joined to the program folder.
    const QString outside = QDir(env.programFolder.path()).filePath(QStringLiteral("../x.ini"));
    // A file already there would make the later check that nothing was written meaningless.
    ASSERT_FALSE(QFile::exists(outside));
    QStringList names;
    for (const char* name : {"../x", "a/b", "..", "two\nlines"}) {
        SCOPED_TRACE(name);
        env.prompts.answerMessage(Prompts::vbOK);
        EXPECT_EQ(form->SaveCustomLayout(QString::fromLatin1(name), names), SaveOutcome::Refused);
    }
    // The empty name is refused too, and no answer is queued for it, unlike the names in the loop.
    EXPECT_EQ(form->SaveCustomLayout(QString(), names), SaveOutcome::Refused);
    EXPECT_FALSE(QFile::exists(outside));
    EXPECT_TRUE(QDir(env.programFolder.path()).isEmpty());

    // A folder in the file's place can be neither read nor replaced, whoever runs the test.
    ASSERT_TRUE(QDir(env.programFolder.path()).mkdir(QStringLiteral("Blocked.ini")));
    env.prompts.answerMessage(Prompts::vbOK);
    EXPECT_EQ(form->SaveCustomLayout(QStringLiteral("Blocked"), names), SaveOutcome::Failed);
    // The prompts of the refused names are still in the list, so the message of this failure is
    // the last one and not the first.
    EXPECT_TRUE(env.prompts.asked().back().text.startsWith(QStringLiteral("Could not save file:")));
    // The same list went through all the calls above, so this covers the refused names as well as
    // the failed write.
    EXPECT_TRUE(names.isEmpty());
    EXPECT_TRUE(ComboEntries(*form).isEmpty());
    EXPECT_EQ(form->shared.CostumLayout, QString());
    EXPECT_EQ(form->shared.Layout, QStringLiteral("Standard"));
}

TEST(LayoutFile, SavingOverAnEarlierFileKeepsWhatItDoesNotWrite)
{
    TestEnvironment env;
    FixedClock clock;
    OpenedForm1 form;
    QStringList names;
    Layouts::FrameCount = 5;
    ASSERT_EQ(form->SaveCustomLayout(QStringLiteral("Frames"), names), SaveOutcome::Saved);
    const QString path = env.programFile(QStringLiteral("Frames.ini"));
    // Header is added directly because Save never writes it; the second save must then leave this
    // foreign key alone.
    ASSERT_TRUE(INIfile::WriteIniValue(QStringLiteral("Main"), QStringLiteral("Header"), QStringLiteral("Five"), path));

    // Fewer frames than before: the second save writes sections for two frames and has no reason
    // to touch the other three.
    Layouts::FrameCount = 2;
    form->cb_import->setText(QStringLiteral("In"));
    ASSERT_EQ(form->SaveCustomLayout(QStringLiteral("Frames"), names), SaveOutcome::Saved);
    const QString text = INIfile::ReadIniText(path);
    EXPECT_EQ(INIfile::IniGet(text, QStringLiteral("Main"), QStringLiteral("FrameCount")), QStringLiteral("2"));
    EXPECT_EQ(INIfile::IniGet(text, QStringLiteral("Main"), QStringLiteral("Header")), QStringLiteral("Five"));
    EXPECT_EQ(INIfile::IniGet(text, QStringLiteral("cb_import"), QStringLiteral("Caption")), QStringLiteral("In"));
    // The old frame sections stay in the file. They do no harm on loading, as FrameCount=2 decides
    // how many frames are read.
    for (const char* frame : {"Frame3", "Frame4", "Frame5"})
        EXPECT_TRUE(INIfile::IniGet(text, QString::fromLatin1(frame), QStringLiteral("Top")).has_value()) << frame;
    // An existing section is updated in place; adding a second one with the same name would leave
    // two captions to choose from.
    EXPECT_EQ(text.count(QStringLiteral("[cb_import]")), 1);
    EXPECT_EQ(names, QStringList{QStringLiteral("Frames")}) << "listed once";
}

TEST(LayoutFile, ADroppedIniIsAppliedOnlyWhenItIsALayoutFile)
{
    TestEnvironment env;
    OpenedForm1 form;
    const QString foreign = env.programFile(QStringLiteral("desktop.ini"));
    const Arrangement before = ArrangementOf(*form);
    // "[Main]" within a value is no section header.
    for (const char* text : {"[.ShellClassInfo]\r\nIconResource=x.dll,0", "[.ShellClassInfo]\r\nTip=[Main]\r\n"}) {
        SCOPED_TRACE(text);
        WriteBytes(foreign, text);
        form->LoadDataFile(QLatin1Char('"') + foreign + QLatin1Char('"'), false);
        EXPECT_EQ(ArrangementOf(*form), before);
    }

    // A layout file is applied without any check and becomes the current layout, so that the next Resize
    // does not put the built-in layout back over it.
    const QString layout = env.programFile(QStringLiteral("Dropped.ini"));
    // There is no Valid and no Version key, so LoadCustomLayout would turn this file down or ask
    // about it.
    WriteBytes(layout, "[Main]\r\nHeader=Dropped\r\n[cb_exit]\r\nTop=90\r\nVisibility=1\r\nCaption=Quit");
    form->LoadDataFile(layout, false);
    // Adds to the current size, so the window really changes and its resize handling runs; setting
    // the same size again would test nothing.
    ASSERT_TRUE(Window(*form).SetSizeTwips(Window(*form).Width() + 600, Window(*form).Height() + 600));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Dropped"));
    EXPECT_FALSE(form->cb_exit->isHidden());
    EXPECT_EQ(Twips::Top(form->cb_exit), 90);
    EXPECT_EQ(form->cb_exit->text(), QStringLiteral("Quit"));
    EXPECT_EQ(form->shared.Layout, QStringLiteral("Costum"));
    EXPECT_EQ(form->shared.CostumLayout, QStringLiteral("Dropped"));
    EXPECT_TRUE(form->menu_layoutcostum->isChecked());
    EXPECT_FALSE(form->menu_layoutstandard->isChecked());
    EXPECT_TRUE(env.prompts.asked().empty());

    // A file from another folder cannot be found by its name at the next start.
    QDir(env.programFile(QStringLiteral("elsewhere"))).mkpath(QStringLiteral("."));
    const QString outside = env.programFile(QStringLiteral("elsewhere/Other.ini"));
    WriteBytes(outside, "[Main]\r\nHeader=Other\r\n[cb_exit]\r\nTop=120\r\nVisibility=1");
    form->LoadDataFile(outside, false);
    EXPECT_EQ(Twips::Top(form->cb_exit), 120);
    EXPECT_EQ(form->shared.Layout, QStringLiteral("Costum"));
    // Layout still says "Costum", but the name is emptied. Keeping "Dropped" would make the next
    // start load a different file from the one on screen.
    EXPECT_EQ(form->shared.CostumLayout, QString());
}

TEST(LayoutFile, StartUpShowsTheStoredCustomLayout)
{
    TestEnvironment env;
    WriteBytes(env.programFile(QStringLiteral("Mine.ini")),
              "[Main]\r\nValid=1\r\nVersion=1.5.5\r\nHeader=My own\r\nCustomAppend= (file)\r\n"
              "[SheetCast]\r\nTop=300\r\nLeft=0\r\nWidth=9000\r\nHeight=6000\r\nVisibility=1\r\n"
              "[cb_getdata]\r\nTop=6500\r\nLeft=120\r\nWidth=2000\r\nHeight=450\r\nVisibility=1\r\nCaption=Get it");
    // File and settings have to exist before the form is constructed, since start-up both reads
    // the stored name and loads the file.
    StoreSetting(kSettings, QStringLiteral("Layout"), QStringLiteral("Costum"));
    StoreSetting(kSettings, QStringLiteral("CostumLayout"), QStringLiteral("Mine"));
    OpenedForm1 form;
    EXPECT_EQ(form->shared.Layout, QStringLiteral("Costum"));
    EXPECT_EQ(form->combo_layoutname->currentText(), QStringLiteral("Mine"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("My own"));
    // The leading space belongs to the value and must not be trimmed away on reading.
    EXPECT_EQ(form->shared.CustomAppend, QStringLiteral(" (file)"));
    EXPECT_EQ(form->cb_getdata->text(), QStringLiteral("Get it"));
    EXPECT_FALSE(form->cb_getdata->isHidden());
    // cb_import has no section in this file, so it is hidden like any control a layout leaves out.
    EXPECT_TRUE(form->cb_import->isHidden());
    EXPECT_EQ(Twips::Top(form->SheetCast), 300);
    EXPECT_EQ(Twips::Width(form->SheetCast), 9000);
}

TEST(LayoutFile, TheCreditColumnFollowsLanguageAndMark)
{
    // The localized column needs both conditions, German as the language and the menu mark; if
    // either is missing, the subtype column is shown.
    const struct {
        int language;
        bool mark;
        int shown;
    } rows[] = {{Languages::LangGerman, true, Sheets::LocalizedCreditColumn},
                {Languages::LangEnglish, true, Sheets::CreditSubtypeColumn},
                {Languages::LangGerman, false, Sheets::CreditSubtypeColumn}};
    for (const auto& row : rows) {
        // Packs both inputs into one number that differs for each row.
        SCOPED_TRACE(row.language * 2 + row.mark);
        TestEnvironment env;
        OpenedForm1 form;
        Languages::Language = Languages::LanguageName(row.language);
        form->menu_localizedcrew->setChecked(row.mark);
        // The fourth crew width names no particular column: the load gives it to the credit column
        // that is shown. LoadCostum is called directly, so the missing Valid key does not matter.
        WriteBytes(env.programFile(QStringLiteral("Crew.ini")), "[Main]\r\n[SheetCrew]\r\nColumnWidth_Crew_4=33");
        ASSERT_TRUE(Layouts::LoadCostum(*form, env.programFile(QStringLiteral("Crew.ini"))));
        const Grid::GridModel& crew = form->SheetCrew->Model();
        const int other = row.shown == Sheets::CreditSubtypeColumn ? Sheets::LocalizedCreditColumn : Sheets::CreditSubtypeColumn;
        EXPECT_FALSE(crew.ColumnHidden(row.shown));
        EXPECT_EQ(crew.ColumnWidth(row.shown), 33);
        EXPECT_TRUE(crew.ColumnHidden(other));
        // The language is a global that outlives the form, so it is put back to English before the
        // next row or test.
        Languages::Language = Languages::LanguageName(Languages::LangEnglish);
    }
}

TEST(LayoutFile, TheWindowSizeOfAFileStaysUsable)
{
    TestEnvironment env;
    OpenedForm1 form;
    const QSize screen = Twips::AvailableAreaTwips(&*form);
    // Width and height are judged separately. Numbers too large are cut to the screen, and 15 or
    // -400 are raised to the minimum. Values that are no int, like "abc" or 99999999999, leave
    // that side as it was while the other side still applies.
    const struct {
        const char* width;
        const char* height;
        int expectedWidth;  // -1: as it was
        int expectedHeight;
    } rows[] = {{"99999999", "99999999", screen.width(), screen.height()},
                {"15", "-400", Form1::MinimumWindowTwips.width(), Form1::MinimumWindowTwips.height()},
                {"8000", "abc", 8000, -1},
                {"99999999999", "7000", -1, 7000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        // Resets the size for each row, so that -1 in the table stands for exactly 9000 or 8000.
        ASSERT_TRUE(Window(*form).SetSizeTwips(9000, 8000));
        WriteBytes(env.programFile(QStringLiteral("Size.ini")),
                  QByteArray("[Main]\r\nWidth=") + row.width + "\r\nHeight=" + row.height);
        ASSERT_TRUE(Layouts::LoadCostum(*form, env.programFile(QStringLiteral("Size.ini"))));
        EXPECT_EQ(Window(*form).Width(), row.expectedWidth < 0 ? 9000 : row.expectedWidth);
        EXPECT_EQ(Window(*form).Height(), row.expectedHeight < 0 ? 8000 : row.expectedHeight);
    }
}

TEST(LayoutFile, AWindowSizedByAFileStaysWithinItsScreen)
{
    TestEnvironment env;
    OpenedForm1 form;
    // In pixels, like the positions in the table and frameGeometry, while the sizes in the file
    // are twips.
    const QRect area = form->screen()->availableGeometry();
    // The first window becomes too wide for where it stands, the second starts beyond the top left
    // corner, and both have to move. The third fits already and must stay where the user put it.
    const struct {
        QPoint place;
        const char* width;
        bool moves;
    } rows[] = {{area.topLeft() + QPoint(135, 40), "2147483647", true},
                {area.topLeft() - QPoint(300, 200), "8000", true},
                {area.topLeft() + QPoint(20, 10), "8000", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        ASSERT_TRUE(Window(*form).SetSizeTwips(6000, 4500));
        form->move(row.place);
        WriteBytes(env.programFile(QStringLiteral("Size.ini")), QByteArray("[Main]\r\nHeight=6000\r\nWidth=") + row.width);
        ASSERT_TRUE(Layouts::LoadCostum(*form, env.programFile(QStringLiteral("Size.ini"))));
        // Includes title bar and borders, so the whole window has to lie within the screen and not
        // just its client area.
        const QRect frame = form->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_EQ(frame.topLeft() != row.place, row.moves);
    }
}

TEST(LayoutFile, TheLayoutChoiceAndTheDocumentOpenerShareOneLoader)
{
    TestEnvironment env;
    OpenedForm1 form;
    const QString path = env.programFile("Mine.ini");
    WriteBytes(path, "[Main]\r\nValid=1\r\n");
    for (const bool applied : {true, false}) {
        SCOPED_TRACE(applied);
        QStringList loaded;
        // Stands in for the real loader: it records the path and reports the result the row asks
        // for. It captures locals of this loop pass by reference, so it must be replaced or
        // removed before anything calls it later.
        Layouts::SetCustomLayoutLoader([&](Form1&, const QString& file) {
            loaded.append(file);
            return applied;
        });
        form->shared.CostumLayout = QStringLiteral("Mine");
        form->ApplyLayoutCustom();
        // A file not applied falls back to "Standard".
        EXPECT_EQ(form->shared.Layout, applied ? QStringLiteral("Costum") : QStringLiteral("Standard"));
        form->LoadDataFile(path, false);
        // One entry comes from ApplyLayoutCustom, which builds the path from the layout name, the
        // other from LoadDataFile, which was given the path itself.
        EXPECT_EQ(loaded, QStringList({path, path}));
    }
    // The loader is shared by all forms; left in place, it would refer to variables that no longer
    // exist.
    Layouts::SetCustomLayoutLoader({});
}
