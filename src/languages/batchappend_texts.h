#pragma once
// The batch merge window's texts in the five interface languages.

#include "languages/form1_texts.h"

namespace Languages {

// Rows in the order the text procedures write them. "frm_batchappend" is the window's caption; a name
// ending in ".ToolTipText" is that control's tool tip. The Portuguese columns hold the English texts.
TextTable BatchAppendTexts();

} // namespace Languages
