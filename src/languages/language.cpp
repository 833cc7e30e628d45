/*
 * Maps language indices to their identifiers and back, and holds the mutable global that names the
 * current language.
 */
#include "languages/language.h"

#include <array>

namespace Languages {

QString Language = QStringLiteral("English");

const QString& LanguageName(int index)
{
    static const std::array<QString, LanguageCount> names = {
        QStringLiteral("English"), QStringLiteral("German"), QStringLiteral("Dutch"),
        QStringLiteral("Portuguese"), QStringLiteral("BrazilPortuguese")};
    // Handed out by reference for an index out of range, so it has to outlive the call.
    static const QString none;
    return index >= 0 && index < LanguageCount ? names[size_t(index)] : none;
}

int IndexOfLanguage(const QString& language)
{
    for (int i = 0; i < LanguageCount; ++i)
        if (language == LanguageName(i))
            return i;
    return -1;
}

} // namespace Languages
