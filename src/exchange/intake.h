#pragma once
// The ways cast/crew XML comes into the main window without a file dialog: the reader as the window runs
// it, the clipboard, drops and the names of the document opener.

#include "exchange/xml_reader.h"

#include <QString>
#include <QStringList>

class Form1;
class QMimeData;

namespace ImportExport {

// Runs the reader over form.shared.XmlBuffer with the window's sheets, option marks and views.
ImportResult ImportXml(Form1& form);

// XmlBuffer := the clipboard's text; the reader runs when it is not empty (NotCastCrewData when it is).
ImportResult ImportFromClipboard(Form1& form);

// The local files a drop carries, in its order.
QStringList DroppedFiles(const QMimeData& data);
// Whether a drop counts as text: it offers text and no local file (file managers put the paths on a file
// drag as text too).
bool IsTextDrop(const QMimeData& data);

// The name the document opener works with: one pair of surrounding double quotes removed; a lone quote
// leaves nothing.
QString DocumentName(const QString& fileName);

// What the document opener does with a name, by its ending.
enum class DocumentKind { PluginMode, XmlText, CustomLayout, Other };
DocumentKind KindOfDocument(const QString& name);

} // namespace ImportExport
