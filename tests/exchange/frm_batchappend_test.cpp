// The batch window as the program opens it: its texts, its stored settings, its lists and buttons, the
// autosave it rests, and a run started from it.
#include "batch_test_support.h"

#include "exchange/export_xml.h"
#include "exchange/frm_batchappend.h"
#include "exchange_test_support.h"
#include "languages/language.h"
#include "mainwindow/functions.h"
#include "platform/menu_item.h"

#include "../mainwindow/form1_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Settings group the window stores its values under.
const QString kSection = QStringLiteral("BatchList");

// Opens the window the way the menu does and fetches it from the registry. The reference is good
// until CloseBatch destroys the window.
frm_batchappend& OpenBatch(Form1& form)
{
    form.menu_batchappend_Click();
    frm_batchappend* window = WindowRegistry::Instance().ifLoaded<frm_batchappend>();
    EXPECT_NE(window, nullptr);
    return *window;
}

// Unloading may leave the deletion to the event loop, which does not run between two test steps.
// Sending the deferred deletes here makes sure the old window is gone before the next check or the
// next opening.
void CloseBatch()
{
    WindowRegistry::Instance().unload<frm_batchappend>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

// The selection of the named files in the file list.
void SelectFiles(frm_batchappend& w, const QStringList& names)
{
    // The selection is replaced, not extended, so leftovers from an earlier step cannot slip into
    // the next action.
    w.FileList->clearSelection();
    for (const QString& name : names) {
        const QList<QListWidgetItem*> found = w.FileList->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        found.first()->setSelected(true);
    }
}

// The language is a program-wide setting. Restoring it in the destructor also works when an ASSERT
// leaves the test early, so later tests keep their language.
struct LanguageRestore {
    QString saved = Languages::Language;
    ~LanguageRestore() { Languages::Language = saved; }
};

} // namespace

TEST(BatchWindow, TakesItsTextsFromTheLanguageWhenItOpens)
{
    TestEnvironment env;
    OpenedForm1 form;
    LanguageRestore restore;
    const struct {
        const char* language;
        const char* caption;
        const char* addAll;
        const char* nameAllXml;
        const char* voiceTip;
        const char* firstAuto;
    } cases[] = {
        {"English", "Batchlist for Cast/Crew Append", "Add All", "All.xml as filename",
         "Special handling of (voice) appendix", "Auto Mode 1"},
        {"German", "Zusammenführen von Besetzungen/Stab", "Alle hinzufügen", "All.xml als Dateiname",
         "Spezielle Handhabung des (voice) Anhängsels", "Auto-Modus 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the window opens, because the texts are read at that moment; each language
        // therefore gets a window of its own.
        Languages::Language = QString::fromLatin1(c.language);
        frm_batchappend& w = OpenBatch(*form);
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w.cb_addall->text(), QString::fromUtf8(c.addAll));
        EXPECT_EQ(w.check_nameallxml->text(), QString::fromUtf8(c.nameAllXml));
        EXPECT_EQ(w.check_voicehandling->toolTip(), QString::fromUtf8(c.voiceTip));
        // Row 0 is the manual run, so the first auto mode stands in row 1.
        ASSERT_EQ(w.list_mode->count(), 5);
        EXPECT_EQ(w.list_mode->item(1)->text(), QString::fromUtf8(c.firstAuto));
        CloseBatch();
    }
}

// Changes each setting away from its default, closes the window and reads the values from a new
// one.
TEST(BatchWindow, KeepsItsSettingsAcrossACloseAndAReopen)
{
    TestEnvironment env;
    OpenedForm1 form;
    FixtureTree tree(QStringLiteral("tree"));
    {
        frm_batchappend& w = OpenBatch(*form);
        w.list_mode->setCurrentRow(3);
        w.combo_castmode->setCurrentIndex(1);
        // The handler is called directly after the index is set, so that the window really changes
        // to crew mode before it is closed.
        w.combo_castmode_Click();
        w.check_nameallxml->setChecked(false);
        w.SetDirListPath(tree.path("A"));
        CloseBatch();
    }
    frm_batchappend& w = OpenBatch(*form);
    EXPECT_EQ(w.list_mode->currentRow(), 3);
    EXPECT_EQ(w.combo_castmode->currentIndex(), 1);
    EXPECT_FALSE(w.CastModeOn);
    EXPECT_FALSE(w.check_nameallxml->isChecked());
    EXPECT_EQ(w.DirListPath(), tree.path("A"));
    // The file list has to be filled from the restored folder at once, not just the path shown.
    EXPECT_EQ(Items(w.FileList), QStringList({"03 - Third.xml"}));
    // The restored mode's description must be there on opening, without the user clicking the mode
    // again.
    EXPECT_EQ(w.label_error->text(), u"Combine all cast/crew files in all subfolders of currently selected parent folder into one file in parent folder");
    CloseBatch();
}

// Each stored value is outside what the window can show: 9 with five modes, 7 with two list kinds,
// 3 for a check box, and a folder that does not exist. Opening must fall back to the defaults
// instead of selecting nothing.
TEST(BatchWindow, StoredValuesItCannotShowReadAsTheirDefaults)
{
    TestEnvironment env;
    // Stored before the window opens, since it reads its settings then.
    StoreSetting(kSection, QStringLiteral("Mode"), QStringLiteral("9"));
    StoreSetting(kSection, QStringLiteral("CastMode"), QStringLiteral("7"));
    StoreSetting(kSection, QStringLiteral("CheckAllxml"), QStringLiteral("3"));
    StoreSetting(kSection, QStringLiteral("LastPath"), QStringLiteral("/no/such/folder"));
    OpenedForm1 form;
    frm_batchappend& w = OpenBatch(*form);
    EXPECT_EQ(w.list_mode->currentRow(), 0);
    EXPECT_EQ(w.combo_castmode->currentIndex(), 0);
    EXPECT_TRUE(w.CastModeOn);
    EXPECT_TRUE(w.check_nameallxml->isChecked());
    EXPECT_EQ(w.DirListPath(), QDir::currentPath());
    CloseBatch();
}

TEST(BatchWindow, InTheHiddenModeOffersTheSixthModeAndLeavesTheStoredModeAlone)
{
    TestEnvironment env;
    StoreSetting(kSection, QStringLiteral("Mode"), QStringLiteral("2"));
    OpenedForm1 form;
    // Has to come before the opening for the window to add the sixth row by itself.
    functions::ShowHiddenFeatures(*form, true);
    frm_batchappend& w = OpenBatch(*form);
    ASSERT_EQ(w.list_mode->count(), 6);
    EXPECT_EQ(w.list_mode->item(5)->text(), u"Integrate Regular Cast");
    w.list_mode->setCurrentRow(5);
    EXPECT_EQ(w.label_error->text(), u"Hidden Mode: Use at your own risk. First file gets integrated into all following files");
    CloseBatch();
    // Mode 2 was stored, and the window closed with row 5 selected. The stored value must stay at
    // 2, because a window without the hidden mode has no row 5 to go back to.
    EXPECT_EQ(StoredSetting(kSection, QStringLiteral("Mode")), u"2");
}

TEST(BatchWindow, TheHiddenWordInThePatternBoxAddsTheHiddenModeAndKeepsThePattern)
{
    TestEnvironment env;
    OpenedForm1 form;
    FixtureTree tree(QStringLiteral("tree"));
    frm_batchappend& w = OpenBatch(*form);
    w.SetDirListPath(tree.path());

    // An unusual pattern is set first, so that keeping it can be told apart from going back to a
    // default.
    w.text_extension->setText(QStringLiteral("*.txt"));
    w.text_extension_Validate();
    EXPECT_EQ(Items(w.FileList), QStringList({"notes.txt"}));

    // The word is recognised in either letter case and is never used as a pattern: the box and the
    // file list both keep *.txt.
    for (const char* word : {"mantle", "MANTLE"}) {
        w.text_extension->setText(QString::fromLatin1(word));
        w.text_extension_Validate();
        EXPECT_EQ(w.text_extension->text(), u"*.txt");
        EXPECT_EQ(w.FileListPattern(), u"*.txt");
    }
    EXPECT_TRUE(form->shared.HiddenFeaturesEnabled);
    // Skips the five ordinary modes. The word was entered twice, so the hidden mode stands there
    // twice.
    EXPECT_EQ(Items(w.list_mode).mid(5), QStringList({"Integrate Regular Cast", "Integrate Regular Cast"}));
    CloseBatch();
}

TEST(BatchWindow, RestsTheAutosaveWhileOpenAndGivesItBackToTheMark)
{
    TestEnvironment env;
    OpenedForm1 form;
    for (const bool mark : {true, false}) {
        SCOPED_TRACE(mark);
        form->menu_autosave->setChecked(mark);
        // The timer is started by hand in both passes. On closing, its state must follow the menu
        // mark and not the fact that it was running before.
        form->Timer_autosave->start();
        OpenBatch(*form);
        EXPECT_FALSE(form->Timer_autosave->isActive());
        CloseBatch();
        EXPECT_EQ(form->Timer_autosave->isActive(), mark);
    }
}

// The batch window stays open while the main window's mode changes, so the Start button has to
// follow at once and not just on opening.
TEST(BatchWindow, StartFollowsProfiler3ModeWhileTheWindowIsOpen)
{
    TestEnvironment env;
    OpenedForm1 form;
    UseElementForm(*form);
    frm_batchappend& w = OpenBatch(*form);
    // An auto mode needs no batch list, so Start is enabled here with the list still empty.
    w.list_mode->setCurrentRow(1);
    EXPECT_TRUE(w.cb_start->isEnabled());
    form->mProfiler3Mode_Click();
    EXPECT_FALSE(w.cb_start->isEnabled());
    // Started anyway (a handler called directly): nothing is asked, nothing runs.
    w.cb_start_Click();
    EXPECT_TRUE(env.prompts.asked().empty());
    form->mProfiler3Mode_Click();
    EXPECT_TRUE(w.cb_start->isEnabled());
    CloseBatch();
}

TEST(BatchWindow, FillsAndEmptiesTheBatchList)
{
    TestEnvironment env;
    OpenedForm1 form;
    UseElementForm(*form);
    FixtureTree tree(QStringLiteral("tree"));
    frm_batchappend& w = OpenBatch(*form);
    w.SetDirListPath(tree.path());
    // The file list goes by the pattern alone, so crew.xml and attribute.xml are shown although
    // cast mode will refuse them.
    EXPECT_EQ(Items(w.FileList), QStringList({"01 - Pilot.xml", "02 - Second.xml", "attribute.xml", "crew.xml"}));
    // In the manual mode an empty batch list leaves nothing to run.
    EXPECT_FALSE(w.cb_start->isEnabled());

    // Add: a file of the other list is refused with the mode's text.
    SelectFiles(w, {"crew.xml", "02 - Second.xml"});
    // Two files are selected and one is refused; the good one must still be added, with its full
    // path.
    w.cb_addfile_Click();
    EXPECT_EQ(Items(w.list_files), QStringList({tree.path("02 - Second.xml")}));
    EXPECT_EQ(w.label_error->text(), u"No valid cast data!");
    // A double click takes one more, the same file may stand twice, and the error line is cleared.
    w.FileList_DblClick(w.FileList->findItems(QStringLiteral("02 - Second.xml"), Qt::MatchExactly).first());
    EXPECT_TRUE(w.label_error->text().isEmpty());
    // Add All skips what it cannot take, silently.
    w.cb_addall_Click();
    // One entry came from Add and one from the double click. Add All then brings 01 and 02 and
    // leaves out attribute.xml and crew.xml, which makes four.
    EXPECT_EQ(Items(w.list_files), QStringList({tree.path("02 - Second.xml"), tree.path("02 - Second.xml"),
                                                tree.path("01 - Pilot.xml"), tree.path("02 - Second.xml")}));
    EXPECT_TRUE(w.cb_start->isEnabled());
    EXPECT_TRUE(w.cb_removefile->isEnabled());

    // Rows 0 and 2 are removed together. Deleting 0 first and then the new row 2 would take the
    // last entry and keep 01 - Pilot.xml, so the rows must not shift under the removal.
    w.list_files->item(0)->setSelected(true);
    w.list_files->item(2)->setSelected(true);
    QTest::keyClick(w.list_files, Qt::Key_Delete);
    EXPECT_EQ(Items(w.list_files), QStringList({tree.path("02 - Second.xml"), tree.path("02 - Second.xml")}));
    w.list_files->selectAll();
    w.cb_removefile_Click();
    EXPECT_EQ(w.list_files->count(), 0);
    // With the last entry gone, the buttons that need an entry must switch off again.
    EXPECT_FALSE(w.cb_removefile->isEnabled());
    EXPECT_FALSE(w.cb_removeall->isEnabled());
    EXPECT_FALSE(w.cb_start->isEnabled());

    // Crew mode takes the crew file instead.
    w.combo_castmode->setCurrentIndex(1);
    w.combo_castmode_Click();
    w.cb_addall_Click();
    EXPECT_EQ(Items(w.list_files), QStringList({tree.path("crew.xml")}));
    w.cb_removeall_Click();
    EXPECT_EQ(w.list_files->count(), 0);
    EXPECT_FALSE(w.cb_start->isEnabled());
    CloseBatch();
}

TEST(BatchWindow, AFileDroppedOnTheListIsAddedWhenItIsAListOfTheMode)
{
    TestEnvironment env;
    OpenedForm1 form;
    FixtureTree tree(QStringLiteral("tree"));
    frm_batchappend& w = OpenBatch(*form);
    QMimeData data;
    // The crew file comes first, so the test also shows that a refused file does not end the drop.
    data.setUrls({QUrl::fromLocalFile(tree.path("crew.xml")), QUrl::fromLocalFile(tree.path("01 - Pilot.xml"))});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The list's own filter, as the drag manager hands it the drop.
    static_cast<QObject&>(w).eventFilter(w.list_files->viewport(), &drop);
    EXPECT_EQ(Items(w.list_files), QStringList({tree.path("01 - Pilot.xml")}));
    // The window has added the files by itself. Reporting no action tells the drag source that
    // nothing was moved, so it has no reason to remove its files.
    EXPECT_EQ(drop.dropAction(), Qt::IgnoreAction);
    CloseBatch();
}

TEST(BatchWindow, DeletesSelectedFilesOnlyAfterYes)
{
    TestEnvironment env;
    OpenedForm1 form;
    FixtureTree tree(QStringLiteral("tree"));
    frm_batchappend& w = OpenBatch(*form);
    w.SetDirListPath(tree.path());
    SelectFiles(w, {"attribute.xml"});

    // The first answer is No, and the file must still be there before the second attempt.
    env.prompts.answerMessage(Prompts::vbNo);
    QTest::keyClick(w.FileList, Qt::Key_Delete);
    EXPECT_TRUE(QFile::exists(tree.path("attribute.xml")));

    env.prompts.answerMessage(Prompts::vbYes);
    // The selection is not set again, so it has to survive the refusal.
    QTest::keyClick(w.FileList, Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(tree.path("attribute.xml")));
    EXPECT_TRUE(w.FileList->findItems(QStringLiteral("attribute.xml"), Qt::MatchExactly).isEmpty());
    EXPECT_EQ(ShownMessages(env.prompts).front().text, u"Delete File(s)?");
    CloseBatch();
}

// The voice box is not passed along with the run: the writer looks it up in the open window
// through BatchVoiceHandling. The window must therefore stay open and visible until the files are
// written.
TEST(BatchWindow, StartRunsTheSelectedModeWithTheVoiceBoxReadByTheWriter)
{
    TestEnvironment env;
    OpenedForm1 form;
    UseElementForm(*form);
    FixtureTree tree(QStringLiteral("voice"));
    frm_batchappend& w = OpenBatch(*form);
    w.SetDirListPath(tree.path());
    w.list_mode->setCurrentRow(1);
    w.check_voicehandling->setChecked(true);
    EXPECT_TRUE(ImportExport::BatchVoiceHandling());

    // No title was typed, so the run asks about that before it starts.
    env.prompts.answerMessage(Prompts::vbYes);  // NoTitle: go on as "empty"
    env.prompts.answerMessage(Prompts::vbOK);   // Finished
    w.cb_start_Click();

    EXPECT_EQ(FileBytes(tree.path("All.xml")), ExpectedBytes("voice.xml"));
    const std::vector<ShownMessage> shown = ShownMessages(env.prompts);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back().text, u"Finished!");
    // The file list is read again after the run, so the new All.xml shows up in it.
    EXPECT_EQ(Items(w.FileList), QStringList({"1.xml", "2.xml", "All.xml"}));
    CloseBatch();
    EXPECT_FALSE(ImportExport::BatchVoiceHandling());
}

// The save error must be the last word: a "Finished!" box after it would tell the user that the
// list is on disk.
TEST(BatchWindow, AManualRunWhoseSaveFailsIsNotReportedAsFinished)
{
    TestEnvironment env;
    OpenedForm1 form;
    UseElementForm(*form);
    FixtureTree tree(QStringLiteral("voice"));
    frm_batchappend& w = OpenBatch(*form);
    w.SetDirListPath(tree.path());
    w.list_mode->setCurrentRow(0);
    w.check_voicehandling->setChecked(true);
    // With a title given, the question about a missing title does not come up, which leaves the
    // save error as the one box to expect.
    w.text_newtitle->setText(QStringLiteral("Season 1"));
    w.cb_addall_Click();
    ASSERT_EQ(w.list_files->count(), 2);
    // A folder where the chosen file would go.
    const QString chosen = tree.path("taken.xml");
    // The folder makes the write fail although the dialog itself was answered normally.
    ASSERT_TRUE(QDir(tree.path()).mkdir(QStringLiteral("taken.xml")));

    env.prompts.answerSave(chosen);
    env.prompts.answerMessage(Prompts::vbOK);  // SaveFileError
    w.cb_start_Click();

    const std::vector<ShownMessage> shown = ShownMessages(env.prompts);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Could not save file: \r\n") + chosen);
    CloseBatch();
}

TEST(BatchWindow, TheMenuItemNeverMakesASecondWindow)
{
    TestEnvironment env;
    OpenedForm1 form;
    frm_batchappend& first = OpenBatch(*form);
    // The addresses are compared: a second click on the menu item has to return the window that is
    // already open, with its batch list intact.
    EXPECT_EQ(&OpenBatch(*form), &first);
    EXPECT_EQ(first.parentWidget(), &*form);
    EXPECT_TRUE(first.isVisible());
    CloseBatch();
}
