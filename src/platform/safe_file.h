#pragma once
// Whole files as bytes, safely: a write never leaves a half-written file in the place of a good one, and
// a read never blocks on something that is not a plain file.
//
// Every writer of a file the user cares about (settings, saved lists, autosave, batch results, layout
// files) goes through Write, and every whole-file reader through Read.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace SafeFile {

// Writes bytes as the file's whole new content. The old file stays as it was until every byte has reached
// the disk; only then the new file takes its place. Returns whether that happened; on failure the
// system's description of it goes to error when one is given, and no temporary file is left behind.
bool Write(const QString& path, QByteArrayView bytes, QString* error = nullptr);

// Larger files are not read: a full list is about 1.5 MB.
inline constexpr qint64 MaxReadSize = qint64(64) * 1024 * 1024;

enum class ReadStatus {
    Read,        // bytes holds the whole file
    Missing,     // nothing of that name
    Unreadable,  // no permission, a folder, a pipe, a device, larger than MaxReadSize, a read error
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QByteArray bytes;
};

// Reads a whole regular file. Opening never waits (a named pipe with no writer would wait for ever).
ReadResult Read(const QString& path);

// File names as the system gives them: bytes, usually UTF-8 but not always. NameFromNative keeps a byte
// that is not part of valid UTF-8 as the lone surrogate U+DC00 + byte, and NativeName turns that back into
// the byte, so a name from the command line opens the very file the system named.
QString NameFromNative(QByteArrayView bytes);
QByteArray NativeName(const QString& name);

} // namespace SafeFile
