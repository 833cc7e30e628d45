#pragma once
// The program's message boxes, chosen by key and shown in the current interface language.

#include <QString>

namespace Languages {

// Shows the message box of the key and returns the button pressed: 1 OK, 2 Cancel, 6 Yes, 7 No.
// A and B go where the key's texts take them (an insert a key does not use is passed empty);
// systemError is the failure description that "SaveFileError" shows as its title.
// A key the catalogue does not hold shows nothing and returns OK.
int ShowLocalizedMessage(const QString& key, const QString& A = QString(), const QString& B = QString(),
                         const QString& systemError = QString());

} // namespace Languages
