/*
 * Drives windows inside a Wine prefix through a helper process that takes requests on standard
 * input and answers on standard output. WineBackend::create reads the settings, picks the helper
 * matching the prefix's architecture, starts it and waits for its greeting before handing out the
 * session. Each operation of the session then becomes one line of escaped, tab-separated fields,
 * answered by one line that starts with ok or error. Requests go strictly one at a time, and since
 * waiting runs an event loop, timers and other slots can run in the middle of one. Failures travel
 * as AutomationError.
 */
#include "platform/wine_automation.h"

#include "platform/prompts.h"

#include "platform/program_info.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <optional>

namespace Automation {

namespace {

const QString SettingsSection = QStringLiteral("Settings");
const QString PrefixKey = QStringLiteral("Wine Prefix");
const QString CommandKey = QStringLiteral("Wine Command");

constexpr int QuitTimeoutMs = 5000;
// Bytes of the helper's error output that are kept; older output is dropped first, so a failure
// message shows the latest.
constexpr int StderrKept = 4000;

// The helper's own waits, which an answer time-out must allow for.
constexpr int DefaultWinWaitDelayMs = 250;
constexpr int KeyDownDelayMs = 5;

// Tabs separate fields and a newline ends a request, so neither may appear raw inside a field. The
// backslash is escaped too, or a text holding a backslash followed by n would come back as a line
// break.
QByteArray Escaped(const QString& field)
{
    QByteArray out;
    const QByteArray utf8 = field.toUtf8();
    out.reserve(utf8.size() + 8);
    for (char c : utf8) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// Reads each escape in one pass from the left, so an escaped backslash followed by n gives a
// backslash and an n, not a line break. An unknown escape gives the character after the backslash,
// and a lone backslash at the end is kept. Decoding UTF-8 waits until all bytes are joined, as a
// character may span several.
QString Unescaped(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c == '\\' && i + 1 < field.size()) {
            c = field[++i];
            c = c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        }
        out += c;
    }
    return QString::fromUtf8(out);
}

QString ExpandedHome(const QString& path)
{
    if (path == QLatin1String("~"))
        return QDir::homePath();
    // Dropping only the tilde keeps the slash: "~/wine" becomes the home folder followed by
    // "/wine". Forms such as "~name/x" pass through unchanged.
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// The command as a file to start, or an empty text when there is none.
QString ResolvedCommand(const QString& command)
{
    // A slash makes the command a path, which must be an existing executable file; a bare name
    // such as "wine" is looked up in PATH instead.
    if (command.contains(u'/')) {
        const QFileInfo file(ExpandedHome(command));
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(command);
}

// One helper process, from the automation object's creation to its end.
class HelperSession final : public Control {
public:
    HelperSession(const QString& program, const QString& helper, const QString& prefix, int graceMs)
        : graceMs_(graceMs)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WINEPREFIX"), prefix);
        // A WINEDEBUG already in the program's environment is respected; only without one is
        // Wine's debug output turned off.
        if (!environment.contains(QStringLiteral("WINEDEBUG")))
            environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        process_.setProcessEnvironment(environment);
        process_.setProgram(program);
        process_.setArguments({helper});
        // Error output is drained as it comes and cut to its tail: with 3900 bytes held, 300 new
        // ones push out the oldest 200.
        QObject::connect(&process_, &QProcess::readyReadStandardError, [this] {
            stderr_ += process_.readAllStandardError();
            if (stderr_.size() > StderrKept)
                stderr_.remove(0, stderr_.size() - StderrKept);
        });
        process_.start(QIODevice::ReadWrite);
        if (!process_.waitForStarted(10000))
            throw AutomationError("the Wine command " + program.toStdString()
                                  + " could not be started: " + process_.errorString().toStdString());
    }

    // Throws when the helper does not greet; the session is then to be dropped.
    void AwaitGreeting(int timeoutMs)
    {
        // The first line must be the fields ok and ready. Until then healthy_ stays false, so a
        // session dropped after a failed greeting kills its helper instead of asking it to quit.
        const std::optional<QStringList> greeting = ReadAnswer(timeoutMs);
        if (!greeting || greeting->value(0) != QLatin1String("ok") || greeting->value(1) != QLatin1String("ready"))
            throw AutomationError(Failure("did not start").toStdString());
        healthy_ = true;
    }

    // A healthy helper is asked to quit, given time to answer and then time to end; it is killed
    // only if it is still running after that. One that is not healthy is killed straight away.
    // Each of the waits is limited by QuitTimeoutMs, so destroying a session can block for several
    // seconds.
    ~HelperSession() override
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        // A helper that broke the protocol may not read a request any more.
        if (healthy_) {
            process_.write("quit\n");
            // The answer's content does not matter; reading also returns when the process ends
            // without one.
            ReadAnswer(QuitTimeoutMs);
        }
        if (!healthy_ || (process_.state() != QProcess::NotRunning && !WaitForEnd(QuitTimeoutMs))) {
            process_.kill();
            process_.waitForFinished(QuitTimeoutMs);
        }
    }

    HelperSession(const HelperSession&) = delete;
    HelperSession& operator=(const HelperSession&) = delete;

    qint64 ProcessId() const { return process_.processId(); }

    void setOption(const QString& name, int value) override
    {
        // Ask throws when the helper refuses, so the copies of the delays below change only once
        // the helper has taken the new value.
        Ask({QStringLiteral("option"), name, QString::number(value)});
        if (name.compare(QLatin1String("SendKeyDelay"), Qt::CaseInsensitive) == 0)
            keyDelayMs_ = value;
        else if (name.compare(QLatin1String("WinWaitDelay"), Qt::CaseInsensitive) == 0)
            winWaitDelayMs_ = value;
    }
    void clipPut(const QString& text) override { Ask({QStringLiteral("clipput"), text}); }
    QString clipGet() override { return Ask({QStringLiteral("clipget")}); }
    void winActivate(const QString& title, const QString& text) override
    {
        // The helper pauses for its window delay after activating, so that time is added to the
        // grace period.
        Ask({QStringLiteral("activate"), title, text}, winWaitDelayMs_);
    }
    int winExists(const QString& title, const QString& text) override
    {
        return AskInt({QStringLiteral("exists"), title, text});
    }
    int winWaitActive(const QString& title, const QString& text, int timeoutSeconds) override
    {
        return AskInt({QStringLiteral("waitactive"), title, text, QString::number(timeoutSeconds)},
                      WaitMs(timeoutSeconds));
    }
    int winWaitClose(const QString& title, const QString& text, int timeoutSeconds) override
    {
        return AskInt({QStringLiteral("waitclose"), title, text, QString::number(timeoutSeconds)},
                      WaitMs(timeoutSeconds));
    }
    int controlClick(const QString& title, const QString& text, const QString& control, const QString& button,
                     int clicks) override
    {
        return AskInt({QStringLiteral("click"), title, text, control, button, QString::number(clicks)});
    }
    void controlFocus(const QString& title, const QString& text, const QString& control) override
    {
        Ask({QStringLiteral("focus"), title, text, control});
    }
    // The time allowed grows with the text: 20 keys at the default delay get 20 * (5 + 5 + 10) =
    // 400 ms on top of the grace period. Capping the length at 100000 limits the product,
    // 2,000,000 ms at that delay.
    void send(const QString& keys, int flag) override
    {
        // Every character may be a key of its own; the repeat count of "{DOWN 50}" is left to the grace.
        Ask({QStringLiteral("send"), keys, QString::number(flag)},
            int(std::min<qsizetype>(keys.size(), 100000)) * (keyDelayMs_ + KeyDownDelayMs + 10));
    }
    void sleep(int milliseconds) override
    {
        // The number is sent as given; only the time allowed for the answer is kept from going
        // below zero.
        Ask({QStringLiteral("sleep"), QString::number(milliseconds)}, std::max(milliseconds, 0));
    }

private:
    // Time allowed for a window wait before the grace is added: 5 seconds with the default delay
    // give 5250 ms. The limit of one day, 86,400,000 ms, keeps the multiplication within int.
    int WaitMs(int timeoutSeconds) const
    {
        return std::clamp(timeoutSeconds, 0, 24 * 3600) * 1000 + winWaitDelayMs_;
    }

    // Sends one request and returns the answer's value; an error answer, no answer within the operation's
    // own time plus the grace, or a helper that ended throws.
    QString Ask(const QStringList& fields, int ownMs = 0)
    {
        // Checked before writing, so a helper that ended between two operations is reported as
        // such instead of as a missing answer.
        if (process_.state() != QProcess::Running)
            throw AutomationError(Failure("is no longer running").toStdString());
        QByteArray request;
        for (const QString& field : fields) {
            if (!request.isEmpty())
                request += '\t';
            request += Escaped(field);
        }
        request += '\n';
        // QProcess buffers the write; the bytes go out while ReadAnswer runs the event loop.
        process_.write(request);
        const std::optional<QStringList> answer = ReadAnswer(ownMs + graceMs_);
        if (!answer) {
            // The session has lost step with the helper, so the destructor will kill it without a
            // further request.
            healthy_ = false;
            const bool ended = process_.state() == QProcess::NotRunning;
            throw AutomationError(
                Failure(ended ? "ended" : "did not answer in time", fields.value(0)).toStdString());
        }
        const QString status = answer->value(0);
        // An ok without a second field gives an empty text, which suits operations that return
        // nothing; AskInt turns it into an error.
        if (status == QLatin1String("ok"))
            return answer->value(1);
        // An error answer still keeps to the protocol, so healthy_ stays true and the session can
        // go on with the next request.
        if (status == QLatin1String("error"))
            throw AutomationError(
                QStringLiteral("automation helper: %1: %2").arg(fields.value(0), answer->value(1)).toStdString());
        healthy_ = false;
        throw AutomationError(Failure("gave an answer that means nothing", fields.value(0)).toStdString());
    }

    // A value that is not a whole number throws but leaves the session healthy, since the line
    // itself was well formed.
    int AskInt(const QStringList& fields, int ownMs = 0)
    {
        const QString value = Ask(fields, ownMs);
        bool ok = false;
        const int result = value.toInt(&ok);
        if (!ok)
            throw AutomationError(QStringLiteral("the automation helper gave an answer that is no number (at \"%1\")")
                                      .arg(fields.value(0))
                                      .toStdString());
        return result;
    }

    QString Failure(const char* what, const QString& operation = QString())
    {
        // Picks up error output whose signal has not been delivered yet; a helper that just ended
        // often says why in its last lines.
        stderr_ += process_.readAllStandardError();
        QString message = QStringLiteral("the automation helper ") + QLatin1String(what);
        if (!operation.isEmpty())
            message += QStringLiteral(" (at \"%1\")").arg(operation);
        const QString errors = QString::fromLocal8Bit(stderr_).trimmed();
        if (!errors.isEmpty())
            message += QStringLiteral("; Wine said: ") + errors;
        return message;
    }

    // The next answer line split into its fields, or no value when the helper ended or the time ran out.
    // The event loop runs meanwhile, without user input.
    std::optional<QStringList> ReadAnswer(int timeoutMs)
    {
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        // The loop is the context object of these connections, so they vanish with it and no later
        // signal reaches a loop that is gone.
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, &loop, [this, &loop] {
            stdout_ += process_.readAllStandardOutput();
            if (stdout_.contains('\n'))
                loop.quit();
        });
        QObject::connect(&process_, &QProcess::finished, &loop, &QEventLoop::quit);
        // A line that has already arrived would raise no new signal, and a process that has
        // already ended no new finished. Both are therefore checked before the loop starts, or it
        // would sit out the whole time-out.
        stdout_ += process_.readAllStandardOutput();
        if (!stdout_.contains('\n') && process_.state() != QProcess::NotRunning) {
            limit.start(timeoutMs);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        // Read once more after the loop, so an answer written just before the helper ended still
        // counts. An unfinished line stays in stdout_ and is completed by a later call.
        stdout_ += process_.readAllStandardOutput();
        const qsizetype end = stdout_.indexOf('\n');
        if (end < 0)
            return std::nullopt;
        QByteArray line = stdout_.left(end);
        // A carriage return inside a field arrives escaped, so a raw one here can only belong to
        // the line ending.
        if (line.endsWith('\r'))
            line.chop(1);
        QStringList fields;
        // Split first, unescape second: a tab that is part of a field is still written as an
        // escape here and cannot divide it.
        for (const QByteArray& field : line.split('\t'))
            fields.append(Unescaped(field));
        // Takes away the line and its newline only; bytes after it are kept for the next call.
        stdout_.remove(0, end + 1);
        return fields;
    }

    // The result comes from the process state, not from what ended the loop, so an end that
    // coincides with the time-out still counts as one.
    bool WaitForEnd(int timeoutMs)
    {
        QEventLoop loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        QObject::connect(&process_, &QProcess::finished, &loop, &QEventLoop::quit);
        if (process_.state() != QProcess::NotRunning)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        return process_.state() == QProcess::NotRunning;
    }

    QProcess process_;
    QByteArray stdout_;
    QByteArray stderr_;
    int graceMs_;
    bool healthy_ = false;  // greeted and kept to the protocol
    // These two mirror the helper's own delays, as last set through setOption, and serve only to
    // work out time-outs.
    int keyDelayMs_ = 5;
    int winWaitDelayMs_ = DefaultWinWaitDelayMs;
};

} // namespace

// The prefix comes from the stored setting, else from WINEPREFIX, else from .wine in the home
// folder. Settings are trimmed, so one holding only spaces counts as not set. A leading tilde is
// expanded here for the prefix, but for the command only in ResolvedCommand.
WineSettings StoredWineSettings()
{
    const QString envPrefix = qEnvironmentVariable("WINEPREFIX");
    const QString defaultPrefix = envPrefix.isEmpty() ? QDir::homePath() + QStringLiteral("/.wine") : envPrefix;
    const QString app = ProgramInfo::Title();
    QString prefix = SettingsStore::GetSetting(app, SettingsSection, PrefixKey, defaultPrefix).trimmed();
    QString command = SettingsStore::GetSetting(app, SettingsSection, CommandKey, QStringLiteral("wine")).trimmed();
    return {prefix.isEmpty() ? defaultPrefix : ExpandedHome(prefix),
            command.isEmpty() ? QStringLiteral("wine") : command};
}

// Gives "32" or "64", the text that goes into the helper's file name, or an empty text when
// system.reg cannot be opened, which create reports as a prefix not set up.
QString PrefixArchitecture(const QString& prefixPath)
{
    QFile registry(QDir(prefixPath).filePath(QStringLiteral("system.reg")));
    if (!registry.open(QIODevice::ReadOnly))
        return QString();
    // Wine writes the architecture near the top; a prefix from before that has a 64-bit tree if it has syswow64.
    for (int line = 0; line < 20 && !registry.atEnd(); ++line) {
        const QByteArray text = registry.readLine().trimmed();
        if (text == "#arch=win32")
            return QStringLiteral("32");
        if (text == "#arch=win64")
            return QStringLiteral("64");
    }
    return QFileInfo(QDir(prefixPath).filePath(QStringLiteral("drive_c/windows/syswow64"))).isDir()
               ? QStringLiteral("64")
               : QStringLiteral("32");
}

WineBackend::WineBackend(QString helperFolder, int graceMs, int startMs)
    : helperFolder_(std::move(helperFolder)), graceMs_(graceMs), startMs_(startMs)
{
}

// Without a folder given to the constructor, the helper is looked for in the wine folder beside
// the program. Whether the file exists is checked by create.
QString WineBackend::HelperPath(const QString& architecture) const
{
    const QString folder = helperFolder_.isEmpty()
                               ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("wine"))
                               : helperFolder_;
    return QDir(folder).filePath(QStringLiteral("marvane-automation%1.exe.so").arg(architecture));
}

// Prefix, Wine command and helper file are checked in that order before a process is started, so
// each gets a message of its own naming what to set or install. On failure the message is kept for
// registerControl and the exception goes on to the caller.
std::unique_ptr<Control> WineBackend::create()
{
    lastError_.clear();
    try {
        const WineSettings settings = StoredWineSettings();
        const QString architecture = PrefixArchitecture(settings.prefix);
        if (architecture.isEmpty())
            throw AutomationError("the Wine prefix " + settings.prefix.toStdString()
                                  + " has not been set up by Wine (no system.reg): set \"" + PrefixKey.toStdString()
                                  + "\" to the prefix that DVD Profiler runs in");
        const QString program = ResolvedCommand(settings.command);
        if (program.isEmpty())
            throw AutomationError("Wine was not found: no program \"" + settings.command.toStdString()
                                  + "\"; install Wine or set \"" + CommandKey.toStdString() + "\"");
        const QString helper = HelperPath(architecture);
        if (!QFileInfo(helper).isFile())
            throw AutomationError("the automation helper for " + architecture.toStdString()
                                  + "-bit Wine prefixes is missing: " + helper.toStdString()
                                  + (architecture == QLatin1String("32")
                                         ? " (it is built only where Wine's 32-bit development files are installed)"
                                         : ""));
        auto session = std::make_unique<HelperSession>(program, helper, settings.prefix, graceMs_);
        // Noted before the greeting, so the process id is known even when the helper never greets.
        // If AwaitGreeting throws, the unique_ptr destroys the session and with it the helper
        // process.
        lastPid_ = session->ProcessId();
        session->AwaitGreeting(startMs_);
        return session;
    } catch (const AutomationError& error) {
        // The run itself only offers the registration, which then shows the cause.
        lastError_ = QString::fromStdString(error.what());
        qWarning("Window automation under Wine: %s", error.what());
        throw;
    }
}

// Registers nothing and ignores its argument: it shows why the latest create failed. As create
// clears the message on entry, nothing is shown after one that succeeded.
void WineBackend::registerControl(const QString&)
{
    if (lastError_.isEmpty())
        return;
    Prompts::MsgBox(QStringLiteral("DVD Profiler cannot be reached under Wine: ") + lastError_ + u'.',
                    Prompts::vbExclamation, QStringLiteral("Wine"));
}

} // namespace Automation
