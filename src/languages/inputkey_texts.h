#pragma once
// The Encrypt/Decrypt key window's texts in the five interface languages.

#include "languages/form1_texts.h"

namespace Languages {

// The window (frm_inputkey) and its controls, in the order the window applies them.
TextTable InputKeyTexts();

} // namespace Languages
