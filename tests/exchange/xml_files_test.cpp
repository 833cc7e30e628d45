// Load XML File, Save XML File and the ask-to-save check on a real main window, and the names they propose.
#include "exchange/xml_files.h"
#include "common/test_files.h"
#include "exchange_test_support.h"
#include "mainwindow/form1_fixture.h"
#include "mainwindow/functions.h"

#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

using namespace ImportExport;

namespace {

// A small cast list, changed since it was loaded.
void FillCast(Form1& form, const QString& title = QStringLiteral("Pilot"))
{
    // The view is switched to the cast before the cells are filled, and the flag is raised last,
    // so it is set whatever the switch and the cell writes did to it.
    form.Change2Cast();
    form.SheetCast->Model().SetValue(Sheets::TitleCell, title);
    form.SheetCast->Model().PutBlock(4, 1, {{"Al", "", "Pacino", "Vincent Hanna"}});
    form.shared.CastChanged = true;
}

// The counterpart for the crew, with the same title "Pilot" as the cast default, so both lists
// propose the same base name. It leaves the crew as the active list: a test that needs the cast
// afterwards must call Change2Cast again.
void FillCrew(Form1& form)
{
    form.Change2Crew();
    form.SheetCrew->Model().SetValue(Sheets::TitleCell, QStringLiteral("Pilot"));
    form.SheetCrew->Model().PutBlock(4, 1, {{"Michael", "", "Mann", "Director", "Director"}});
    form.shared.CrewChanged = true;
}

// Picks the prompts of one kind out of the log, in the order they were asked. The pointers refer
// to entries of that log, so call this after the action under test and drop the result before more
// prompts are asked or the log is cleared.
std::vector<const AskedPrompt*> Asked(const ScriptedPrompts& prompts, AskedPrompt::Kind kind)
{
    std::vector<const AskedPrompt*> asked;
    for (const AskedPrompt& p : prompts.asked())
        if (p.kind == kind)
            asked.push_back(&p);
    return asked;
}

// One actor with every value held in an attribute. The text is plain ASCII, so toLatin1 loses
// nothing when it is written to disk, and the same string can be compared with what the editor
// shows.
QString CastAttributeText()
{
    return QStringLiteral("<CastInformation>\r\n <Title>Heat</Title>\r\n <Actors>\r\n"
                          "   <Actor FirstName=\"Al\" MiddleName=\"\" LastName=\"Pacino\" BirthYear=\"0\" "
                          "Role=\"Vincent Hanna\" CreditedAs=\"\" Voice=\"False\" Uncredited=\"False\"/>\r\n"
                          " </Actors>\r\n</CastInformation>");
}

} // namespace

TEST(CleanFileName, ReplacesAndRemovesWhatNoFileNameTakes)
{
    // A colon turns into a space and a hyphen, so "Star: Wars?" gives "Star" + " -" + " Wars" with
    // the question mark dropped, and "::" gives " - -". Slashes, asterisks and angle brackets
    // vanish, double quotes become single ones, and the pipe is left as it is.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Star: Wars?", "Star - Wars"},
        {"a\\b/c*d<e>f", "abcdef"},
        {"say \"hi\"", "say 'hi'"},
        {"pipe | stays", "pipe | stays"},
        {"::", " - -"},
        {"", ""},
    };
    for (const auto& [text, cleaned] : cases)
        EXPECT_EQ(CleanFileName(text), cleaned) << text.toStdString();
}

// The name is worked out from a plain input struct, so these rules are tested without a form. The
// tests on a real window below check that the form passes in the right values.
TEST(ProposedFileName, FromTitleSuffixPlaceholderEpisodeAndEditorCaption)
{
    struct Case {
        const char* name;
        ProposedNameInput input;
        const char* proposed;
    };
    // The base describes the grid view with the cast active: the "_Cast" row sets only the title
    // and appendListName, so it relies on castActive being true by default.
    ProposedNameInput base;
    base.title = QStringLiteral("Pilot");
    base.defaultWindowTitle = QStringLiteral("Marvane v1.5.5");
    base.untitledName = QStringLiteral("Untitled");
    base.titlePlaceholder = QStringLiteral("Enter Title here");
    // Changes a copy, so each row states just the fields in which it differs from the base and no
    // row affects the next.
    auto with = [&](auto change) {
        ProposedNameInput input = base;
        change(input);
        return input;
    };
    // Episode "7" is padded to "07", while "S1:E2/3" is cleaned like a title: the colon gives " -"
    // and the slash goes, hence "S1 -E23". In the editor the caption replaces title and episode,
    // so "03 - Pilot.xml" gets no second "03 - ". An ending counts as an extension only if it is a
    // known one in any letter case: "notes.TXT" stays, "Dr. No" gets ".xml".
    const std::vector<Case> cases = {
        {"plain title", base, "Pilot.xml"},
        {"cleaned, with the cast suffix", with([](auto& i) { i.title = "Star: Wars?"; i.appendListName = true; }),
         "Star - Wars_Cast.xml"},
        {"crew suffix", with([](auto& i) { i.castActive = false; i.appendListName = true; }), "Pilot_Crew.xml"},
        {"placeholder drops the suffix",
         with([](auto& i) { i.title = "Enter Title here"; i.appendListName = true; }), "Untitled.xml"},
        {"empty title", with([](auto& i) { i.title = ""; i.appendListName = true; }), "Untitled.xml"},
        {"one-character episode", with([](auto& i) { i.episodeNo = "7"; }), "07 - Pilot.xml"},
        {"two-character episode", with([](auto& i) { i.episodeNo = "12"; }), "12 - Pilot.xml"},
        {"episode with path characters", with([](auto& i) { i.episodeNo = "S1:E2/3"; }), "S1 -E23 - Pilot.xml"},
        {"editor with the default caption",
         with([](auto& i) { i.editorShown = true; i.caption = "Marvane v1.5.5"; }), "Untitled.txt"},
        {"editor keeps the caption's prefix once",
         with([](auto& i) { i.editorShown = true; i.caption = "03 - Pilot.xml"; i.episodeNo = "3"; }),
         "03 - Pilot.xml"},
        {"title with a full stop", with([](auto& i) { i.title = "Dr. No"; }), "Dr. No.xml"},
        {"editor caption of a title", with([](auto& i) { i.editorShown = true; i.caption = "Dr. No"; }),
         "Dr. No.xml"},
        {"editor caption of a text file", with([](auto& i) { i.editorShown = true; i.caption = "notes.TXT"; }),
         "notes.TXT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedFileName(c.input), QString::fromUtf8(c.proposed)) << c.name;
}

TEST(SaveXml, SavesTheActiveListWithALineEndAndClearsItsFlag)
{
    TestEnvironment env;
    OpenedForm1 form;
    FillCast(*form);
    // The episode number reaches the proposed name through the sheet: "3" becomes the prefix "03 -
    // " in the dialog and later in the caption.
    form->SheetCast->Model().SetValue(Sheets::EpisodeNoCell, QStringLiteral("3"));
    const QString path = env.programFile("saved.xml");
    // The answer is queued before the click, because the click runs the whole save including its
    // dialog.
    env.prompts.answerSave(path);
    form->menu_savexml->click();

    const std::vector<const AskedPrompt*> dialogs = Asked(env.prompts, AskedPrompt::SaveFile);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->fileRequest.fileName, "03 - Pilot.xml");
    EXPECT_EQ(dialogs[0]->fileRequest.defaultExt, "xml");
    EXPECT_EQ(dialogs[0]->fileRequest.filterIndex, 2);
    EXPECT_EQ(dialogs[0]->fileRequest.title, "");
    // Saving from the menu adds one line end after the exported text. The silent SaveDataFile
    // further down writes the buffer without it.
    EXPECT_EQ(FileBytes(path), form->shared.XmlBuffer.toLatin1() + "\r\n");
    EXPECT_TRUE(form->shared.XmlBuffer.startsWith(QStringLiteral("<CastInformation>")));
    EXPECT_FALSE(form->shared.CastChanged);
    // The caption takes the proposed name, not the name "saved.xml" that was chosen in the dialog.
    EXPECT_EQ(form->windowTitle(), "03 - Pilot.xml");
}

TEST(SaveXml, TheEditorTextIsSavedInTheCodePageAndNoFlagChanges)
{
    TestEnvironment env;
    OpenedForm1 form;
    FillCast(*form);
    form->EditorMode();
    // The two characters tell the encodings apart: é is E9 in both Latin-1 and Windows-1252, but
    // the euro sign exists only in the latter, as byte 80. UTF-8 would give several bytes for
    // each.
    form->text_editor->setText(QString::fromUtf8("Café\r\n5 €"));
    const QString path = env.programFile("editor.txt");
    env.prompts.answerSave(path);
    form->menu_savexml->click();
    // The caption is still the default one here, so the editor proposes the untitled name with
    // ".txt" although the cast list has a title.
    EXPECT_EQ(Asked(env.prompts, AskedPrompt::SaveFile)[0]->fileRequest.fileName, "Untitled.txt");
    EXPECT_EQ(FileBytes(path), QByteArray("Caf\xE9\r\n5 \x80\r\n"));
    EXPECT_TRUE(form->shared.CastChanged);
    EXPECT_TRUE(form->shared.XmlBuffer.isEmpty()) << "nothing was exported";
}

TEST(SaveXml, TheSavedFileEndsInXmlUnlessXmlOrTxtWasTyped)
{
    struct Case {
        const char* typed;
        const char* saved;
    };
    const std::vector<Case> cases = {
        {"Dr. No", "Dr. No.xml"},
        {"Dr. No.XML", "Dr. No.XML"},
        {"notes.txt", "notes.txt"},
        {"list.bak", "list.bak.xml"},
    };
    // Each name gets its own environment and form, so the folder listing below shows what this one
    // save produced.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TestEnvironment env;
        OpenedForm1 form;
        FillCast(*form, QStringLiteral("Dr. No"));
        env.prompts.answerSave(env.programFile(c.typed));
        form->menu_savexml->click();
        EXPECT_EQ(Asked(env.prompts, AskedPrompt::SaveFile)[0]->fileRequest.fileName, "Dr. No.xml");
        // Comparing the whole listing proves two things at once: the file has the completed name,
        // and nothing was left behind under the typed name.
        EXPECT_EQ(QDir(env.programFolder.path()).entryList(QDir::Files), QStringList{c.saved});
        EXPECT_FALSE(form->shared.CastChanged);
    }

    // The dialog asked about "Dr. No", not about the file the save would replace.
    TestEnvironment env;
    OpenedForm1 form;
    FillCast(*form, QStringLiteral("Dr. No"));
    const QString existing = env.programFile("Dr. No.xml");
    WriteBytes(existing, "old list");
    // Two answers in the order they are needed: the dialog returns "Dr. No", then the program
    // finds that the completed name "Dr. No.xml" is taken and asks about it. No must leave the
    // file, its bytes and the changed flag as they were.
    env.prompts.answerSave(env.programFile("Dr. No")).answerMessage(Prompts::vbNo);
    EXPECT_FALSE(form->SaveDataFile(QStringLiteral("Dr. No.xml"), true));
    EXPECT_EQ(FileBytes(existing), "old list");
    EXPECT_TRUE(form->shared.CastChanged);
    ASSERT_EQ(ShownMessages(env.prompts).size(), 1u);
    // The program's own question, in the interface language.
    EXPECT_EQ(ShownMessages(env.prompts)[0].text, "File Dr. No.xml already exists! Overwrite?");

    // The same choice again, now with Yes. The refused save kept the list and its flag, so nothing
    // has to be filled in anew.
    env.prompts.answerSave(env.programFile("Dr. No")).answerMessage(Prompts::vbYes);
    EXPECT_TRUE(form->SaveDataFile(QStringLiteral("Dr. No.xml"), true));
    EXPECT_TRUE(FileBytes(existing).startsWith("<CastInformation>"));
}

TEST(SaveDataFile, TheSilentFormWritesTheExactText)
{
    TestEnvironment env;
    OpenedForm1 form;
    FillCast(*form);
    const QString path = env.programFile("autosave_cast.xml");
    // With false as second argument the path is used as given and no answer needs to be queued.
    // The result is false even though the file is written, so a caller cannot read it as a failure
    // in this form.
    EXPECT_FALSE(form->SaveDataFile(path, false));
    EXPECT_EQ(FileBytes(path), form->shared.XmlBuffer.toLatin1());
    EXPECT_TRUE(form->shared.XmlBuffer.endsWith(QStringLiteral("</CastInformation>")));
}

TEST(SaveDataFile, ACancelledDialogKeepsTheFlagThoughTheExportClearedIt)
{
    // A dialog can end without a file in two ways, by no value at all or by an empty name, and
    // both must count as a cancel.
    for (bool emptyName : {false, true}) {
        SCOPED_TRACE(emptyName ? "empty name" : "cancel");
        TestEnvironment env;
        OpenedForm1 form;
        // The precondition that gives the test its meaning: with this option off, the export would
        // not touch the flag, and finding it still set would prove nothing.
        ASSERT_TRUE(form->menu_exportresetsflag->isChecked());
        FillCast(*form);
        // Remembered before the call, since a cancelled dialog must not move the start folder of
        // the next one.
        const QString loadDir = form->shared.InitLoadDir, saveDir = form->shared.InitSaveDir;
        if (emptyName)
            env.prompts.answerSave(QString());
        else
            env.prompts.answerSave(std::nullopt);
        EXPECT_FALSE(form->SaveDataFile(QStringLiteral("Pilot.xml"), true));
        EXPECT_TRUE(form->shared.CastChanged);
        EXPECT_EQ(form->shared.InitLoadDir, loadDir);
        EXPECT_EQ(form->shared.InitSaveDir, saveDir);
    }
}

TEST(SaveDataFile, AFailedWriteIsReportedAndKeepsFlagFoldersAndTheOldFile)
{
    TestEnvironment env;
    OpenedForm1 form;
    FillCast(*form);
    const QString loadDir = form->shared.InitLoadDir;

    // A folder that does not exist.
    const QString missing = env.programFile("no such folder/Pilot.xml");
    // The folder is never created, so the dialog succeeds and the failure comes only when the file
    // is opened for writing.
    env.prompts.answerSave(missing);
    // Answers the error box that reports the failed write.
    env.prompts.answerMessage(Prompts::vbOK);
    EXPECT_FALSE(form->SaveDataFile(QStringLiteral("Pilot.xml"), true));
    const std::vector<ShownMessage> shown = ShownMessages(env.prompts);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Could not save file: \r\n" + missing);
    EXPECT_FALSE(shown[0].title.isEmpty()) << "the system's description of the failure";
    EXPECT_TRUE(form->shared.CastChanged);
    EXPECT_EQ(form->shared.InitLoadDir, loadDir);
    EXPECT_FALSE(QFile::exists(missing));

    // A write that fails part way (the file size limit stops it): the old file stays whole.
    const QString existing = env.programFile("old.xml");
    WriteBytes(existing, "old content");
    // The current limits are read first, because they have to be put back after the save.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write returns an error instead and the program's own error handling is
    // reached.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 64 bytes is less than the exported list needs but more than the 11 bytes of the old content.
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    env.prompts.answerSave(existing);
    env.prompts.answerMessage(Prompts::vbOK);
    // The result is kept and checked only after the limit and the handler are restored. Both apply
    // to the whole process, so a failed check in between could hit the limit with its own output.
    const bool saved64 = form->SaveDataFile(QStringLiteral("Pilot.xml"), true);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved64);
    EXPECT_EQ(FileBytes(existing), QByteArray("old content"));
    EXPECT_TRUE(form->shared.CastChanged);
    // The log was not cleared in between: one message from the missing folder and one from this
    // write.
    EXPECT_EQ(ShownMessages(env.prompts).size(), 2u);
}

TEST(SaveDataFile, FoldersFollowTheTwoPathOptions)
{
    struct Case {
        bool twoPaths;
        bool twoSavePaths;
        bool cast;
        const char* startsIn;  // "load", "save", "save2"
        const char* loadAfter;
        const char* saveAfter;
        const char* save2After;
    };
    // Read a row as options, list, start folder, then the three folders afterwards. With both
    // options on, a crew save starts in "save2" and moves only that folder to "new", while a cast
    // save moves only "save". With the first option off, the dialog starts in the load folder and
    // the load folder moves too.
    const std::vector<Case> cases = {
        {false, false, true, "load", "new", "new", "save2"},
        {false, false, false, "load", "new", "new", "save2"},
        {true, false, true, "save", "load", "new", "save2"},
        {true, false, false, "save2", "load", "new", "save2"},
        {true, true, true, "save", "load", "new", "save2"},
        {true, true, false, "save2", "load", "save", "new"},
        // The second option is only disabled while the first is off: the load folder still follows the save.
        {false, true, false, "load", "new", "save", "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.twoPaths) + std::to_string(c.twoSavePaths) + (c.cast ? " cast" : " crew"));
        TestEnvironment env;
        OpenedForm1 form;
        // Maps the short names in the table to full paths, so the rows stay readable although the
        // program folder differs from run to run.
        QMap<QString, QString> folders;
        for (const char* name : {"load", "save", "save2", "new"}) {
            QDir(env.programFolder.path()).mkpath(QString::fromLatin1(name));
            folders[QString::fromLatin1(name)] = env.programFile(QString::fromLatin1(name));
        }
        // Three different start values make any mix-up visible, and the file is saved into a
        // fourth folder, so a field that ends as "new" was changed by this save.
        form->shared.InitLoadDir = folders["load"];
        form->shared.InitSaveDir = folders["save"];
        form->shared.InitSaveDir2 = folders["save2"];
        form->menu_twopaths->setChecked(c.twoPaths);
        form->menu_twosavepaths->setChecked(c.twoSavePaths);
        if (c.cast) {
            FillCast(*form);
            form->Change2Cast();
        } else {
            FillCrew(*form);
            form->Change2Crew();
        }
        env.prompts.answerSave(folders["new"] + "/list.xml");
        EXPECT_TRUE(form->SaveDataFile(QStringLiteral("list.xml"), true));
        EXPECT_EQ(Asked(env.prompts, AskedPrompt::SaveFile)[0]->fileRequest.initDir, folders[c.startsIn]);
        EXPECT_EQ(form->shared.InitLoadDir, folders[c.loadAfter]);
        EXPECT_EQ(form->shared.InitSaveDir, folders[c.saveAfter]);
        EXPECT_EQ(form->shared.InitSaveDir2, folders[c.save2After]);
    }

    // A load folder still at the program folder follows the first save, also with separate paths.
    TestEnvironment env;
    OpenedForm1 form;
    QDir(env.programFolder.path()).mkpath(QStringLiteral("new"));
    // A load folder equal to the program folder counts as not chosen yet. In the table above it
    // was "load", which stayed put when separate paths were on; here the same option lets it move.
    form->shared.InitLoadDir = env.programFolder.path();
    form->menu_twopaths->setChecked(true);
    FillCast(*form);
    env.prompts.answerSave(env.programFile("new/list.xml"));
    EXPECT_TRUE(form->SaveDataFile(QStringLiteral("list.xml"), true));
    EXPECT_EQ(form->shared.InitLoadDir, env.programFile("new"));
}

TEST(SaveXml, SaveBothAsksOnceForEachListAndEndsOnTheCrew)
{
    TestEnvironment env;
    OpenedForm1 form;
    FillCast(*form);
    FillCrew(*form);
    // FillCrew left the crew active. Going back to the cast makes sure that the crew view found at
    // the end comes from the save itself.
    form->Change2Cast();
    form->menu_saveboth->setChecked(true);
    // Both lists have the title "Pilot", so only the suffix keeps the two proposed names apart.
    form->m_AppendtoFilename->setChecked(true);
    env.prompts.answerSave(env.programFile("Pilot_Cast.xml"));
    // The second answer belongs to the crew dialog. Cancelling just that one shows that each list
    // keeps its own outcome: the cast flag is cleared, the crew flag stays.
    env.prompts.answerSave(std::nullopt);
    form->menu_savexml->click();
    const std::vector<const AskedPrompt*> dialogs = Asked(env.prompts, AskedPrompt::SaveFile);
    ASSERT_EQ(dialogs.size(), 2u) << "the crew dialog comes whatever the cast one gave";
    EXPECT_EQ(dialogs[0]->fileRequest.title, "Cast");
    EXPECT_EQ(dialogs[0]->fileRequest.fileName, "Pilot_Cast.xml");
    EXPECT_EQ(dialogs[1]->fileRequest.title, "Crew");
    EXPECT_EQ(dialogs[1]->fileRequest.fileName, "Pilot_Crew.xml");
    EXPECT_FALSE(form->shared.CastViewActive);
    EXPECT_TRUE(form->ob_crew->isChecked());
    EXPECT_FALSE(form->shared.CastChanged);
    EXPECT_TRUE(form->shared.CrewChanged);
    EXPECT_TRUE(FileBytes(env.programFile("Pilot_Cast.xml")).startsWith("<CastInformation>"));
}

TEST(LoadXml, ImportsInTheGridViewAndShowsTheTextInTheEditorView)
{
    TestEnvironment env;
    OpenedForm1 form;
    const QString path = env.programFile("sub/heat.xml");
    QDir(env.programFolder.path()).mkpath(QStringLiteral("sub"));
    WriteBytes(path, CastAttributeText().toLatin1());
    form->menu_twopaths->setChecked(true);
    // A value other than the program folder, to show that a load carries along only the save
    // folder that was never chosen and leaves this one alone.
    form->shared.InitSaveDir2 = QStringLiteral("/elsewhere");

    env.prompts.answerOpen(path);
    form->menu_loadxml->click();
    const std::vector<const AskedPrompt*> dialogs = Asked(env.prompts, AskedPrompt::OpenFile);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->fileRequest.fileName, "*.xml");
    EXPECT_EQ(dialogs[0]->fileRequest.initDir, env.programFolder.path());
    EXPECT_EQ(form->SheetCast->Model().Value(4, 4), "Vincent Hanna");
    EXPECT_EQ(form->windowTitle(), "heat.xml");
    EXPECT_EQ(form->shared.InitLoadDir, env.programFile("sub"));
    EXPECT_EQ(form->shared.InitSaveDir, env.programFile("sub")) << "it was still the program folder";
    EXPECT_EQ(form->shared.InitSaveDir2, "/elsewhere");

    // In the editor view the file is only shown.
    form->SheetCast->Model().SetValue(4, 4, QStringLiteral("changed"));
    // The cell was altered just before, so an import would bring "Vincent Hanna" back; "changed"
    // surviving proves that the file went to the editor only.
    form->EditorMode();
    env.prompts.answerOpen(path);
    form->menu_loadxml->click();
    EXPECT_EQ(form->text_editor->text(), CastAttributeText());
    EXPECT_EQ(form->SheetCast->Model().Value(4, 4), "changed");

    // A cancelled dialog changes nothing; a text that is no list leaves the caption alone.
    env.prompts.answerOpen(std::nullopt);
    form->menu_loadxml->click();
    // Leaves the editor view, so that the next load tries to import the text instead of just
    // showing it.
    form->ProfilerMode();
    // A known caption, which a successful load would replace with the file name.
    form->setWindowTitle(QStringLiteral("before"));
    const QString notes = env.programFile("notes.txt");
    WriteBytes(notes, "just notes");
    env.prompts.answerOpen(notes);
    // The text cannot be imported as a list, which brings up a message; this answers it.
    env.prompts.answerMessage(Prompts::vbCancel);
    form->menu_loadxml->click();
    EXPECT_EQ(form->windowTitle(), "before");
}

TEST(AskSaveChanges, AsksForEachChangedListAndGoesOnOnlyWhenNothingIsLost)
{
    struct Case {
        const char* name;
        bool castChanged;
        bool crewChanged;
        std::vector<int> answers;            // message answers, in order
        std::vector<bool> saves;             // per save dialog: a file chosen or cancelled
        bool result;
        std::vector<QString> questionTitles;
        bool castAfter;
        bool crewAfter;
    };
    // No goes on without saving and leaves the flag set, as in the third row, where the cast stays
    // changed and the result is still true. Cancel at a question or in a save dialog stops at
    // once: in the second row the crew is never asked about.
    const std::vector<Case> cases = {
        {"no flag set", false, false, {}, {}, true, {}, false, false},
        {"cast yes, dialog cancelled", true, true, {Prompts::vbYes}, {false}, false, {"Cast has changed"}, true, true},
        {"cast no, crew yes and saved", true, true, {Prompts::vbNo, Prompts::vbYes}, {true}, true,
         {"Cast has changed", "Crew has changed"}, true, false},
        {"cancel at the crew question", true, true, {Prompts::vbNo, Prompts::vbCancel}, {}, false,
         {"Cast has changed", "Crew has changed"}, true, true},
        {"only the crew changed, no", false, true, {Prompts::vbNo}, {}, true, {"Crew has changed"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnvironment env;
        OpenedForm1 form;
        FillCast(*form);
        FillCrew(*form);
        // Set after both fills, since each of them raises its own flag.
        form->shared.CastChanged = c.castChanged;
        form->shared.CrewChanged = c.crewChanged;
        size_t save = 0;
        // Answers are queued in the order they will be used up: each Yes is followed at once by
        // the reply to its save dialog. The index into saves advances only on a Yes, so that list
        // needs one entry per Yes.
        for (int answer : c.answers) {
            env.prompts.answerMessage(answer);
            if (answer == Prompts::vbYes) {
                if (c.saves[save++])
                    env.prompts.answerSave(env.programFile("saved.xml"));
                else
                    env.prompts.answerSave(std::nullopt);
            }
        }
        EXPECT_EQ(functions::AskSaveChanges(*form, true, true), c.result);
        std::vector<QString> titles;
        for (const ShownMessage& m : ShownMessages(env.prompts))
            titles.push_back(m.title);
        // Compares order as well as number: the cast question comes before the crew one, and an
        // unchanged list gets none.
        EXPECT_EQ(titles, c.questionTitles);
        EXPECT_EQ(form->shared.CastChanged, c.castAfter);
        EXPECT_EQ(form->shared.CrewChanged, c.crewAfter);
        for (const AskedPrompt* dialog : Asked(env.prompts, AskedPrompt::SaveFile))
            EXPECT_EQ(dialog->fileRequest.fileName, "Pilot.xml") << "the cleaned title with its extension";
    }

    // A cancelled save keeps the flag, so the next check asks again.
    TestEnvironment env;
    OpenedForm1 form;
    FillCast(*form);
    env.prompts.answerMessage(Prompts::vbYes).answerSave(std::nullopt);
    EXPECT_FALSE(functions::AskSaveChanges(*form, true, false));
    // The form is not filled again, so a second question can come only from the flag that the
    // cancelled save kept.
    env.prompts.answerMessage(Prompts::vbNo);
    EXPECT_TRUE(functions::AskSaveChanges(*form, true, false));
    EXPECT_EQ(ShownMessages(env.prompts).size(), 2u);

    // So does a save that cannot write its file.
    env.prompts.clearLog();
    // Three prompts in a row: the question, the save dialog with a folder that does not exist, and
    // the error box.
    env.prompts.answerMessage(Prompts::vbYes).answerSave(env.programFile("missing/Pilot.xml")).answerMessage(Prompts::vbOK);
    EXPECT_FALSE(functions::AskSaveChanges(*form, true, false));
    ASSERT_EQ(ShownMessages(env.prompts).size(), 2u);
    EXPECT_TRUE(ShownMessages(env.prompts)[1].text.startsWith(QStringLiteral("Could not save file:")));
    EXPECT_TRUE(form->shared.CastChanged);

    // A title with a full stop: the dialog would take "No" for an extension and add none.
    env.prompts.clearLog();
    form->SheetCast->Model().SetValue(Sheets::TitleCell, QStringLiteral("Dr. No"));
    // The flag is still set after the failed write, so the question comes up again without another
    // change to it.
    env.prompts.answerMessage(Prompts::vbYes).answerSave(std::nullopt);
    EXPECT_FALSE(functions::AskSaveChanges(*form, true, false));
    EXPECT_EQ(Asked(env.prompts, AskedPrompt::SaveFile).at(0)->fileRequest.fileName, "Dr. No.xml");
}

TEST(AskSaveChanges, YesInTheEditorViewSavesTheGridListAndShowsTheGrid)
{
    TestEnvironment env;
    OpenedForm1 form;
    FillCast(*form);
    form->EditorMode();
    // A text that differs from the list, so the start of the saved file shows which of the two was
    // written.
    form->text_editor->setText(QStringLiteral("editor text"));
    const QString path = env.programFile("Pilot.xml");
    env.prompts.answerMessage(Prompts::vbYes).answerSave(path);
    EXPECT_TRUE(functions::AskSaveChanges(*form, true, false));
    EXPECT_TRUE(FileBytes(path).startsWith("<CastInformation>"));
    // The view is judged by its widgets: the editor is hidden, the export menu is back and the
    // editor's own menu entry is gone, so the save ended in the grid view.
    EXPECT_TRUE(form->text_editor->isHidden());
    EXPECT_TRUE(form->menu_export->isVisible());
    EXPECT_FALSE(form->menu_markall->isVisible());
    EXPECT_FALSE(form->shared.CastChanged);
}
