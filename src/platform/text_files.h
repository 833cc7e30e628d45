#pragma once
// Whole text files: the XML, help, batch and layout files are read and written through these two.
//
// Files are written in the program's code page (Windows-1252). A file is read in that code page too,
// unless it says it is UTF-8: it starts with the UTF-8 byte order mark, or its XML declaration names
// UTF-8 (and its bytes are valid UTF-8). Line ends are neither converted nor added.

#include <QByteArrayView>
#include <QString>

namespace TextFiles {

// The file's text, or "" when it is missing, unreadable (see SafeFile::Read) or empty.
QString ReadTextFile(const QString& path);

// The text of a file's bytes by the rule above; a byte order mark is dropped.
QString DecodeText(QByteArrayView bytes);

// Writes exactly the text (no BOM, no line end added; characters outside the code page as "?"), through
// SafeFile::Write: the old file stays whole until the new content is complete. Returns whether the file
// was written; on failure the system's description of it goes to error when one is given.
bool WriteTextFile(const QString& path, const QString& text, QString* error = nullptr);

} // namespace TextFiles
