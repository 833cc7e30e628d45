#pragma once
// The DVD Profiler version dialog's texts. Only English, German and Dutch have their own; under both
// Portuguese languages the dialog keeps its design texts.

#include "languages/form1_texts.h"

namespace Languages {

// The window (frmSetProfilerVersion) and its controls; the option buttons carry only design texts.
TextTable SetProfilerVersionTexts();

} // namespace Languages
