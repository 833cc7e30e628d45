// The main window's handlers that bring cast/crew XML in and write it to files: Import from Clipboard,
// the document opener, drops, Load XML File and Save XML File.
#include "mainwindow/form1.h"

#include "exchange/export_xml.h"
#include "exchange/intake.h"
#include "exchange/xml_files.h"
#include "languages/message_catalog.h"
#include "platform/forms.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/program_info.h"
#include "platform/prompts.h"
#include "platform/text_editor_box.h"
#include "platform/text_files.h"
#include "platform/wait_cursor.h"

#include <QFileInfo>
#include <QMimeData>

using namespace ImportExport;

namespace {

bool EditorShown(const Form1& form)
{
    return !form.text_editor->isHidden();
}

QString WithoutMnemonics(QString caption)
{
    return caption.remove(u'&');
}

} // namespace

void Form1::menu_import_Click()
{
    ImportFromClipboard(*this);
}

void Form1::LoadData(const QMimeData& data, bool editorMode)
{
    for (const QString& file : DroppedFiles(data))
        LoadDataFile(file, editorMode);
}

ImportResult Form1::LoadDataFile(const QString& commandLine, bool editorMode)
{
    const QString name = DocumentName(commandLine);
    switch (KindOfDocument(name)) {
    case DocumentKind::PluginMode:
        return ImportFromClipboard(*this);
    case DocumentKind::XmlText:
        shared.XmlBuffer = TextFiles::ReadTextFile(name);
        if (!editorMode)
            return ImportExport::ImportXml(*this);
        Forms::SetText(text_editor, shared.XmlBuffer);
        break;
    case DocumentKind::CustomLayout:
        if (editorMode)
            Forms::SetText(text_editor, TextFiles::ReadTextFile(name));
        else
            OpenLayoutFile(name);
        break;
    case DocumentKind::Other:
        break;
    }
    return ImportResult::NotCastCrewData;
}

void Form1::ImportDroppedData(const QMimeData& data)
{
    if (IsTextDrop(data)) {
        shared.XmlBuffer = data.text();
        ImportExport::ImportXml(*this);
    }
    LoadData(data, false);
}

void Form1::text_editor_OLEDragDrop(const QMimeData& data)
{
    if (IsTextDrop(data))
        Forms::SetText(text_editor, data.text());
    LoadData(data, true);
}

void Form1::ob_cast_OLEDragDrop(const QMimeData& data)
{
    ImportDroppedData(data);
}

void Form1::ob_crew_OLEDragDrop(const QMimeData& data)
{
    ImportDroppedData(data);
}

void Form1::menu_loadxml_Click()
{
    Prompts::FileDialogRequest request;
    request.filter = XmlFileFilter();
    request.filterIndex = XmlFilterIndex;
    request.fileName = QStringLiteral("*.xml");
    request.initDir = shared.InitLoadDir;
    const std::optional<Prompts::FileDialogResult> chosen = Prompts::OpenFile(request);
    if (!chosen || chosen->path.isEmpty())
        return;
    const QString path = chosen->path;
    shared.InitLoadDir = FolderOf(path);
    if (SameFolder(shared.InitSaveDir, ProgramInfo::ProgramFolder()))
        shared.InitSaveDir = shared.InitLoadDir;

    const WaitCursor wait;
    bool shown = true;
    if (EditorShown(*this)) {
        Forms::SetText(text_editor, TextFiles::ReadTextFile(path));
    } else {
        shared.XmlBuffer = TextFiles::ReadTextFile(path);
        shown = ImportExport::ImportXml(*this) == ImportResult::Imported;
    }
    // The caption names the file only when its text is what the window now shows.
    if (shown)
        setWindowTitle(QFileInfo(path).fileName());
}

void Form1::menu_savexml_Click()
{
    const bool cast = shared.CastViewActive;
    const bool editor = EditorShown(*this);
    ProposedNameInput input;
    input.title = (cast ? SheetCast : SheetCrew)->Model().Value(Sheets::TitleCell);
    input.castActive = cast;
    input.appendListName = m_AppendtoFilename->isChecked();
    input.editorShown = editor;
    input.caption = windowTitle();
    input.defaultWindowTitle = shared.DefaultWindowTitle;
    input.untitledName = shared.UntitledName;
    input.titlePlaceholder = shared.TitlePlaceholder;
    input.episodeNo = SheetCast->Model().Value(Sheets::EpisodeNoCell);
    const QString name = ProposedFileName(input);
    setWindowTitle(name);

    if (menu_saveboth->isChecked() && !editor) {
        if (shared.DisplayBothSheets)
            SheetCast->setFocus(Qt::OtherFocusReason);
        Change2Cast();
        SaveDataFile(QString(name).replace(QStringLiteral("_Crew"), QStringLiteral("_Cast")), true);
        Change2Crew();
        SaveDataFile(QString(name).replace(QStringLiteral("_Cast"), QStringLiteral("_Crew")), true);
    } else {
        SaveDataFile(name, true);
    }
}

bool Form1::SaveDataFile(const QString& fileName, bool showDialog, bool* writeFailed)
{
    if (writeFailed)
        *writeFailed = false;
    const bool editor = EditorShown(*this);
    const bool cast = shared.CastViewActive;
    bool& changed = shared.Changed(cast);
    // The export may clear the flag; unless the file is written, the list still counts as changed.
    const bool changedBefore = changed;
    if (!editor)
        ImportExport::ExportXml(*this);

    if (!showDialog) {
        TextFiles::WriteTextFile(fileName, shared.XmlBuffer);
        return false;
    }

    Prompts::FileDialogRequest request;
    request.filter = XmlFileFilter();
    request.filterIndex = XmlFilterIndex;
    request.fileName = fileName;
    request.defaultExt = QStringLiteral("xml");
    request.confirmOverwrite = [](const QString& path) {
        return Languages::ShowLocalizedMessage(QStringLiteral("OverwriteFile"), QFileInfo(path).fileName())
               == Prompts::vbYes;
    };
    if (menu_saveboth->isChecked() && !editor)
        request.title = WithoutMnemonics((cast ? menu_viewcast : menu_viewcrew)->caption());
    request.initDir = menu_twopaths->isChecked() ? (cast ? shared.InitSaveDir : shared.InitSaveDir2) : shared.InitLoadDir;
    const std::optional<Prompts::FileDialogResult> chosen = Prompts::SaveFile(request);
    if (!chosen || chosen->path.isEmpty()) {
        changed = changedBefore;
        return false;
    }
    const QString path = chosen->path;

    QString error;
    bool written;
    {
        const WaitCursor wait;
        written = TextFiles::WriteTextFile(path, (editor ? text_editor->text() : shared.XmlBuffer) + QStringLiteral("\r\n"), &error);
    }
    if (!written) {
        changed = changedBefore;
        if (writeFailed)
            *writeFailed = true;
        Languages::ShowLocalizedMessage(QStringLiteral("SaveFileError"), path, QString(), error);
        return false;
    }

    const QString folder = FolderOf(path);
    if (menu_twosavepaths->isChecked() && !cast)
        shared.InitSaveDir2 = folder;
    else
        shared.InitSaveDir = folder;
    // The load folder follows the folder just saved to (a crew save with separate cast/crew folders moves
    // only the crew folder, yet the next open should start where the user just was).
    if (SameFolder(shared.InitLoadDir, ProgramInfo::ProgramFolder()) || !menu_twopaths->isChecked())
        shared.InitLoadDir = folder;
    if (!editor)
        changed = false;
    return true;
}
