// The Wine backend without Wine: its settings, how it picks the helper for a prefix, what it says when
// something is missing, and its side of the line protocol against stand-in helpers (small scripts started
// through `env` in place of `wine`). The real helper under Wine is tested with the exchange runs.
#include "common/test_environment.h"
#include "platform/program_info.h"
#include "platform/settings_store.h"
#include "platform/wine_automation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using Automation::AutomationError;
using Automation::WineBackend;

namespace {

// Creates the folders on the way, so a path inside a folder that does not exist yet will do. The
// file is closed on return, so a script written here is complete before it is started.
void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void StoreWine(const QString& prefix, const QString& command)
{
    SettingsStore::SaveSetting(ProgramInfo::Title(), QStringLiteral("Settings"), QStringLiteral("Wine Prefix"), prefix);
    SettingsStore::SaveSetting(ProgramInfo::Title(), QStringLiteral("Settings"), QStringLiteral("Wine Command"), command);
}

// What AutomationError said, or "no error".
template <typename F>
std::string ErrorOf(F&& call)
{
    // Other exception types are let through and fail the test, so "no error" means that the call
    // returned normally.
    try {
        call();
    } catch (const AutomationError& error) {
        return error.what();
    }
    return "no error";
}

bool ProcessAlive(qint64 pid)
{
    // An ended process keeps its /proc entry until its parent has collected it, so false also
    // means that it was collected. A pid of 0 stands for no process.
    return pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// A 64-bit prefix and, in the helper folder, a stand-in helper script run by `env`.
struct StandIn {
    // The backend takes the path of the helpers folder, so that member is declared before it. One
    // grace time serves for both of the backend's limits.
    explicit StandIn(const QByteArray& script, int graceMs = 3000) : backend(helpers.path(), graceMs, graceMs)
    {
        // The arch line makes the backend look for the 64-bit helper, which is the path the script
        // is written to below.
        Write(prefix.filePath("system.reg"), "WINE REGISTRY Version 2\n#arch=win64\n");
        const QString helper = backend.HelperPath(QStringLiteral("64"));
        Write(helper, "#!/bin/sh\n" + script);
        // `env` runs the file it is given as a program, so the script needs its execute bit.
        QFile::setPermissions(helper, QFile::permissions(helper) | QFile::ExeOwner);
        StoreWine(prefix.path(), QStringLiteral("env"));
    }
    QString Log() const
    {
        QFile file(QDir(helpers.path()).filePath("requests.txt"));
        // Without a log file the result is empty, the same as when no request arrived.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TestEnvironment env;
    QTemporaryDir prefix;
    QTemporaryDir helpers;
    WineBackend backend;
};

// Greets, writes every request to requests.txt (in the script's folder) and answers each from a table.
const QByteArray Answering = R"sh(cd "$(dirname "$0")"
printf 'ok\tready\n'
while IFS= read -r line; do
  printf '%s\n' "$line" >> requests.txt
  case "$line" in
    clipget) printf 'ok\tTab\\there\\r\\nback\\\\slash \303\251\n' ;;
    exists*) printf 'ok\t1\n' ;;
    waitactive*) sleep 0.3; printf 'ok\t0\n' ;;
    click*) printf 'ok\tsoon\n' ;;
    send*) printf 'error\tunknown key {BOGUS}\n' ;;
    quit) printf 'ok\n'; exit 0 ;;
    *) printf 'ok\n' ;;
  esac
done
)sh";

} // namespace

TEST(WineBackend, ReadsThePrefixArchitectureAsWineWroteIt)
{
    struct Case {
        const char* name;
        QByteArray systemReg;  // empty: no system.reg
        bool syswow64;
        QString expected;
    };
    // The arch line decides where there is one, also with Windows line ends. Without it the
    // syswow64 folder marks a 64-bit prefix. A prefix without system.reg has no architecture, even
    // if that folder is there.
    const Case cases[] = {
        {"32-bit", "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n", false, "32"},
        {"64-bit", "WINE REGISTRY Version 2\r\n#arch=win64\r\n", false, "64"},
        {"older 64-bit, no arch line", "WINE REGISTRY Version 2\n", true, "64"},
        {"older 32-bit, no arch line", "WINE REGISTRY Version 2\n", false, "32"},
        {"not set up", "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir prefix;
        if (!c.systemReg.isEmpty())
            Write(prefix.filePath("system.reg"), c.systemReg);
        if (c.syswow64)
            QDir(prefix.path()).mkpath("drive_c/windows/syswow64");
        EXPECT_EQ(Automation::PrefixArchitecture(prefix.path()), c.expected);
    }
}

TEST(WineBackend, SettingsFallBackToTheUsualDefaults)
{
    TestEnvironment env;
    // The variable belongs to the whole process, so it is put back at the end. A null value means
    // it was not set, which differs from set but empty.
    const QByteArray savedPrefix = qgetenv("WINEPREFIX");
    qunsetenv("WINEPREFIX");
    EXPECT_EQ(Automation::StoredWineSettings().prefix, QDir::homePath() + "/.wine");
    EXPECT_EQ(Automation::StoredWineSettings().command, QStringLiteral("wine"));
    qputenv("WINEPREFIX", "/srv/wine/profiler");
    EXPECT_EQ(Automation::StoredWineSettings().prefix, QStringLiteral("/srv/wine/profiler"));

    // A stored prefix wins over WINEPREFIX, and a leading ~ becomes the home folder.
    StoreWine(QStringLiteral("~/.wine-dvdprofiler"), QStringLiteral("/opt/wine-stable/bin/wine"));
    EXPECT_EQ(Automation::StoredWineSettings().prefix, QDir::homePath() + "/.wine-dvdprofiler");
    EXPECT_EQ(Automation::StoredWineSettings().command, QStringLiteral("/opt/wine-stable/bin/wine"));
    // A prefix of blanks counts as not stored, so WINEPREFIX applies again.
    StoreWine(QStringLiteral("  "), QString());
    EXPECT_EQ(Automation::StoredWineSettings().prefix, QStringLiteral("/srv/wine/profiler"));
    EXPECT_EQ(Automation::StoredWineSettings().command, QStringLiteral("wine"));

    if (savedPrefix.isNull())
        qunsetenv("WINEPREFIX");
    else
        qputenv("WINEPREFIX", savedPrefix);
}

TEST(WineBackend, NamesWhatIsMissingAndStartsNothing)
{
    TestEnvironment env;
    QTemporaryDir prefix64, prefix32, helpers;
    Write(prefix64.filePath("system.reg"), "#arch=win64\n");
    Write(prefix32.filePath("system.reg"), "#arch=win32\n");
    const QString noPrefix = prefix64.filePath("nothing-here");
    WineBackend backend(helpers.path());
    // The 64-bit helper exists and the 32-bit one does not, so the 64-bit cases must fail for the
    // prefix or the command, and the last case for the helper.
    Write(backend.HelperPath("64"), "not started");

    struct Case {
        QString prefix, command;
        std::string says;
    };
    const Case cases[] = {
        {noPrefix, "env", "has not been set up by Wine"},
        {prefix64.path(), "no-such-wine-command", "Wine was not found: no program \"no-such-wine-command\""},
        {prefix64.path(), helpers.filePath("missing/wine"), "Wine was not found"},
        {prefix32.path(), "env", "helper for 32-bit Wine prefixes is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        StoreWine(c.prefix, c.command);
        EXPECT_NE(ErrorOf([&] { backend.create(); }).find(c.says), std::string::npos);
        // One backend serves all cases, so 0 here means that none of them has started a process so
        // far.
        EXPECT_EQ(backend.LastHelperProcessId(), 0);
        // The registration the run then offers tells the user the same.
        env.prompts.answerMessage(Prompts::vbOK);
        backend.registerControl(QStringLiteral("AutoItX3.dll"));
        ASSERT_FALSE(env.prompts.asked().empty());
        EXPECT_NE(env.prompts.asked().back().text.toStdString().find(c.says), std::string::npos);
    }
}

TEST(WineBackend, SpeaksTheLineProtocolAndEndsTheHelperWithTheRun)
{
    StandIn helper(Answering);
    // Kept outside the block, because the process has to be checked after the control is gone.
    qint64 pid = 0;
    {
        std::unique_ptr<Automation::Control> control = helper.backend.create();
        pid = helper.backend.LastHelperProcessId();
        EXPECT_TRUE(ProcessAlive(pid));

        control->setOption(QStringLiteral("SendKeyDelay"), 20);
        // A tab separates fields and a line feed ends a request, so both travel escaped, and so
        // does the backslash that marks an escape. The log below shows them as \t, \r\n and \\.
        control->clipPut(QStringLiteral("a\tb\r\nc\\d é"));
        EXPECT_EQ(control->clipGet(), QStringLiteral("Tab\there\r\nback\\slash é"));
        EXPECT_EQ(control->winExists(QStringLiteral("classname=TfrmMain"), QString()), 1);
        // The event loop goes on while an answer is awaited.
        bool timerRan = false;
        // The script waits 0.3 seconds before answering this request, which leaves time for the
        // timer to fire if events are handled meanwhile.
        QTimer::singleShot(0, [&] { timerRan = true; });
        EXPECT_EQ(control->winWaitActive(QStringLiteral("classname=TForm"), QString(), 2), 0);
        EXPECT_TRUE(timerRan);
        // An error answer ends the call and not the helper: the click after it is still sent and
        // answered.
        EXPECT_NE(ErrorOf([&] { control->send(QStringLiteral("{BOGUS}"), 0); }).find("unknown key {BOGUS}"),
                  std::string::npos);
        // The script answers "soon" where a number is expected, so the call fails although the
        // answer begins with ok.
        EXPECT_NE(ErrorOf([&] { control->controlClick("classname=TfrmMain", "", "TButton2", "left", 1); })
                      .find("no number"),
                  std::string::npos);
    }
    // Destroying the control sends quit and waits for the helper to end, which is why quit is the
    // last line of the log.
    EXPECT_FALSE(ProcessAlive(pid));
    // An empty argument keeps its tab, so the fields after it stay in place.
    EXPECT_EQ(helper.Log(), QStringLiteral("option\tSendKeyDelay\t20\n"
                                           "clipput\ta\\tb\\r\\nc\\\\d é\n"
                                           "clipget\n"
                                           "exists\tclassname=TfrmMain\t\n"
                                           "waitactive\tclassname=TForm\t\t2\n"
                                           "send\t{BOGUS}\t0\n"
                                           "click\tclassname=TfrmMain\t\tTButton2\tleft\t1\n"
                                           "quit\n"));
}

TEST(WineBackend, AHelperThatFailsToAnswerEndsTheRunWithAnError)
{
    struct Case {
        const char* name;
        QByteArray script;
        int graceMs;
        std::string says;
    };
    // The silent helpers get 300 ms, since their case has to wait the limit out. The other two get
    // 5000 ms, so that the error comes from the exit or the bad answer and not from the limit.
    // `exec` puts sleep in the place of the shell, so ending that one process leaves no child
    // behind.
    const Case cases[] = {
        {"never greets", "exec sleep 30\n", 300, "did not start"},
        {"stops answering", "printf 'ok\\tready\\n'; read line; exec sleep 30\n", 300, "did not answer in time (at \"sleep\")"},
        {"ends", "printf 'ok\\tready\\n'; read line; echo 'err: gone' >&2; exit 3\n", 5000, "ended (at \"sleep\"); Wine said: err: gone"},
        {"answers nonsense", "printf 'ok\\tready\\n'; read line; printf 'maybe\\n'; exec sleep 30\n", 5000, "means nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandIn helper(c.script, c.graceMs);
        // Declared outside the call, so that a control that was created outlives the error. If
        // create() itself throws, it stays null and the reset does nothing.
        std::unique_ptr<Automation::Control> control;
        const std::string said = ErrorOf([&] {
            control = helper.backend.create();
            control->sleep(100);
        });
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // The helper ends with its control, so this has to come before the check that the process
        // is gone.
        control.reset();
        EXPECT_FALSE(ProcessAlive(helper.backend.LastHelperProcessId()));
    }
}
