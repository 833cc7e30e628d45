#pragma once
// The printed form of a list: every cell of columns A to D padded with blanks to one column width, and the
// width the user types before each print or preview.

#include "sheets/sheet_model.h"

#include <QString>
#include <optional>

namespace Sheets {

// The width when the answer is no number or out of range.
inline constexpr int DefaultPrintWidth = 15;
// Wider columns would build gigabytes of text from a full list.
inline constexpr int MaxPrintWidth = 1000;

// The text followed by blanks up to width characters (UTF-16 units); a text as long or longer, or a width
// of 0 or less, leaves it as it is.
QString PadRight(const QString& text, int width);

// The title line (A1, a TAB, B1), an empty line, the headings A3 to D3, then one line per data row from
// row 4 down to the list's end, the first row whose name cells (given by names) are all empty; each cell
// of A to D padded to width, every line ended by CR LF. Column E is never printed.
QString SheetToText(const Grid::GridModel& sheet, int width, const CastColumns& names);

// The width from the answer to the width question; no value when the command stops: Cancel, an empty
// answer, and, when negativeStops, a number below 0. A number is rounded half to even; no number, or
// one outside -32768 to MaxPrintWidth, gives DefaultPrintWidth.
std::optional<int> PrintWidthFromAnswer(const std::optional<QString>& answer, bool negativeStops);

} // namespace Sheets
