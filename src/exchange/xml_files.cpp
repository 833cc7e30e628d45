/*
 * Turns list titles and editor captions into file names for saving, and reduces paths to folders
 * that can be compared. ProposedFileName picks a base name, falls back to the untitled name,
 * cleans the result and only then adds the episode prefix. Nothing is kept between calls.
 */
#include "exchange/xml_files.h"

#include "platform/codepage.h"

#include <QDir>
#include <QFileInfo>

namespace ImportExport {

QString XmlFileFilter()
{
    // XmlFilterIndex counts these entries from 1, so the XML pair must stay second.
    return QStringLiteral("All files (*)|*|XML files (*.xml)|*.xml|Text files (*.txt)|*.txt");
}

QString CleanFileName(const QString& text)
{
    QString name = text;
    // The blank after the colon stays: "Alien: Covenant" becomes "Alien - Covenant".
    name.replace(u':', QStringLiteral(" -"));
    for (QChar c : {u'?', u'\\', u'/', u'*', u'<', u'>'})
        name.remove(c);
    name.replace(u'"', u'\'');
    return name;
}

QString WithXmlExtension(const QString& name)
{
    if (name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive)
        || name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return name;
    return name + QStringLiteral(".xml");
}

QString ProposedFileName(const ProposedNameInput& input)
{
    const QString suffix = input.castActive ? QStringLiteral("_Cast") : QStringLiteral("_Crew");
    QString name = input.title + (input.appendListName ? suffix : QString()) + QStringLiteral(".xml");
    if (input.editorShown)
        name = input.caption == input.defaultWindowTitle ? input.untitledName + QStringLiteral(".txt")
                                                         : WithXmlExtension(input.caption);

    // Suffixes are stripped from a copy, so a placeholder title is recognised with "_Cast"
    // attached while name keeps its suffix.
    QString stem = name;
    stem.remove(QStringLiteral("_Cast")).remove(QStringLiteral("_Crew"));
    // An empty title would give a name that is all extension, a hidden file here.
    if (stem == input.titlePlaceholder + QStringLiteral(".xml") || stem == QStringLiteral(".xml"))
        name = input.untitledName + QStringLiteral(".xml");
    name = CleanFileName(name);

    if (!input.episodeNo.isEmpty()) {
        // Episode "5" gives "05 - ", "12" gives "12 - ". Cleaned like name, so that startsWith
        // compares like with like.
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
    // Compares text only: "/a/../b" equals "/b", but letter case counts and symbolic links are not
    // resolved.
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}

} // namespace ImportExport
