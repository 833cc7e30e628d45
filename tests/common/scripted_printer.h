#pragma once
// A printer service for tests: every job goes into a PDF file of its own in a temporary folder, the print
// dialog takes queued answers, and a dialog with no answer queued fails the test at once. PdfText reads
// a printed file back with pdftotext (Debian's poppler-utils).

#include "platform/printer.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <optional>

class ScriptedPrinter final : public Printer::Backend {
public:
    ScriptedPrinter();            // installs itself
    ~ScriptedPrinter() override;  // uninstalls; fails the test if answers are left over

    // true = Print, false = Cancel.
    ScriptedPrinter& answerDialog(bool print);

    // One file per job started, in order; a job whose dialog was cancelled writes none.
    const QStringList& jobs() const { return jobs_; }
    int dialogs() const { return dialogs_; }

    void prepare(QPrinter& printer) override;
    bool printDialog(QPrinter& printer) override;

    // The text of a PDF file, no value when pdftotext fails. With a character pitch in points (7.2 for a
    // 12-point Courier-sized font) every character keeps its column; without one, the words come in
    // reading order with single blanks.
    static std::optional<QString> PdfText(const QString& path, std::optional<double> pitch = std::nullopt);
    // The font names a PDF file uses (pdffonts), no value when it fails.
    static std::optional<QString> PdfFonts(const QString& path);

private:
    QTemporaryDir folder_;
    std::deque<bool> answers_;
    QStringList jobs_;
    int dialogs_ = 0;
};
