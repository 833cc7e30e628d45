// Import from and Export to DVD Profiler for real: a main window on an X display drives the simulated
// DVD Profiler, a Windows program running under Wine in a fresh prefix, through the automation helper.
// The XML crosses the Windows clipboard (Get) and the X clipboard that Wine shares with ours (Put).
#include "wine_world.h"

#include "exchange/export_xml.h"
#include "exchange/intake.h"
#include "exchange_test_support.h"
#include "languages/print_qstring.h"
#include "mainwindow/form1_fixture.h"
#include "platform/clipboard.h"
#include "platform/wine_automation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString ProfilerProgram = QStringLiteral(MARVANE_WINE_OUTPUT "/simulated-profiler.exe.so");

// Builds on the system environment, so that PATH and the DISPLAY set by main reach Wine as well.
// The prefix must be the same for all the programs of a run: Wine keeps one server per prefix, and
// programs under different servers do not see each other's windows.
QProcessEnvironment WineEnvironment(const QString& prefix)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), prefix);
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // No Mono or Gecko installer: they would wait for someone to answer them.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    return environment;
}

// Runs a program to its end; the reason when it failed.
QString Run(const QString& program, const QStringList& arguments, const QString& prefix, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(WineEnvironment(prefix));
    // Standard error is merged in, so that readAll below gives Wine's complaints as part of the
    // reason.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits again after the kill, so that the process is gone before its last output is read
        // and before QProcess is destroyed.
        process.waitForFinished();
        return QStringLiteral("%1 did not finish within %2 s: %3")
            .arg(program)
            .arg(timeoutMs / 1000)
            .arg(QString::fromLocal8Bit(process.readAll()));
    }
    // Both checks are needed: the exit code means something only after a normal exit, so a crash
    // has to be caught by the status.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAll()));
    return QString();
}

// One fresh Wine prefix for the whole binary, set up once.
class WinePrefix final : public ::testing::Environment {
public:
    // Each step runs only while error_ is empty, so the first failure is kept and the later steps
    // are left out. Nothing is asserted here; REQUIRE_WINE reports the error in each test that
    // needs the prefix.
    void SetUp() override
    {
        // Leaves path_ empty, which tells TearDown that there is no server to stop.
        if (!WineMissing().empty())
            return;
        path_ = root_.filePath(QStringLiteral("prefix"));
        QDir().mkpath(path_);
        error_ = Run(QStringLiteral("wineboot"), {QStringLiteral("--init")}, path_, 300000);
        // Without a window manager Wine would wait two seconds for one at every closed window, as long as
        // the runs give an editor to close: its windows go unmanaged here.
        if (error_.isEmpty())
            error_ = Run(QStringLiteral("wine"),
                         {QStringLiteral("reg"), QStringLiteral("add"), QStringLiteral("HKCU\\Software\\Wine\\X11 Driver"),
                          QStringLiteral("/v"), QStringLiteral("Managed"), QStringLiteral("/d"), QStringLiteral("N"),
                          QStringLiteral("/f")},
                         path_, 60000);
        // The server writes the registry, which tells the prefix's architecture, when it ends.
        if (error_.isEmpty())
            error_ = Run(QStringLiteral("wineserver"), {QStringLiteral("-w")}, path_, 60000);
    }

    void TearDown() override
    {
        // Ends the prefix's server, and with it the Wine programs still running there, before
        // root_ removes the folder in its destructor.
        if (!path_.isEmpty())
            Run(QStringLiteral("wineserver"), {QStringLiteral("-k")}, path_, 30000);
    }

    static const QString& Path() { return instance->path_; }
    static const QString& Error() { return instance->error_; }
    static WinePrefix* instance;

private:
    QTemporaryDir root_;
    QString path_;
    QString error_;
};

// Registered during static initialization, before main runs. SetUp comes later, inside
// RUN_ALL_TESTS, when main has already chosen the display and filled in WineMissing. GoogleTest
// owns the object from here on, so it must not be deleted.
WinePrefix* WinePrefix::instance =
    static_cast<WinePrefix*>(::testing::AddGlobalTestEnvironment(new WinePrefix));

// The simulated DVD Profiler with a data folder of its own: the title's stored lists, what it was given.
class ProfilerProcess {
public:
    // The files are written here, before Start, so the program finds them when it comes up. A
    // marker is an empty file: its name alone carries the meaning.
    ProfilerProcess(const QString& castXml, const QString& crewXml, const QStringList& markers)
    {
        WriteData(QStringLiteral("cast.xml"), castXml.toUtf8());
        WriteData(QStringLiteral("crew.xml"), crewXml.toUtf8());
        for (const QString& marker : markers)
            WriteData(marker, QByteArray());
    }

    ~ProfilerProcess()
    {
        // Ends this one process and leaves the prefix's server to WinePrefix, since the next run
        // uses the same prefix. The folder in data_ is removed only after this body has finished.
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }

    // Starts it and waits until its main window is up; the reason when it is not.
    QString Start()
    {
        process_.setProcessEnvironment(WineEnvironment(WinePrefix::Path()));
        // Errors go straight to the test's own error output, while standard output stays captured.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Wine maps drive Z: to the root of the Unix file system by default, so /tmp/abc is passed
        // as Z:\tmp\abc.
        const QString windowsFolder = QStringLiteral("Z:") + QString(data_.path()).replace(u'/', u'\\');
        process_.start(QStringLiteral("wine"), {ProfilerProgram, windowsFolder});
        QElapsedTimer waited;
        waited.start();
        // The program reports through events.txt in its data folder, so the wait polls that file
        // until "ready" appears in it.
        while (!Events().contains(QStringLiteral("ready"))) {
            if (process_.state() == QProcess::NotRunning)
                return QStringLiteral("the simulated DVD Profiler ended before its window was up");
            if (waited.hasExpired(120000))
                return QStringLiteral("the simulated DVD Profiler's window was not up after 120 s");
            // Serves as the pause between two polls and also lets QProcess notice that the program
            // has ended. No event loop runs here, so with a plain sleep the state checked above
            // would not change.
            process_.waitForFinished(50);
        }
        return QString();
    }

    // Its events, in order, without their times.
    QStringList Events() const
    {
        QStringList events;
        // The first word of a line is its time, and everything after the first blank is the event:
        // "1250 edit mode ended" gives "edit mode ended". Without a file yet, Data gives no bytes
        // and the list is empty.
        for (const QString& line : QString::fromUtf8(Data(QStringLiteral("events.txt"))).split(u'\n', Qt::SkipEmptyParts))
            events.append(line.section(u' ', 1));
        return events;
    }

    // Its events once the given one is among them, or after 10 s: a click is posted to its window and
    // may still be on its way when the run ends.
    QStringList EventsWith(const QString& event)
    {
        QElapsedTimer waited;
        waited.start();
        QStringList events = Events();
        while (!events.contains(event) && !waited.hasExpired(10000)) {
            process_.waitForFinished(50);
            events = Events();
        }
        // After the 10 s the list is returned as it stands, without the event, so that the
        // caller's count check fails and can show what did happen.
        return events;
    }

    // What a confirmed paste into the list took from the clipboard, exactly; no value without one.
    std::optional<QByteArray> Received(const QString& list) const
    {
        const QString name = QStringLiteral("received-%1.xml").arg(list);
        // Checked apart from reading, because Data returns empty bytes for a missing file too, and
        // an empty paste must stay different from no paste.
        if (!QFileInfo::exists(data_.filePath(name)))
            return std::nullopt;
        return Data(name);
    }

private:
    void WriteData(const QString& name, const QByteArray& bytes)
    {
        QFile file(data_.filePath(name));
        // A failed ASSERT_TRUE marks the test as failed and returns from this function alone,
        // which is possible because it returns void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray Data(const QString& name) const
    {
        QFile file(data_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before process_, so it is destroyed after it and the folder outlives the process
    // that uses it.
    QTemporaryDir data_;
    QProcess process_;
};

// The second role holds an escaped ampersand and a letter outside ASCII, so a wrong unescaping or
// a wrong encoding on the way through the clipboard shows up in the cells.
const QString CastXml = QString::fromUtf8(
    "<CastInformation>\r\n"
    " <Title>Heat</Title>\r\n"
    " <Actors>\r\n"
    "   <Actor FirstName=\"Al\" MiddleName=\"\" LastName=\"Pacino\" BirthYear=\"0\" Role=\"Vincent Hanna\" "
    "CreditedAs=\"\" Voice=\"False\" Uncredited=\"False\"/>\r\n"
    "   <Actor FirstName=\"Amy\" MiddleName=\"\" LastName=\"Brenneman\" BirthYear=\"0\" Role=\"Eady &amp; Zoë\" "
    "CreditedAs=\"\" Voice=\"False\" Uncredited=\"False\"/>\r\n"
    " </Actors>\r\n"
    "</CastInformation>");

const QString CrewXml = QString::fromUtf8(
    "<CrewInformation>\r\n"
    " <Title>Heat</Title>\r\n"
    " <Credits>\r\n"
    "   <Credit FirstName=\"Michael\" MiddleName=\"\" LastName=\"Mann\" BirthYear=\"0\" CreditType=\"Direction\" "
    "CreditSubtype=\"Director\" CreditedAs=\"\"/>\r\n"
    " </Credits>\r\n"
    "</CrewInformation>");

// The cells that RowCells is expected to give: first, middle and last name, then the role. For the
// crew the fourth cell comes from CreditSubtype, hence "Director" and not "Direction".
const QStringList Pacino = {"Al", "", "Pacino", "Vincent Hanna"};
const QStringList Brenneman = {"Amy", "", "Brenneman", QString::fromUtf8("Eady & Zoë")};
const QStringList Mann = {"Michael", "", "Mann", "Director"};
const QStringList NoRow = {"", "", "", ""};

enum class List { Cast, Crew, Both };

const char* NameOf(List list)
{
    return list == List::Cast ? "cast" : list == List::Crew ? "crew" : "both";
}

// Linux keeps /proc/<pid> until the process has ended and its parent has collected it, so false
// means fully gone. An id of 0 or less counts as not alive.
bool ProcessAlive(qint64 pid)
{
    return pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// A main window beside the simulated DVD Profiler under Wine, on our real clipboard.
struct WineRun {
    explicit WineRun(const QString& castXml = CastXml, const QString& crewXml = CrewXml,
                     const QStringList& markers = {}, bool running = true)
        : profiler(castXml, crewXml, markers)
    {
        Clipboard::setBackend(nullptr);
        // The main window's helper must work in the prefix where the simulated program runs, so
        // both settings are stored before a test clicks a menu.
        StoreSetting(QStringLiteral("Settings"), QStringLiteral("Wine Prefix"), WinePrefix::Path());
        StoreSetting(QStringLiteral("Settings"), QStringLiteral("Wine Command"), QStringLiteral("wine"));
        // With running false, started stays empty, so a test's check that nothing went wrong at
        // the start passes in that case as well.
        if (running)
            started = profiler.Start();
    }

    void Select(List list)
    {
        // Set before the sheet change, so that the flag is already right when the change runs.
        // Both uses the cast sheet as the current one.
        form->shared.DisplayBothSheets = list == List::Both;
        if (list == List::Crew)
            form->Change2Crew();
        else
            form->Change2Cast();
    }

    // The automation in use is the Wine backend, and the helper it started for the run has ended.
    void ExpectHelperEnded() const
    {
        // The cast gives null for another backend, and ASSERT_NE then leaves the function before
        // the pointer is used.
        const auto* wine = dynamic_cast<const Automation::WineBackend*>(&Automation::backend());
        ASSERT_NE(wine, nullptr);
        // Checked first because ProcessAlive is false for 0 as well: without a helper ever
        // started, the next check would pass and prove nothing.
        EXPECT_NE(wine->LastHelperProcessId(), 0);
        EXPECT_FALSE(ProcessAlive(wine->LastHelperProcessId()));
    }

    // The first member, so it is in place before the form and the simulated program are built, and
    // it is destroyed after both.
    TestEnvironment env;
    OpenedForm1 form;
    ProfilerProcess profiler;
    QString started;
};

// A macro and not a function, because GTEST_SKIP and ASSERT_EQ return from the function they stand
// in, which has to be the test itself. Missing Wine skips the test; a prefix that could not be set
// up fails it.
#define REQUIRE_WINE()                                                                                           \
    do {                                                                                                         \
        if (!WineMissing().empty())                                                                              \
            GTEST_SKIP() << "Skipped: " << WineMissing();                                                        \
        ASSERT_EQ(WinePrefix::Error().toStdString(), "") << "the Wine prefix could not be set up";              \
    } while (false)

} // namespace

TEST(WineRuns, GetFillsTheGridsAsDVDProfilerStoresTheLists)
{
    REQUIRE_WINE();
    struct Case {
        List list;
        QStringList castRow4, castRow5, crewRow4;
    };
    // NoRow for the list that was not asked for: a get of the crew must leave the cast sheet
    // blank, and the other way round.
    const Case cases[] = {
        {List::Cast, Pacino, Brenneman, NoRow},
        {List::Crew, NoRow, NoRow, Mann},
        {List::Both, Pacino, Brenneman, Mann},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.list));
        // A new window and a new simulated program for each case, so that no rows or events are
        // left over from the one before.
        WineRun run;
        ASSERT_EQ(run.started, QString());
        run.Select(c.list);

        run.form->menu_getdata_Click();

        EXPECT_TRUE(ShownMessages(run.env.prompts).empty());
        EXPECT_EQ(RowCells(run.form->SheetCast->Model(), 4), c.castRow4);
        EXPECT_EQ(RowCells(run.form->SheetCast->Model(), 5), c.castRow5);
        // The row after the last expected one must be blank, or the get brought in too much.
        EXPECT_EQ(RowCells(run.form->SheetCast->Model(), 6), NoRow);
        EXPECT_EQ(RowCells(run.form->SheetCrew->Model(), 4), c.crewRow4);
        EXPECT_EQ(RowCells(run.form->SheetCrew->Model(), 5), NoRow);
        // Edit mode was entered once and left by a final button.
        const QStringList events = run.profiler.EventsWith(QStringLiteral("edit mode ended"));
        EXPECT_EQ(events.count(QStringLiteral("edit mode")), 1) << events.join(u'\n').toStdString();
        EXPECT_EQ(events.count(QStringLiteral("edit mode ended")), 1) << events.join(u'\n').toStdString();
        run.ExpectHelperEnded();
    }
}

TEST(WineRuns, PutWritesTheListsIntoDVDProfilerByteForByte)
{
    REQUIRE_WINE();
    for (List list : {List::Cast, List::Crew, List::Both}) {
        SCOPED_TRACE(NameOf(list));
        WineRun run;
        ASSERT_EQ(run.started, QString());
        // Stays without a value for a list that is not put, which is also what Received gives when
        // nothing was pasted there.
        std::optional<QByteArray> cast, crew;
        // Both sheets are filled whichever list is put, so a put of the cast alone would be caught
        // if it also wrote the crew.
        for (const QString& xml : {CastXml, CrewXml}) {
            run.form->shared.XmlBuffer = xml;
            ImportExport::ImportXml(*run.form);
        }
        // What the writer makes of each list is what DVD Profiler must receive.
        if (list != List::Crew) {
            // The current sheet decides which list ExportXml writes. The result is copied out at
            // once, because the crew export below reuses the same buffer.
            run.form->Change2Cast();
            ImportExport::ExportXml(*run.form);
            cast = run.form->shared.XmlBuffer.toUtf8();
        }
        if (list != List::Cast) {
            run.form->Change2Crew();
            ImportExport::ExportXml(*run.form);
            crew = run.form->shared.XmlBuffer.toUtf8();
        }
        // Comes after the exports, which have moved the current sheet.
        run.Select(list);
        // Queued before the click, because the click asks its question and waits for the answer
        // before it returns.
        run.env.prompts.answerMessage(Prompts::vbYes);

        run.form->menu_putdata_Click();

        EXPECT_EQ(run.env.prompts.asked().size(), 1u);  // the question only
        EXPECT_EQ(run.profiler.Received(QStringLiteral("cast")), cast);
        EXPECT_EQ(run.profiler.Received(QStringLiteral("crew")), crew);
        const QStringList events = run.profiler.EventsWith(QStringLiteral("edit mode ended"));
        EXPECT_EQ(events.count(QStringLiteral("edit mode ended")), 1) << events.join(u'\n').toStdString();
        run.ExpectHelperEnded();
    }
}

TEST(WineRuns, AMissingWindowOrControlReportsItsStepCode)
{
    REQUIRE_WINE();
    struct Case {
        const char* name;
        bool get;
        List list;
        QStringList markers;
        bool running;
        int code;
    };
    // The code is the number in the title of the error message, so the second case must end with
    // "Error 21". The markers make the simulated program leave out an editor or its tree.
    const Case cases[] = {
        {"get, DVD Profiler not running", true, List::Cast, {}, false, 0},
        {"put, the cast editor never opens", false, List::Cast, {"no-editors.txt"}, true, 21},
        {"put, the crew editor has no tree", false, List::Crew, {"no-tree.txt"}, true, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WineRun run(CastXml, CrewXml, c.markers, c.running);
        ASSERT_EQ(run.started, QString());
        run.Select(c.list);
        if (!c.get)
            run.env.prompts.answerMessage(Prompts::vbYes);
        // Answers the error message. A put asks its question first, so there the Yes has to be
        // queued ahead of this OK.
        run.env.prompts.answerMessage(Prompts::vbOK);

        if (c.get)
            run.form->menu_getdata_Click();
        else
            run.form->menu_putdata_Click();

        const std::vector<ShownMessage> shown = ShownMessages(run.env.prompts);
        ASSERT_FALSE(shown.empty());
        // The last message is the one to check, since in a put the question was shown before it.
        EXPECT_EQ(shown.back().title, QStringLiteral("Error %1").arg(c.code));
        EXPECT_EQ(RowCells(run.form->SheetCast->Model(), 4), NoRow);
        EXPECT_EQ(run.profiler.Received(QStringLiteral("cast")), std::nullopt);
        EXPECT_EQ(run.profiler.Received(QStringLiteral("crew")), std::nullopt);
        // The helper has to end after a failed step too, not only after a full run.
        run.ExpectHelperEnded();
    }
}

TEST(WineRuns, GetTakesAFullCastThroughTheClipboard)
{
    REQUIRE_WINE();
    QString xml = QStringLiteral("<CastInformation>\r\n <Title>Big</Title>\r\n <Actors>\r\n");
    // One arg call fills all three places of %1, so actor 250 is First250 Last250 with Role 250.
    for (int i = 1; i <= 500; ++i)
        xml += QStringLiteral("   <Actor FirstName=\"First%1\" MiddleName=\"\" LastName=\"Last%1\" BirthYear=\"0\" "
                              "Role=\"Role %1\" CreditedAs=\"\" Voice=\"False\" Uncredited=\"False\"/>\r\n")
                   .arg(i);
    xml += QStringLiteral(" </Actors>\r\n</CastInformation>");
    WineRun run(xml);
    ASSERT_EQ(run.started, QString());
    run.Select(List::Cast);

    run.form->menu_getdata_Click();

    EXPECT_TRUE(ShownMessages(run.env.prompts).empty());
    // Actor i belongs in row 3 + i, as data starts at row 4: the first in row 4, the 250th in row
    // 253 and the 500th in row 503. Row 504 must then be blank.
    for (int i : {1, 250, 500})
        EXPECT_EQ(RowCells(run.form->SheetCast->Model(), 3 + i),
                  (QStringList{QStringLiteral("First%1").arg(i), "", QStringLiteral("Last%1").arg(i),
                               QStringLiteral("Role %1").arg(i)}));
    EXPECT_EQ(RowCells(run.form->SheetCast->Model(), 504), NoRow);
    run.ExpectHelperEnded();
}
