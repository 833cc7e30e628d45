#pragma once
// Qt's own texts (the standard buttons of message boxes and dialogs, the key names of menu shortcuts) in
// the interface language, from Qt's translation catalogues; English where Qt has none for the language.

#include <QString>
#include <QStringList>
#include <optional>

namespace Languages {

// The catalogue names to try for a language (LanguageIndex), most fitting first; empty for English.
QStringList QtCatalogueNames(int language);

// Loads the first of the language's catalogues that loads from the catalogue folder and puts it in place
// of the one before; English, an unknown index or no catalogue found leaves Qt in English. The open menus
// are told that their shortcut texts changed. Asking again for the catalogue in use does nothing. Returns
// the name of the catalogue in use ("qtbase_de"), or "" for English.
QString InstallQtTranslations(int language);

// For tests: another catalogue folder in place of Qt's own; no value goes back to Qt's.
void SetQtCatalogueFolderOverride(std::optional<QString> folder);

} // namespace Languages
