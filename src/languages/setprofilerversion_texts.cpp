#include "languages/setprofilerversion_texts.h"

namespace Languages {

namespace {

constexpr QStringView kTitle = u"Set DVD Profiler Version";
constexpr QStringView kQuestion = u"With which version of DVD Profiler do you want to exchange data?";

// Rows: name, design text, then English, German, Dutch, Portuguese, Brazilian Portuguese.
constexpr TextRow kSetProfilerVersion[] = {
    {u"frmSetProfilerVersion", kTitle, {kTitle, u"DVD Profiler Version einstellen", u"Kies DVD Profiler versie", u"", u""}},
    {u"label_versionquestion", kQuestion,
     {kQuestion, u"Mit welcher Version von DVD Profiler möchten Sie Daten austauschen?",
      u"Met welke versie van DVD Profiler wilt u gegevens uitwisselen?", u"", u""}},
    {u"ob_profiler24", u"DVD Profiler 2.4", {}},
    {u"ob_profiler25", u"DVD Profiler 2.5", {}},
    {u"check_remember", u"Do not ask again", {u"Do not ask again", u"Nicht mehr fragen", u"Niet nogmaals vragen", u"", u""}},
    {u"cb_continue", u"Continue", {u"Continue", u"Weiter", u"Doorgaan", u"", u""}},
};

} // namespace

TextTable SetProfilerVersionTexts() { return kSetProfilerVersion; }

} // namespace Languages
