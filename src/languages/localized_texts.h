#pragma once
// Input boxes, short texts and the custom-append caption in the current interface language.

#include <QString>
#include <optional>

namespace Languages {

// Shows an input box with the key's prompt and title and defaultText preset. Returns the text in the
// box on OK (possibly empty) and no value on Cancel. An unknown key still shows the box, untitled.
std::optional<QString> AskLocalizedInput(const QString& key, const QString& defaultText = QString());

// A short text of the batch window; no value for a key it does not hold.
std::optional<QString> GetLocalizedText(const QString& key);

// The caption of the custom-append button and menu item for the given custom suffix.
std::optional<QString> GetCustomAppendCaption(const QString& customAppend);

} // namespace Languages
