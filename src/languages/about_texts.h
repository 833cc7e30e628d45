#pragma once
// The About box's texts and the credits window's caption in the five interface languages.

#include "languages/form1_texts.h"

namespace Languages {

// In the order the About texts are applied: the About caption, lblDisclaimer, the credits window's caption
// (frm_thanks), cb_thanks. The frmAbout row holds only the caption's first word; the program's title follows it.
TextTable AboutTexts();

} // namespace Languages
