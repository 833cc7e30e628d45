#pragma once
// The search of Find and Find Next in the text editor view, and the words of the Find dialog's hidden
// both-sheets preset.

#include <QString>
#include <QStringView>

class TextEditorBox;

namespace Sheets {

// Looks for the text from the end of the editor's selection on (the cursor when nothing is selected) and
// selects the first place that holds it. At the end of the text it puts the cursor there and asks whether
// to search again from the beginning, as often as the user says Yes. An empty text does nothing: it
// would be "found" nowhere and the question would come back for ever.
void FindInEditor(TextEditorBox& editor, const QString& text, bool caseSensitive);

// Cancel in the Find dialog with exactly this word in its box switches the preset on.
inline constexpr QStringView BothSheetsWord = u"wren";
// The custom layout the preset loads.
inline constexpr QStringView BothSheetsLayout = u"BothSheets";

} // namespace Sheets
