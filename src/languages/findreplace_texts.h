#pragma once
// The Replace All window's texts in the five interface languages.

#include "languages/form1_texts.h"

namespace Languages {

// The window (frmFindReplace) and its controls, in the order the window applies them.
TextTable FindReplaceTexts();

} // namespace Languages
