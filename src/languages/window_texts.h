#pragma once
// Where a secondary window's text table leads: a row named after the window sets its caption, a row
// "<control>.ToolTipText" that control's tip, any other row the caption of the control of that object name
// inside it.

#include "languages/form1_texts.h"

class QWidget;

namespace Languages {

// A setter for ApplyTexts over the window. It takes buttons, check boxes, labels and frames, and refuses
// a name that leads to none of them.
TextSetter WindowTextSetter(QWidget& window);

// The table's texts of the language (a LanguageIndex) applied to the window; the names it refused.
QStringList ApplyWindowTexts(QWidget& window, TextTable table, int language);

// The language a secondary window applies: the index of the current Language, -1 for none of the five, so that
// the window keeps its design texts.
int CurrentLanguageIndex();

} // namespace Languages
