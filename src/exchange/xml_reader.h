#pragma once
// The reader of the cast/crew XML: recognises the attribute form by parsing it and the element form by its
// root tags, and reads either into the cast or the crew sheet, appending below the list or replacing it.

#include "exchange/list_sheets.h"

#include <QString>
#include <functional>
#include <optional>

namespace Grid {
class GridModel;
}

namespace ImportExport {

// What the reader works on and the shared values it reads and writes.
using ImportTarget = ListSheets;

// The settings the reader reads.
struct ImportOptions {
    bool append = false;                            // check_append: "Append Cast/Crew"
    QString crewRoleColumn = QStringLiteral("1");  // CrewRoleColumn: the language of crew column E
    bool colorNames = false;                        // menu_colornames, for the order switch
};

// What the reader asks of the main window. An empty function does nothing; an empty askSaveChanges says
// go on.
struct ImportHooks {
    std::function<void()> change2Cast;
    std::function<void()> change2Crew;
    // AskSaveChanges(CheckCast, CheckCrew): false stops the import.
    std::function<bool(bool checkCast, bool checkCrew)> askSaveChanges;
    std::function<void()> profilerMode;
    // EditorMode, then the editor shows the text.
    std::function<void(const QString& text)> showInEditor;
    std::function<void(const QString& caption)> setCaption;
};

enum class ImportResult {
    Imported,         // the text was read into a list
    Failed,           // the text broke off (the rows up to there stay) and the InvalidData box was shown
    Cancelled,        // the ask-to-save check said stop
    NotCastCrewData,  // neither form (the InvalidData box was shown), or an element form without any row
};

// Reads target.xmlBuffer into the list it holds. On every way out the cast sheet stands in the order
// roleSwitch names and its screen updating is on. An element-form import leaves the decoded text in
// xmlBuffer (unless the save of the ask-to-save check replaced it).
ImportResult ImportXml(ImportTarget& target, const ImportOptions& options, const ImportHooks& hooks);

// The most CharacterNotFound boxes one decoding shows, and the most characters of an entity text a box
// shows before "...".
inline constexpr qsizetype MaxEntityReports = 20;
inline constexpr qsizetype MaxShownEntity = 40;

// The element form's entity decoding: every "&" up to the next ";" is one entity; "&apos;" and the entities
// of the character table become their characters, any other stays and is reported with CharacterNotFound,
// once for each distinct entity text and for the first MaxEntityReports of them, cut to MaxShownEntity
// characters. A produced character is
// never decoded again. No value when an "&" has no ";" after it.
std::optional<QString> DecodeXmlEntities(const QString& text);

} // namespace ImportExport
