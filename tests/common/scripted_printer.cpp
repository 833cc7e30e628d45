/*
 * Turns print jobs into numbered PDF files and reads them back through command line tools. The
 * constructor installs the backend; prepare directs each job to its file, and printDialog uses up
 * the queued answers in order. The files lie in a temporary folder that goes with the object, so a
 * test must read them before then.
 */
#include "common/scripted_printer.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <gtest/gtest.h>

ScriptedPrinter::ScriptedPrinter() { Printer::setBackend(this); }

ScriptedPrinter::~ScriptedPrinter()
{
    Printer::setBackend(nullptr);
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " print dialog answers were not used";
}

ScriptedPrinter& ScriptedPrinter::answerDialog(bool print)
{
    answers_.push_back(print);
    return *this;
}

void ScriptedPrinter::prepare(QPrinter& printer)
{
    // The number comes from the list before the new path is appended: the first job is job1.pdf,
    // the next job2.pdf, and none overwrites another.
    const QString path = QDir(folder_.path()).filePath(QStringLiteral("job%1.pdf").arg(jobs_.size() + 1));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    jobs_.append(path);
}

bool ScriptedPrinter::printDialog(QPrinter&)
{
    ++dialogs_;
    if (answers_.empty()) {
        // The failure is only recorded and the code under test runs on, so it is answered as if
        // cancelled.
        ADD_FAILURE() << "a print dialog was shown with no answer queued";
        return false;
    }
    const bool print = answers_.front();
    answers_.pop_front();
    return print;
}

namespace {

std::optional<QString> Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to 30 seconds. A program that cannot be started, runs too long, crashes or exits
    // with a code other than 0 gives no value, which keeps failure apart from empty output.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

std::optional<QString> ScriptedPrinter::PdfText(const QString& path, std::optional<double> pitch)
{
    QStringList arguments = pitch ? QStringList{QStringLiteral("-fixed"), QString::number(*pitch)}
                                  : QStringList{QStringLiteral("-raw")};
    // The final "-" sends the text to standard output, where Run collects it; a pitch of 7.2 gives
    // the arguments -fixed 7.2 ahead of these.
    arguments << QStringLiteral("-enc") << QStringLiteral("UTF-8") << path << QStringLiteral("-");
    return Run(QStringLiteral("pdftotext"), arguments);
}

std::optional<QString> ScriptedPrinter::PdfFonts(const QString& path)
{
    return Run(QStringLiteral("pdffonts"), {path});
}
