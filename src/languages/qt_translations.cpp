#include "languages/qt_translations.h"

#include "languages/language.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>

#include <memory>

namespace Languages {

namespace {

std::optional<QString>& FolderOverride()
{
    static std::optional<QString> folder;
    return folder;
}

QString CatalogueFolder()
{
    return FolderOverride() ? *FolderOverride() : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

struct Installed {
    std::unique_ptr<QTranslator> translator;
    QString name;
    int language = LangEnglish;
    QString folder;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

// QMenu keeps its item sizes until an item changes; a key name that grew ("Shift" to "Umschalt") would be cut.
void RefreshMenuShortcuts()
{
    const QList<QWidget*> widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (!menu)
            continue;
        for (QAction* action : menu->actions()) {
            if (action->shortcut().isEmpty())
                continue;
            QActionEvent changed(QEvent::ActionChanged, action);
            QCoreApplication::sendEvent(menu, &changed);
        }
    }
}

} // namespace

QStringList QtCatalogueNames(int language)
{
    switch (language) {
    case LangGerman: return {QStringLiteral("qtbase_de")};
    case LangDutch: return {QStringLiteral("qtbase_nl")};
    // Qt may have only one of the two Portuguese catalogues; its buttons and key names read right in both.
    case LangPortuguese:
        return {QStringLiteral("qtbase_pt_PT"), QStringLiteral("qtbase_pt"), QStringLiteral("qtbase_pt_BR")};
    case LangBrazilPortuguese:
        return {QStringLiteral("qtbase_pt_BR"), QStringLiteral("qtbase_pt"), QStringLiteral("qtbase_pt_PT")};
    default: return {};
    }
}

QString InstallQtTranslations(int language)
{
    // Every resize of the main window applies its texts again: the same language costs nothing.
    const QString folder = CatalogueFolder();
    Installed& current = Current();
    if (language == current.language && folder == current.folder)
        return current.name;

    auto next = std::make_unique<QTranslator>();
    QString nextName;
    for (const QString& name : QtCatalogueNames(language)) {
        // The exact file only: QTranslator would otherwise try shorter names of its own.
        const QString file = QDir(folder).filePath(name + QStringLiteral(".qm"));
        if (QFileInfo::exists(file) && next->load(file)) {
            nextName = name;
            break;
        }
    }
    if (nextName.isEmpty())
        next.reset();

    const bool changed = nextName != current.name || (next && folder != current.folder);
    if (changed && current.translator)
        QCoreApplication::removeTranslator(current.translator.get());
    if (changed && next)
        QCoreApplication::installTranslator(next.get());
    if (changed)
        current.translator = std::move(next);
    current.name = nextName;
    current.language = language;
    current.folder = folder;
    if (changed)
        RefreshMenuShortcuts();
    return current.name;
}

void SetQtCatalogueFolderOverride(std::optional<QString> folder) { FolderOverride() = std::move(folder); }

} // namespace Languages
