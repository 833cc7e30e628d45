#pragma once
// The exchange's messages to the user, by key.

#include <QString>

namespace ImportExport {

// Shows the localized message box of the key and returns the button pressed.
int ShowMessage(const QString& key, const QString& A = QString(), const QString& B = QString());

} // namespace ImportExport
