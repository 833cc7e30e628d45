#pragma once
// The current interface language and the comparison every consumer of it uses.

#include <QString>

namespace Languages {

// The five identifiers, in the fixed order in which consumers test them.
inline constexpr int LanguageCount = 5;
enum LanguageIndex { LangEnglish = 0, LangGerman = 1, LangDutch = 2, LangPortuguese = 3, LangBrazilPortuguese = 4 };

// "English", "German", "Dutch", "Portuguese", "BrazilPortuguese".
const QString& LanguageName(int index);

// Whole, case-sensitive comparison in the fixed order; -1 when the text names none of the five.
int IndexOfLanguage(const QString& language);

// The current interface language. The program keeps it at one of the five identifiers.
extern QString Language;

} // namespace Languages
