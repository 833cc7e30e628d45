#pragma once
// The cast/crew exchange text of DVD Profiler: its two forms, the escaping of values and the air-date rule.

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

namespace ImportExport {

// Attribute form (written while "Profiler 3 Mode" is ticked) and element form.
enum class XmlForm { Profiler3Form, Profiler2Form };

inline constexpr char CastInformationRoot[] = "CastInformation";
inline constexpr char CrewInformationRoot[] = "CrewInformation";
inline constexpr char ActorInformationRoot[] = "ActorInformation";
inline constexpr char CreditInformationRoot[] = "CreditInformation";

// The title written when the title cell escapes to nothing.
inline constexpr char EmptyTitle[] = "empty";
inline constexpr QStringView VoiceMarker = u"(voice)";
inline constexpr QStringView UncreditedMarker = u"(uncredited)";
// DVD Profiler takes roles of at most this many characters.
inline constexpr int RoleLimit = 40;

// Replaces each character outside the plain set by its entity. A character the character table does not
// hold stays as it is, and CharacterNotFound is shown once for each such character.
QString EscapeXmlText(const QString& text);
// The most characters that EscapeXmlText can make of a text of this length.
qsizetype EscapedSizeBound(qsizetype length);
// EscapeXmlText into out, which has room for EscapedSizeBound(text.size()) characters, with the same
// messages; returns the end of what it wrote.
char16_t* EscapeXmlTextInto(QStringView text, char16_t* out);

// The air-date cell's text as yyyy-mm-dd when it reads as a date under the system's date settings: blanks
// at either end ignored, ISO first (what the reader keeps), then the locale's short and long date
// formats. No value for anything else; times and free-form month names are not dates here.
std::optional<QString> AirDateText(const QString& cellText, const QLocale& locale = QLocale::system());

// Text without the blanks (character 32 only) at its end, or at its start.
QString TrimTrailingBlanks(const QString& text);
QString TrimLeadingBlanks(const QString& text);

} // namespace ImportExport
