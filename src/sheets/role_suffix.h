#pragma once
// The role suffix tools of the cast sheet: a marker such as " (voice)" appended to the roles of the selected
// rows unless the role holds it already, or the whole role set to "Himself", "Herself" or "Themselves".

#include "platform/grid_model.h"
#include "sheets/sheet_model.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace Sheets {

enum class RoleSuffix { Uncredited, Voice, Puppeteer, VoiceGerman, VoiceDutch, VoicePortuguese, VoiceBrazilPortuguese };

struct RoleSuffixText {
    QStringView contained;  // a role holding this anywhere (same capitals) takes nothing
    QStringView appended;
};

RoleSuffixText TextOf(RoleSuffix suffix);

// The voice marker of the dubbing language that the interface language speaks; none for English.
std::optional<RoleSuffix> LocalVoiceSuffix(QStringView language);

// The rows these commands visit are the selection's list rows that hold a name and are no divider, so that a
// whole-column selection writes nothing into the empty rows below the list and a divider stays one.

// Appends the text to the role of each visited row whose role does not contain `contained`; an empty
// `contained` counts as contained. Returns the number of rows visited, appended to or not.
int AppendRoleSuffix(Grid::GridModel& cast, const Grid::Range& selection, CastColumnOrder order,
                     const QString& contained, const QString& appended);
// Sets the role of each visited row; returns the number of rows visited.
int SetRoleText(Grid::GridModel& cast, const Grid::Range& selection, CastColumnOrder order, const QString& role);

} // namespace Sheets
