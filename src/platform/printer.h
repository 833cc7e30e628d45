#pragma once
// The printer as the program uses it: a font, one text, the end of the document, with the system's print
// dialog before it when asked. Tests put their own service in place of the dialog and the default printer,
// so the real printing runs into a PDF file and no dialog ever shows.

#include <QString>
#include <optional>

class QPrinter;

namespace Printer {

class Backend {
public:
    virtual ~Backend() = default;
    // Readies a fresh printer for a job; the system's default printer unless replaced.
    virtual void prepare(QPrinter& printer) = 0;
    // The system's print dialog over the printer; false when the user cancels.
    virtual bool printDialog(QPrinter& printer) = 0;
};

// The service in use; the system's printers unless a test has put its own.
Backend& backend();
// nullptr puts the system's service back.
void setBackend(Backend* replacement);

struct Font {
    QString family;
    double pointSize = 12;
};

// Prints the text as one document, paginated by the printer, in the font given (without one, the
// printer's own); line ends of every kind break lines. With showDialog the print dialog comes first,
// and a cancelled dialog starts no document: the result is false then, true otherwise. Printer
// failures are not reported, as the program never reported them.
bool PrintText(const QString& text, const std::optional<Font>& font, bool showDialog);

} // namespace Printer
