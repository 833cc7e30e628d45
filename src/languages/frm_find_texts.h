#pragma once
// The Find dialog's texts in the five interface languages, in the order its text procedures write them.
// The row named "frmFind" is the window's own caption.

#include "languages/form1_texts.h"

namespace Languages {

TextTable FindTexts();

} // namespace Languages
