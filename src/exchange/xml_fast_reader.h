#pragma once
// A reader of the attribute form that needs no general XML parser: it knows exactly the XML the cast/crew
// texts use (an optional XML declaration, elements with attributes, character data, the five predefined
// entities and character references) and checks that subset as strictly as XML does. A text with anything
// else in it (a document type, a CDATA section, a comment, a processing instruction, a prefixed or
// non-ASCII name, a character Qt's reading would change) it leaves undecided, for Qt's parser.

#include "exchange/xml_read_list.h"

#include <QStringView>

namespace ImportExport {

enum class FastReadOutcome {
    Read,         // well-formed, with either root and its row container: the list holds the reading
    OtherRoot,    // the document element is neither root, so the text is not the attribute form
    Rejected,     // not well-formed, or a root without its row container
    Unsupported,  // something outside the subset: the text is left undecided
};

struct FastRead {
    FastReadOutcome outcome = FastReadOutcome::Unsupported;
    ReadList list;  // only with Read
};

FastRead ReadAttributeFormFast(QStringView text, const CrewRoleTable& roles);

} // namespace ImportExport
