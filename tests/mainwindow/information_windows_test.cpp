// The "?" menu's windows: About with its credits and hidden switch, Help, Change Notes.
#include "mainwindow/form1_fixture.h"
#include "common/test_files.h"
#include "mainwindow/change_notes.h"
#include "mainwindow/frm_about.h"
#include "mainwindow/frm_changenotes.h"
#include "mainwindow/frm_help.h"
#include "mainwindow/frm_thanks.h"
#include "mainwindow/hyperlink.h"

#include "languages/language.h"
#include "platform/codepage.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"
#include "platform/twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

WindowRegistry& Windows() { return WindowRegistry::Instance(); }

// Accepts null, so the result of ifLoaded can go straight in, and the flush still runs. Closing
// may only post the deletion of a window. No event loop runs between the statements of a test, so
// the posted deletions are carried out here.
void CloseAndFlush(QWidget* window)
{
    if (window)
        window->close();
    // A null receiver stands for all objects of this thread, so windows other than the one just
    // closed are deleted too if their deletion is pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Opening the main window alone must load both windows without showing them. The test only reads
// what that start-up has left in the registry and never opens About from the menu.
TEST(AboutWindow, StartUpLoadsItHiddenWithItsLabelsLinksAndTheCreditsWindow)
{
    TestEnvironment env;
    OpenedForm1 form;
    frmAbout* about = Windows().ifLoaded<frmAbout>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isHidden());
    EXPECT_EQ(about->parentWidget(), &*form);
    EXPECT_EQ(env.windowOrder.isTopmost(about), true);
    EXPECT_EQ(about->lblVersion->text(), "Version 1.5.5");
    EXPECT_EQ(about->lblTitle->text(), "Marvane");
    EXPECT_EQ(about->windowTitle(), "About Marvane");
    EXPECT_EQ(about->hyper_homepage->text(), "www.marvane.org");
    EXPECT_EQ(about->hyper_homepage->Tag, "www.marvane.org");
    EXPECT_EQ(about->hyper_mail->text(), "marvane@marvane.org");
    EXPECT_EQ(about->hyper_mail->Tag, "mailto:marvane@marvane.org?subject=Marvane");

    frm_thanks* thanks = Windows().ifLoaded<frm_thanks>();
    ASSERT_NE(thanks, nullptr) << "the About texts load the credits window";
    EXPECT_TRUE(thanks->isHidden());
    // Without a parent, Qt's ownership does not delete the credits window together with the main
    // window; CreditsWindowGoesWithTheMainWindow checks that it still goes.
    EXPECT_EQ(thanks->parentWidget(), nullptr);
    EXPECT_EQ(thanks->windowTitle(), "Special Thanks to");
    const QStringList names = thanks->text_thanks->text().split("\r\n");
    // 19 names, each followed by CR LF, split into 20 parts, the last of them empty.
    EXPECT_EQ(names.size(), 20);
    EXPECT_EQ(names.last(), "") << "every name ends with CR LF";

    // Each link hands exactly its target to the shell.
    QTest::mouseClick(about->hyper_homepage, Qt::LeftButton);
    QTest::mouseClick(about->hyper_mail, Qt::LeftButton);
    ASSERT_EQ(env.shell.calls().size(), 2u);
    EXPECT_EQ(env.shell.calls()[0].target, "http://www.marvane.org");
    EXPECT_EQ(env.shell.calls()[1].target, "mailto:marvane@marvane.org?subject=Marvane");
}

TEST(AboutWindow, StandsCentredOnTheMainWindowAtOneThirdOfItsHeight)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Both are placed when they load, so neither may be loaded yet.
    CloseAndFlush(Windows().ifLoaded<frmAbout>());
    CloseAndFlush(Windows().ifLoaded<frm_thanks>());
    form->show();
    WindowTwips* main = WindowTwips::Of(&*form);
    ASSERT_NE(main, nullptr);
    // Size and position must be set before the menu opens About, because the windows take their
    // place from the main window while they load. Moving it afterwards would leave them where they
    // were.
    main->SetSizeTwips(11580, 9780);
    main->MoveTwips(2000, 500);
    form->menu_about_Click();
    Windows().ifLoaded<frmAbout>()->cb_thanks_Click();
    // The casts give both list elements the same pointer type, without which the braced list could
    // not be looped over.
    for (QWidget* window : {static_cast<QWidget*>(Windows().ifLoaded<frmAbout>()),
                            static_cast<QWidget*>(Windows().ifLoaded<frm_thanks>())}) {
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->objectName().toStdString());
        const QRect own = window->frameGeometry();
        const QRect mainFrame = form->frameGeometry();
        // Centres are compared rather than corners, so the windows' own sizes do not matter. The
        // tolerance of one pixel takes up the rounding, as an odd width such as 301 puts the
        // centre on a half pixel.
        EXPECT_NEAR(own.x() + own.width() / 2.0, mainFrame.x() + mainFrame.width() / 2.0, 1.0);
        // The centre lies one third down the main window's frame, not halfway: with a frame 600
        // pixels high at y = 30 it is expected at 30 + 200 = 230.
        EXPECT_NEAR(own.y() + own.height() / 2.0, mainFrame.y() + mainFrame.height() / 3.0, 1.0);
    }
    EXPECT_FALSE(Windows().ifLoaded<frmAbout>()->isHidden());
}

TEST(AboutWindow, CtrlOnTheIconShowsTheHiddenFeatures)
{
    // Each key gets its own environment and form, so a key cannot pass or fail on what an earlier
    // one switched on. Shift and Alt are there to show that not just any modifier will do.
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_A, Qt::Key_Alt, Qt::Key_Control}) {
        TestEnvironment env;
        OpenedForm1 form;
        form->menu_about_Click();
        frmAbout* about = Windows().ifLoaded<frmAbout>();
        // In use, keys go to the widget that has the focus, so the icon must be able to take it by
        // click or Tab. The test sends the key straight to the icon and would not notice if it
        // could not.
        EXPECT_EQ(about->picIcon->focusPolicy(), Qt::StrongFocus);
        QTest::keyPress(about->picIcon, key);
        const bool shown = key == Qt::Key_Control;
        // The shared flag and the three menu items must change together; for the other keys all
        // four must stay off.
        EXPECT_EQ(form->shared.HiddenFeaturesEnabled, shown) << key;
        EXPECT_EQ(form->menu_crypt->isVisible(), shown);
        EXPECT_EQ(form->menu_setprofilerversion->isVisible(), shown);
        EXPECT_EQ(form->menu_findreplace->isVisible(), shown);
    }
}

// About reads its texts when it loads, not when it is shown. Choosing German after start-up
// therefore leaves the loaded window English, and only closing it and loading a new one brings the
// German texts.
TEST(AboutWindow, KeepsItsTextsWhileLoadedAndTakesTheNewLanguageWhenOpenedAgain)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->menu_german_Click();
    form->menu_about_Click();
    frmAbout* about = Windows().ifLoaded<frmAbout>();
    EXPECT_EQ(about->windowTitle(), "About Marvane") << "loaded at start-up, in its language";

    QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    // The deletion has to be finished before About is opened again, so that the menu loads a new
    // window instead of meeting the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows().ifLoaded<frmAbout>(), nullptr);
    frm_thanks* thanks = Windows().ifLoaded<frm_thanks>();
    ASSERT_NE(thanks, nullptr) << "the credits window stays loaded without the About box";

    form->menu_about_Click();
    about = Windows().ifLoaded<frmAbout>();
    EXPECT_EQ(about->windowTitle(), QString::fromUtf8("Über Marvane"));
    EXPECT_EQ(about->lblDisclaimer->text(), "Kontakt:");
    // The same pointer as before shows that the credits window was reused, so its German title
    // below was set on the existing window and does not come from a new load.
    EXPECT_EQ(Windows().ifLoaded<frm_thanks>(), thanks);
    EXPECT_EQ(thanks->windowTitle(), "Besonderen Dank an") << "each opening of About sets it again";

    QTest::mouseClick(about->cb_thanks, Qt::LeftButton);
    EXPECT_FALSE(thanks->isHidden());
    EXPECT_EQ(env.windowOrder.isTopmost(thanks), true);
}

TEST(AboutWindow, EveryCreditsNameCanBeReadButNotEditedOrSelected)
{
    // Indexed by the language constants, so the entries must stand in the order of their numbers,
    // starting with English at 0. A language added to the constants needs its entry at the same
    // place here.
    void (Form1::*languageItems[])() = {&Form1::menu_english_Click, &Form1::menu_german_Click,
                                        &Form1::menu_dutch_Click, &Form1::menu_portuguese_Click,
                                        &Form1::menu_brazilPortuguese_Click};
    for (int language = Languages::LangEnglish; language <= Languages::LangBrazilPortuguese; ++language) {
        SCOPED_TRACE(language);
        TestEnvironment env;
        OpenedForm1 form;
        ((*form).*languageItems[language])();
        form->show();
        form->menu_about_Click();
        QTest::mouseClick(Windows().ifLoaded<frmAbout>()->cb_thanks, Qt::LeftButton);
        frm_thanks* thanks = Windows().ifLoaded<frm_thanks>();
        ASSERT_NE(thanks, nullptr);
        // Viewport size, scroll bar ranges and cursor rectangles are only reliable once the window
        // has been laid out and exposed, so the measuring below must wait for this.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(thanks));
        TextEditorBox* box = thanks->text_thanks;
        QWidget* view = box->viewport();
        // Skipping empty parts drops the one after the last CR LF, which leaves 19 names where a
        // plain split gives 20.
        const QStringList names = frm_thanks::Names().split("\r\n", Qt::SkipEmptyParts);
        ASSERT_EQ(names.size(), 19);

        // No room goes to a sideways scroll bar: every name fits the width.
        EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
        // The document keeps this margin on both sides of the text, hence twice in the check: with
        // a margin of 4, a name 150 pixels wide needs a viewport of at least 158.
        const qreal margin = box->document()->documentMargin();
        for (const QString& name : names)
            EXPECT_LE(box->fontMetrics().horizontalAdvance(name) + 2 * margin, view->width()) << name.toStdString();

        // The whole list fits, or the wheel takes it to its end and the last name stands wholly in view.
        const bool fits = box->verticalScrollBar()->maximum() == 0;
        EXPECT_TRUE(fits || box->verticalScrollBar()->isEnabled());
        // Four notches for each name, 76 in all, are meant to be more than the list needs; once
        // the bar is at its maximum, further turns leave it there.
        for (int turn = 0; turn < 4 * names.size(); ++turn) {
            // An angle of -120 is one notch downwards. The event goes to the viewport, since that
            // is the widget under the mouse in a scrolling text box.
            QWheelEvent wheel(QPointF(view->rect().center()), QPointF(view->mapToGlobal(view->rect().center())),
                              QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view, &wheel);
        }
        // This holds in both cases: when the list fits, value and maximum are both 0.
        EXPECT_EQ(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
        // Blocks count from 0, so the 19th name is block 18. The document's last block would be
        // wrong here, as it is the empty one behind the final CR LF.
        QTextCursor lastName(box->document()->findBlockByNumber(int(names.size()) - 1));
        ASSERT_EQ(lastName.block().text(), names.last());
        // The rectangle is in viewport coordinates. The top is taken at the start of the name and
        // the bottom at its end, so the whole name must lie between 0 and the viewport's height.
        EXPECT_GE(box->cursorRect(lastName).top(), 0);
        lastName.movePosition(QTextCursor::EndOfBlock);
        EXPECT_LE(box->cursorRect(lastName).bottom(), view->height());

        // Yet it looks and acts disabled: greyed, and keys, clicks and drags change and select nothing.
        EXPECT_EQ(box->palette().color(QPalette::Text),
                  QApplication::palette(box).color(QPalette::Disabled, QPalette::Text));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
        // The keys are sent straight to the box although it has no focus, so the box itself must
        // ignore them.
        QTest::keyClicks(box, "x");
        QTest::keyClick(box, Qt::Key_Delete);
        // A drag from one corner to the other would select nearly all visible names in an ordinary
        // text box, and the double click after it would select a word.
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(view, QPoint(view->width() - 5, view->height() - 5));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(view->width() - 5, view->height() - 5));
        QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_FALSE(box->hasFocus());
        EXPECT_EQ(box->selLength(), 0);
        EXPECT_EQ(box->text(), frm_thanks::Names());
    }
}

// Credits and Help both have no parent, so closing the main window has to take them along
// explicitly. The guarded pointers are declared outside the block because they must outlive the
// form, and they turn null when the windows are really deleted.
TEST(AboutWindow, CreditsWindowGoesWithTheMainWindow)
{
    QPointer<frm_thanks> thanks;
    QPointer<frm_help> help;
    {
        TestEnvironment env;
        OpenedForm1 form;
        form->menu_help_Click();
        thanks = Windows().ifLoaded<frm_thanks>();
        help = Windows().ifLoaded<frm_help>();
        ASSERT_TRUE(thanks && help);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(thanks.isNull());
    EXPECT_TRUE(help.isNull());
    EXPECT_EQ(Windows().ifLoaded<frm_thanks>(), nullptr);
    EXPECT_EQ(Windows().ifLoaded<frm_help>(), nullptr);
}

TEST(HelpWindow, ShowsTheFileOfEachLanguageUnderItsCaption)
{
    // Both Portuguese languages share one help file and one caption. English and Dutch share only
    // the caption, so the file's content has to tell them apart.
    struct Case {
        int language;
        const char* file;
        const char* caption;
    } cases[] = {
        {Languages::LangEnglish, "help_eng.txt", "Help"},
        {Languages::LangGerman, "help_deu.txt", "Hilfe"},
        {Languages::LangDutch, "help_dut.txt", "Help"},
        {Languages::LangPortuguese, "help_por.txt", "Ajuda"},
        {Languages::LangBrazilPortuguese, "help_por.txt", "Ajuda"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TestEnvironment env;
        // All four files exist in every round and each begins with its own name, so the text shown
        // proves which one was read. The bytes C4 and FC are "Ä" and "ü" in Windows-1252; read as
        // UTF-8 they would be invalid and the comparison below would fail.
        for (const char* file : {"help_eng.txt", "help_deu.txt", "help_dut.txt", "help_por.txt"})
            WriteBytes(env.programFile(QStringLiteral("help/") + file), QByteArray(file) + " \xC4\xFC\r\nline 2\r\n");
        OpenedForm1 form;
        void (Form1::*languageItems[])() = {&Form1::menu_english_Click, &Form1::menu_german_Click,
                                            &Form1::menu_dutch_Click, &Form1::menu_portuguese_Click,
                                            &Form1::menu_brazilPortuguese_Click};
        ((*form).*languageItems[c.language])();
        form->menu_help_Click();
        frm_help* help = Windows().ifLoaded<frm_help>();
        ASSERT_NE(help, nullptr);
        EXPECT_FALSE(help->isHidden());
        EXPECT_EQ(help->parentWidget(), nullptr);
        EXPECT_EQ(help->windowTitle(), c.caption);
        EXPECT_EQ(help->text_help->text(), QString::fromLatin1(c.file) + QString::fromUtf8(" Äü\r\nline 2\r\n"));
        EXPECT_TRUE(help->text_help->isReadOnly());
        EXPECT_EQ(env.windowOrder.isTopmost(help), true);
    }
}

TEST(HelpWindow, MissingEmptyOrUnknownShowsHelpFileNotAvailable)
{
    // The first case writes no file at all. An empty file must give the same message as a missing
    // one, not an empty window.
    for (const char* what : {"missing", "empty", "unknown language"}) {
        SCOPED_TRACE(what);
        TestEnvironment env;
        if (QByteArray(what) == "empty")
            WriteBytes(env.programFile("help/help_eng.txt"), "");
        // The English file is present and has text here, so the message also proves that an
        // unknown language does not fall back to English.
        if (QByteArray(what) == "unknown language")
            WriteBytes(env.programFile("help/help_eng.txt"), "English help");
        OpenedForm1 form;
        if (QByteArray(what) == "unknown language")
            Languages::Language = "Klingon";
        form->menu_help_Click();
        EXPECT_EQ(Windows().ifLoaded<frm_help>()->text_help->text(), "Help file not available");
    }
}

TEST(HelpWindow, ShippedFilesAreWindows1252TextsOfEachLanguage)
{
    const QString folder = QStringLiteral(MARVANE_FIXTURES "/../../help/");
    struct Case {
        const char* file;
        const char* word;  // a word of that language's text
    } cases[] = {{"help_eng.txt", "Cast"}, {"help_deu.txt", "Besetzung"}, {"help_dut.txt", "Acteurs"},
                 {"help_por.txt", "Elenco"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QFile file(folder + c.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A lower bound only, to catch a file that is cut short or just a placeholder; the texts
        // can change without touching this test.
        EXPECT_GT(bytes.size(), 2000);
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "no UTF-8 mark";
        const QString text = CodePage::FromAnsi(bytes);
        // Decoding and encoding again must give the very same bytes, so no character of the file
        // may be lost or replaced on the way through the code page.
        EXPECT_EQ(CodePage::ToAnsi(text), bytes);
        // "ä" is the byte pair C3 A4 in UTF-8, which Windows-1252 shows as "Ã¤". Finding both
        // characters in a text is taken as a sign of the wrong encoding.
        EXPECT_FALSE(text.contains(QChar(0xC3)) && text.contains(QChar(0xA4))) << "no UTF-8 read as Windows-1252";
        EXPECT_TRUE(text.contains(QLatin1String(c.word)));
        // The pattern finds an LF whose preceding character is anything but CR.
        EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n"))) << "CR LF line ends";
    }
}

TEST(ChangeNotes, HistoryHasItsVersionsCountsAndFixedItems)
{
    const QString notes = ChangeNotes::GetChangeNotes();
    // A CR LF at the end would add an empty 81st line, which has no tab and would fail the check
    // of the parts below.
    EXPECT_FALSE(notes.endsWith("\r\n"));
    const QStringList lines = notes.split("\r\n");
    ASSERT_EQ(lines.size(), 80);

    // A list of pairs instead of a map, because the order from newest to oldest is compared as
    // well. The counts add up to the 80 lines checked above, so a new history line changes both
    // numbers.
    const std::vector<std::pair<QString, int>> expected = {
        {"1.5.5", 1}, {"1.5.4", 1}, {"1.5.3", 1}, {"1.5.2", 1}, {"1.5.1", 1}, {"1.5.0", 1}, {"1.4.4", 2},
        {"1.4.3", 1}, {"1.4.2", 2}, {"1.4.1", 2}, {"1.4.0", 8}, {"1.3.0", 15}, {"1.2.2", 4}, {"1.2.1", 5},
        {"1.2.0", 10}, {"1.1.9", 1}, {"1.1.8", 1}, {"1.1.7", 3}, {"1.1.6", 1}, {"1.1.5", 2}, {"1.1.4", 2},
        {"1.1.3", 4}, {"1.1.2", 2}, {"1.1.1", 8}, {"1.1.0", 1}};
    std::vector<std::pair<QString, int>> found;
    QHash<QString, QStringList> items;
    for (const QString& line : lines) {
        // A line is a version, a tab and an item; further items of the same version leave the
        // version empty. "1.4.4", tab, "x" followed by tab, "y" is thus counted as 1.4.4 with 2
        // items.
        const QStringList parts = line.split('\t');
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        EXPECT_FALSE(parts[1].trimmed().isEmpty());
        EXPECT_EQ(parts[1], parts[1].trimmed());
        // A new version starts at 0, as the same line's item is counted just below.
        if (!parts[0].isEmpty())
            found.push_back({parts[0], 0});
        // Must come before found.back(), which is undefined on an empty list.
        ASSERT_FALSE(found.empty()) << "the first line names a version";
        ++found.back().second;
        items[found.back().first] << parts[1];
    }
    EXPECT_EQ(found, expected);
    // Ties the history to the program: raising the version without a new entry at the top fails
    // here.
    EXPECT_EQ(found.front().first, ProgramInfo::Version());

    EXPECT_EQ(lines.first(), "1.5.5\tAdded new Profiler 3.5 crew roles");
    EXPECT_EQ(lines.last(), "1.1.0\tOfficial Release");
    EXPECT_EQ(items["1.5.0"].first(), "Profiler 3 mode");
    EXPECT_EQ(items["1.4.0"].first(), "Import/Export with AutoIt");
    EXPECT_EQ(items["1.3.0"].first(), "Batch List for Cast Append");
    EXPECT_EQ(items["1.2.0"].first(), "Layout Configurator for custom Layouts");
    EXPECT_TRUE(items["1.1.6"].first().contains("Portuguese"));
    EXPECT_EQ(items["1.1.2"].filter("Dutch").size(), 1);
}

TEST(ChangeNotes, WindowShowsTheEnglishHistoryInEveryLanguage)
{
    TestEnvironment env;
    OpenedForm1 form;
    // German is chosen first because, in English, a translated caption or text would go unnoticed.
    form->menu_german_Click();
    form->menu_changenotes_Click();
    frm_changenotes* notes = Windows().ifLoaded<frm_changenotes>();
    ASSERT_NE(notes, nullptr);
    EXPECT_FALSE(notes->isHidden());
    EXPECT_EQ(notes->windowTitle(), "Change Notes");
    // Unlike Help, this window belongs to the main window.
    EXPECT_EQ(notes->parentWidget(), &*form);
    EXPECT_EQ(env.windowOrder.isTopmost(notes), true);
    EXPECT_EQ(notes->text_changenotes->text(), ChangeNotes::GetChangeNotes());
    EXPECT_TRUE(notes->text_changenotes->isReadOnly());
    form->menu_changenotes_Click();
    EXPECT_EQ(Windows().ifLoaded<frm_changenotes>(), notes) << "shown again, not loaded again";
}
