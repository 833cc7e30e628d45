#pragma once
// The program's version history, newest first, in English whatever the interface language.

#include <QString>

namespace ChangeNotes {

// One line per item: the first item of a version as the version, a tab and the item; every further item as
// a tab and the item. Lines are joined by CR LF, with none after the last.
QString GetChangeNotes();

} // namespace ChangeNotes
