#pragma once
// Whole files for tests that set up or read back what the program wrote.

#include <QByteArray>
#include <QString>

// The file's bytes, or "<no file>" when it cannot be read, so a missing file never equals an empty one.
QByteArray FileBytes(const QString& path);

// Writes the bytes as the whole file, making its folder first; a failure fails the test.
void WriteBytes(const QString& path, const QByteArray& bytes);
