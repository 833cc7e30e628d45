#pragma once
// The attribute form (roots CastInformation and CrewInformation): a text counts only when it is
// well-formed XML to its end, with either root and that root's row container.

#include "exchange/xml_read_list.h"

#include <QString>
#include <optional>

namespace ImportExport {

// Whether Qt's parser may be given the text: it holds no declaration ("<!" that opens neither a comment
// nor a CDATA section, so no document type and no entity) and no tag with more than MaxAttributes
// attributes. Qt expands declared entities far past what memory holds, and its duplicate-attribute check
// grows with the square of a tag's attributes. Linear in the text.
bool FitsQtParser(QStringView text);

// The reading by Qt's stream parser, of texts that fit it; no value for any other. It decides every text the fast reader leaves open, and it is the
// reference the fast reader is held to.
std::optional<ReadList> ReadAttributeFormWithQt(const QString& text, const CrewRoleTable& roles);

// The fast reader where it can decide, Qt's parser for everything else. No value for a text that is not
// in the attribute form.
std::optional<ReadList> ReadAttributeForm(const QString& text, const CrewRoleTable& roles);

} // namespace ImportExport
