#include "exchange/xml_files.h"

#include "exchange/intake.h"
#include "languages/message_catalog.h"
#include "mainwindow/form1.h"
#include "platform/codepage.h"
#include "platform/grid_view.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace ImportExport {

QString XmlFileFilter()
{
    return QStringLiteral("All files (*)|*|XML files (*.xml)|*.xml|Text files (*.txt)|*.txt");
}

QString CleanFileName(const QString& text)
{
    QString name = text;
    name.replace(u':', QStringLiteral(" -"));
    for (QChar c : {u'?', u'\\', u'/', u'*', u'<', u'>'})
        name.remove(c);
    name.replace(u'"', u'\'');
    return name;
}

QString ProposedFileName(const ProposedNameInput& input)
{
    const QString suffix = input.castActive ? QStringLiteral("_Cast") : QStringLiteral("_Crew");
    QString name = input.title + (input.appendListName ? suffix : QString()) + QStringLiteral(".xml");
    if (input.editorShown)
        name = input.caption == input.defaultWindowTitle ? input.untitledName + QStringLiteral(".txt") : input.caption;

    QString stem = name;
    stem.remove(QStringLiteral("_Cast")).remove(QStringLiteral("_Crew"));
    // An empty title would give a name that is all extension, a hidden file here.
    if (stem == input.titlePlaceholder + QStringLiteral(".xml") || stem == QStringLiteral(".xml"))
        name = input.untitledName + QStringLiteral(".xml");
    name = CleanFileName(name);

    if (!input.episodeNo.isEmpty()) {
        const QString prefix = CleanFileName((input.episodeNo.size() == 1 ? QStringLiteral("0") : QString())
                                             + input.episodeNo + QStringLiteral(" - "));
        // The caption of the editor view is the last name proposed, which already has its prefix.
        if (!name.startsWith(prefix))
            name = prefix + name;
    }
    return name;
}

QString FolderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

bool SameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}

} // namespace ImportExport

namespace functions {

namespace {

// One list's question; false when the user cancels or the save does not happen.
bool AskSaveList(Form1& form, bool cast)
{
    const int answer = Languages::ShowLocalizedMessage(cast ? QStringLiteral("SaveCastChanges")
                                                            : QStringLiteral("SaveCrewChanges"));
    if (answer == Prompts::vbCancel)
        return false;
    if (answer != Prompts::vbYes)
        return true;
    // The grid view as a whole, not only the editor box hidden: the save takes the grid path either way,
    // and a window that stays open should not show the grid under the editor's menus.
    form.ProfilerMode();
    if (cast)
        form.Change2Cast();
    else
        form.Change2Crew();
    const Grid::GridView* sheet = cast ? form.SheetCast : form.SheetCrew;
    return form.SaveDataFile(ImportExport::CleanFileName(sheet->Model().Value(Sheets::TitleCell)), true);
}

} // namespace

bool AskSaveChanges(Form1& form, bool checkCast, bool checkCrew)
{
    if (checkCast && form.shared.CastChanged && !AskSaveList(form, true))
        return false;
    if (checkCrew && form.shared.CrewChanged && !AskSaveList(form, false))
        return false;
    return true;
}

} // namespace functions
