#pragma once
// The Encrypt/Decrypt tool's transform: each character's Windows-1252 code combined with the key's by XOR.
// It hides a text from a casual glance and gives it back when run again with the same key; it protects
// nothing and is no encryption.

#include <QString>
#include <QStringView>

namespace TextScramble {

// A character with no Windows-1252 code counts as "?". The key moves on by one for every character and
// starts again at its first; a character equal to its key character, or whose result would be code 26,
// stays as it is. An empty key gives the text unchanged. Run twice with the same key it gives back a text of
// Windows-1252 characters without codes 0 and 26 (a 0 comes back as the key character, as the first run makes
// it equal to that).
QString Scramble(QStringView text, QStringView key);

} // namespace TextScramble
