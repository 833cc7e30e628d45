#include "platform/clipboard.h"
#include "platform/key_sender.h"
#include "platform/program_info.h"
#include "platform/safe_file.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/twips.h"
#include "platform/wait_cursor.h"
#include "platform/window_order.h"

#include "common/test_environment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>
#include <gtest/gtest.h>

TEST(ClipboardText, SystemAndMemoryClipboards)
{
    Clipboard::SetText("<ActorInformation>\r\n");
    EXPECT_EQ(Clipboard::GetText(), "<ActorInformation>\r\n");
    Clipboard::Clear();
    EXPECT_EQ(Clipboard::GetText(), "");
    // This text must still be there after the block, which shows that the in-memory clipboard
    // neither wrote to the system one nor cleared it.
    Clipboard::SetText("system");
    {
        MemoryClipboard memory;
        EXPECT_EQ(Clipboard::GetText(), "");
        Clipboard::SetText("in memory");
        EXPECT_EQ(memory.text(), "in memory");
    }
    EXPECT_EQ(Clipboard::GetText(), "system");
    Clipboard::Clear();
}

TEST(ShellServices, NewInstanceStartsOurOwnExecutableWithArgumentsAsTheyAre)
{
    RecordingShell shell;
    // The blanks and the semicolon would show any splitting or quoting on the way: the whole
    // string must arrive as one list entry.
    ASSERT_TRUE(Shell::StartNewInstance({"a file; rm -rf x.xml"}));
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].kind, RecordingShell::Call::Process);
    EXPECT_EQ(shell.calls()[0].target, QCoreApplication::applicationFilePath());
    EXPECT_EQ(shell.calls()[0].arguments, QStringList{"a file; rm -rf x.xml"});

    // The recorder answers OpenDocument with this value, so a test can choose the outcome; the
    // call is recorded all the same. With the instance started above, the document, the chooser
    // and the address make four calls.
    shell.documentResult = Shell::OpenResult::noAssociation;
    EXPECT_EQ(Shell::OpenDocument("/tmp/x.abc"), Shell::OpenResult::noAssociation);
    Shell::ShowOpenWith("/tmp/x.abc");
    EXPECT_TRUE(Shell::OpenUrl("mailto:someone@example.org", true));
    ASSERT_EQ(shell.calls().size(), 4u);
    EXPECT_EQ(shell.calls()[2].kind, RecordingShell::Call::OpenWith);
    EXPECT_TRUE(shell.calls()[3].maximised);
}

TEST(ShellServices, TheDesktopIsNotAskedForAMissingDocument)
{
    // No RecordingShell is in scope, so the real service runs and has to notice by itself that the
    // file is missing.
    EXPECT_EQ(Shell::OpenDocument(QDir::temp().filePath("marvane no such file.xml")), Shell::OpenResult::notFound);
}

TEST(WindowOrderService, TopmostKeepsAShownWindowShownAndAHiddenOneHidden)
{
    QWidget shown;
    shown.show();
    // Qt hides a shown widget when its window flags change, so the service has to show it again.
    // The hidden widget further down must not appear through the same step.
    WindowOrder::SetTopmost(&shown, true);
    EXPECT_TRUE(shown.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(shown.isVisible());
    WindowOrder::SetTopmost(&shown, false);
    EXPECT_FALSE(shown.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(shown.isVisible());

    QWidget hidden;
    WindowOrder::SetTopmost(&hidden, true);
    EXPECT_TRUE(hidden.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(hidden.isHidden());

    RecordingWindowOrder fake;
    // While the recorder lives it takes the requests, and the last one for a widget counts. The
    // earlier calls for shown went to the real service, so the recorder has no value for it, which
    // is not the same as false.
    WindowOrder::SetTopmost(&hidden, false);
    WindowOrder::SetTopmost(&hidden, true);
    EXPECT_EQ(fake.isTopmost(&hidden), true);
    EXPECT_EQ(fake.isTopmost(&shown), std::nullopt);
    EXPECT_EQ(fake.requests(), 2);
}

TEST(WaitCursorScope, HourglassOverTheProgramUntilEveryWayOut)
{
    // Qt keeps override cursors on a stack, and null means the stack is empty. A cursor left
    // behind by an earlier test would spoil the checks below.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        const WaitCursor wait;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            const WaitCursor inner;
        }
        // The inner scope's end must not take the outer hourglass away.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Unwinding must run the destructor too, so that a failed run gives the pointer back.
    try {
        const WaitCursor wait;
        throw std::runtime_error("run failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ProgramInformation, TheCommandLineKeepsTheBytesOfTheProgramsOwnArguments)
{
    // The byte E9 before a dot is not valid UTF-8, so the text form has to keep it in a way that
    // NativeName can turn back into the same byte. The first entry, the program's own name, is not
    // part of the command line.
    const char* argv[] = {"marvane", "/tmp/caf\xE9.xml", "-x"};
    ProgramInfo::SetArguments(3, argv);
    const QString commandLine = ProgramInfo::CommandLine();
    EXPECT_EQ(commandLine, ProgramInfo::CommandLineOf(3, argv));
    EXPECT_EQ(SafeFile::NativeName(commandLine), QByteArray("/tmp/caf\xE9.xml -x"));
    // A test's own command line stands over it while set.
    ProgramInfo::SetCommandLine(QStringLiteral("other"));
    EXPECT_EQ(ProgramInfo::CommandLine(), "other");
    ProgramInfo::SetCommandLine(std::nullopt);
    EXPECT_EQ(ProgramInfo::CommandLine(), commandLine);
    // One argument is the program's name alone, so nothing is left. The next test needs this as
    // well, since it expects an empty command line.
    ProgramInfo::SetArguments(1, argv);
    EXPECT_EQ(ProgramInfo::CommandLine(), "");
}

TEST(ProgramInformation, FolderTitleVersionCommandLineAndLanguage)
{
    EXPECT_EQ(ProgramInfo::Title(), "Marvane");
    EXPECT_EQ(ProgramInfo::Version(), "1.5.5");
    EXPECT_EQ(ProgramInfo::ProgramFolder(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(ProgramInfo::ExecutableName(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // Until main hands over its arguments there are none, whatever Qt was given.
    EXPECT_EQ(ProgramInfo::CommandLine(), "");

    // Austria gives the identifier of Germany, while Brazil and Portugal have their own, so the
    // country makes a difference only for some languages. The C locale names no language and gives
    // 0x0400.
    const std::vector<std::pair<QLocale, int>> languages = {
        {QLocale(QLocale::German, QLocale::Germany), 0x0407},
        {QLocale(QLocale::German, QLocale::Austria), 0x0407},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), 0x0413},
        {QLocale(QLocale::Portuguese, QLocale::Portugal), 0x0816},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), 0x0416},
        {QLocale(QLocale::English, QLocale::UnitedStates), 0x0409},
        {QLocale(QLocale::French, QLocale::France), 0x040C},
        {QLocale::c(), 0x0400},
    };
    for (const auto& [locale, id] : languages)
        EXPECT_EQ(ProgramInfo::LangIDOf(locale), id) << locale.name().toStdString();

    ProgramInfo::SetUserLocale(QLocale(QLocale::Dutch, QLocale::Belgium));
    // Only the low bits, which hold the language, are compared: 0x0413 and 0x0813 both give 0x13,
    // so the test leaves the region open.
    EXPECT_EQ(ProgramInfo::UserDefaultLangID() & 0x1FF, 0x13);
    ProgramInfo::SetUserLocale(std::nullopt);
    EXPECT_EQ(ProgramInfo::UserDefaultLangID(), ProgramInfo::LangIDOf(QLocale::system()));
}

namespace {

// Notes each key press instead of acting on it: the base class is not called, so the text of the
// field stays as it is.
class KeyRecorder final : public QLineEdit {
public:
    std::vector<std::pair<int, Qt::KeyboardModifiers>> pressed;

protected:
    void keyPressEvent(QKeyEvent* event) override { pressed.emplace_back(event->key(), event->modifiers()); }
};

} // namespace

TEST(KeySenderService, KeysReachTheControlFocusedWhenTheyAreDelivered)
{
    QWidget window;
    auto* first = new KeyRecorder;
    auto* second = new KeyRecorder;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    // Keyboard focus belongs to the active window; without the wait, setFocus might not yet have
    // any effect on where keys go.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();

    // Queued keys wait for the event loop. Moving the focus between queuing and processEvents
    // shows that the target is looked up on delivery, so both keys land in second.
    KeySender::QueueKey(Qt::Key_X, Qt::ControlModifier);
    KeySender::QueueKey(Qt::Key_F2);
    EXPECT_TRUE(first->pressed.empty()) << "nothing arrives before the sender returns";
    second->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(first->pressed.empty());
    ASSERT_EQ(second->pressed.size(), 2u);
    EXPECT_EQ(second->pressed[0], std::make_pair(int(Qt::Key_X), Qt::KeyboardModifiers(Qt::ControlModifier)));
    EXPECT_EQ(second->pressed[1].first, int(Qt::Key_F2));

    // From here on keys go to the recorder and not into the event queue, so second still has two
    // after the events have run.
    RecordingKeySender recorder;
    KeySender::QueueKey(Qt::Key_Return, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(second->pressed.size(), 2u);
    ASSERT_EQ(recorder.keys().size(), 1u);
    EXPECT_EQ(recorder.keys()[0].key, int(Qt::Key_Return));
}

TEST(TestEnvironmentFixture, SetsEverythingAndPutsItBack)
{
    const QString realFolder = ProgramInfo::ProgramFolder();
    QString tempFolder;
    {
        // The argument is the number of twips per pixel: at 1440 twips to the inch, 12 corresponds
        // to 120 dpi.
        TestEnvironment env(12);
        tempFolder = env.programFolder.path();
        EXPECT_EQ(ProgramInfo::ProgramFolder(), tempFolder);
        EXPECT_EQ(SettingsStore::StorePath(), env.settingsFile);
        EXPECT_DOUBLE_EQ(Twips::TwipsPerPixelX(), 12);
        EXPECT_EQ(ProgramInfo::CommandLine(), "");
        EXPECT_EQ(ProgramInfo::UserDefaultLangID(), 0x0409);
        EXPECT_EQ(env.programFile("BothSheets.ini"), QDir(tempFolder).filePath("BothSheets.ini"));
        // Goes through the overridden path, so the file appears at env.settingsFile and not in the
        // user's own store.
        ASSERT_TRUE(SettingsStore::SaveSetting("Marvane", "Settings", "Layout", "Costum"));
        EXPECT_TRUE(QFileInfo::exists(env.settingsFile));
        Shell::OpenUrl("http://example.org");
        EXPECT_EQ(env.shell.calls().size(), 1u);
    }
    // The end of the block has to undo the overrides and remove the folder. An override left
    // behind would send the settings of later tests into a folder that no longer exists.
    EXPECT_EQ(ProgramInfo::ProgramFolder(), realFolder);
    EXPECT_FALSE(QFileInfo::exists(tempFolder));
    EXPECT_NE(SettingsStore::StorePath(), QDir(tempFolder).filePath("settings.ini"));
}
