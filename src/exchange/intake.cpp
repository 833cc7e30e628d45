/*
 * Feeds cast and crew XML to the reader with the main window's sheets, flags and actions, and
 * sorts out dropped files and document names. ImportXml works on whatever form.shared.XmlBuffer
 * holds, so the caller fills that first, as ImportFromClipboard does. The drop and name helpers
 * leave the window alone and just return their answer.
 */
#include "exchange/intake.h"

#include "mainwindow/form1.h"
#include "mainwindow/functions.h"
#include "platform/clipboard.h"
#include "platform/forms.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/safe_file.h"
#include "platform/text_editor_box.h"

#include <QCheckBox>
#include <QMimeData>
#include <QUrl>

namespace ImportExport {

namespace {

// Blanks only, as the command line is compared.
QStringView TrimBlanks(QStringView text)
{
    // Only the view shrinks, nothing is copied, so the result lives no longer than the caller's
    // text. A tab stays and makes a comparison fail.
    while (!text.isEmpty() && text.front() == u' ')
        text = text.mid(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// The path's bytes as the system named the file: toLocalFile takes them for UTF-8 and replaces the others.
QString LocalFileName(const QUrl& url)
{
    // A path on another host needs toLocalFile to keep the server name; the path alone would lose
    // it.
    if (!url.host().isEmpty())
        return url.toLocalFile();
    // Fully encoded, the path is pure ASCII, so toLatin1 loses nothing and %E4 decodes to the
    // single byte E4.
    return SafeFile::NameFromNative(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

} // namespace

ImportResult ImportXml(Form1& form)
{
    form.SheetCast->CommitEdit();
    form.SheetCrew->CommitEdit();
    // Values are matched by position; the flags at the end could trade places without a compile
    // error.
    ImportTarget target{form.SheetCast->Model(), form.SheetCrew->Model(), *form.SheetCrewRoles,
                        form.shared.XmlBuffer,   form.shared.CastChanged,  form.shared.CrewChanged,
                        form.shared.RoleSwitch};
    ImportOptions options;
    options.append = form.check_append->isChecked();
    options.crewRoleColumn = form.shared.CrewRoleColumn;
    options.colorNames = form.menu_colornames->isChecked();
    ImportHooks hooks;
    hooks.change2Cast = [&form] { form.Change2Cast(); };
    hooks.change2Crew = [&form] { form.Change2Crew(); };
    hooks.askSaveChanges = [&form](bool checkCast, bool checkCrew) {
        return functions::AskSaveChanges(form, checkCast, checkCrew);
    };
    hooks.profilerMode = [&form] { form.ProfilerMode(); };
    hooks.showInEditor = [&form](const QString& text) {
        form.EditorMode();
        Forms::SetText(form.text_editor, text);
    };
    hooks.setCaption = [&form](const QString& caption) { form.setWindowTitle(caption); };
    // Calls the reader's three-argument overload, not this function again.
    return ImportXml(target, options, hooks);
}

ImportResult ImportFromClipboard(Form1& form)
{
    // The buffer is overwritten before the test, so an empty clipboard also discards the text held
    // before.
    form.shared.XmlBuffer = Clipboard::GetText();
    if (form.shared.XmlBuffer.isEmpty())
        return ImportResult::NotCastCrewData;
    return ImportXml(form);
}

QStringList DroppedFiles(const QMimeData& data)
{
    QStringList files;
    if (data.hasUrls())
        for (const QUrl& url : data.urls())
            if (url.isLocalFile())
                files.append(LocalFileName(url));
    return files;
}

bool IsTextDrop(const QMimeData& data)
{
    // A dragged web link that offers text still counts as text, since DroppedFiles passes over
    // addresses that are not local files.
    return data.hasText() && DroppedFiles(data).isEmpty();
}

QString DocumentName(const QString& fileName)
{
    QStringView name(fileName);
    // A closing quote is looked for only after an opening one: "a.xml" in quotes becomes a.xml,
    // while a quote at the end alone stays.
    if (name.startsWith(u'"')) {
        name = name.mid(1);
        if (name.endsWith(u'"'))
            name.chop(1);
    }
    return name.toString();
}

DocumentKind KindOfDocument(const QString& name)
{
    if (TrimBlanks(name) == u"-PluginMode")
        return DocumentKind::PluginMode;
    // Endings match in either case, so CAST.XML is XmlText, but blanks are not trimmed here:
    // "cast.xml " ends in "xml " and gives Other.
    const QString ending = name.right(4).toLower();
    if (ending == u".xml" || ending == u".txt")
        return DocumentKind::XmlText;
    if (ending == u".ini")
        return DocumentKind::CustomLayout;
    return DocumentKind::Other;
}

} // namespace ImportExport
