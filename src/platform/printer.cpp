#include "platform/printer.h"

#include "platform/prompts.h"

#include <QApplication>
#include <QFont>
#include <QPrintDialog>
#include <QPrinter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

namespace Printer {

namespace {

class QtBackend final : public Backend {
public:
    // A fresh QPrinter already stands for the system's default printer.
    void prepare(QPrinter&) override {}

    bool printDialog(QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        return Prompts::RunModal(dialog) == QDialog::Accepted;
    }
};

Backend* current = nullptr;

} // namespace

Backend& backend()
{
    static QtBackend system;
    return current ? *current : system;
}

void setBackend(Backend* replacement) { current = replacement; }

bool PrintText(const QString& text, const std::optional<Font>& font, bool showDialog)
{
    QPrinter printer(QPrinter::HighResolution);
    backend().prepare(printer);
    if (showDialog && !backend().printDialog(printer))
        return false;
    QTextDocument document;
    // Laid out for the printer's own page, the document prints as it stands, with nothing added: a
    // document without a page size would get page numbers.
    document.documentLayout()->setPaintDevice(&printer);
    document.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    if (font) {
        QFont chosen(font->family);
        chosen.setPointSizeF(font->pointSize);
        // Where the family is missing, another fixed-pitch font keeps the columns in line.
        chosen.setStyleHint(QFont::Monospace);
        chosen.setFixedPitch(true);
        document.setDefaultFont(chosen);
    }
    document.setPlainText(text);
    document.print(&printer);
    return true;
}

} // namespace Printer
