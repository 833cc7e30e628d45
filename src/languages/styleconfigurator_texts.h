#pragma once
// The layout configurator's texts in the five interface languages, in the order its text procedures write
// them. The row named "frm_StyleConfigurator" is the window's caption. The link's text is apart from the
// table: no control takes it directly (the window's Resize shows it).

#include "languages/form1_texts.h"

#include <optional>

namespace Languages {

TextTable StyleConfiguratorTexts();

// The "get more" link's text of the language last applied to the configurator; empty until then.
extern QString MoreLayoutsLinkText;
// The link's text in a language (a LanguageIndex); none for any other number.
std::optional<QString> MoreLayoutsLinkTextIn(int language);

} // namespace Languages
