#pragma once
// The name colouring of both sheets: first, middle and last names in their own font colours in rows 4 to
// 10000, role and credit columns plain; or every list cell plain again.

#include "sheets/sheet_model.h"

namespace Sheets {

// The crew sheet: A, B, C in the name colours, D and E plain; or A to E plain.
void ColorCrewNames(Grid::GridModel& crew, bool enable);
// The cast sheet by its column order; or A to D plain.
void ColorCastNames(Grid::GridModel& cast, bool enable, CastColumnOrder order);

} // namespace Sheets
