#pragma once
// The spreadsheet's colours by index, as the font and fill colour operations take them.

#include <QColor>

namespace Grid {

// The standard 56-colour palette, as 0xBBGGRR numbers; index 0 (none/automatic) and indexes outside 1-56
// give -1.
int PaletteColor(int index);
// The first palette index with this 0xBBGGRR colour; 0 when there is none.
int PaletteIndexOf(int bgr);
// A 0xBBGGRR number as a colour.
QColor ColorFromBgr(int bgr);

} // namespace Grid
