#pragma once
// The attribute form (roots CastInformation and CrewInformation): a text counts only when it is
// well-formed XML to its end, with either root and that root's row container.

#include "exchange/xml_read_list.h"

#include <QString>
#include <optional>

namespace ImportExport {

// The reading by Qt's stream parser. It decides every text the fast reader leaves open, and it is the
// reference the fast reader is held to.
std::optional<ReadList> ReadAttributeFormWithQt(const QString& text, const CrewRoleTable& roles);

// The fast reader where it can decide, Qt's parser for everything else. No value for a text that is not
// in the attribute form.
std::optional<ReadList> ReadAttributeForm(const QString& text, const CrewRoleTable& roles);

} // namespace ImportExport
