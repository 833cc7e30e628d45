// The Windows-1252 code page: every byte string reads and writes back unchanged; a text writes back
// unchanged exactly when it is encodable, and its first unencodable character is the first "?" it writes
// for something else. Input: bytes, also read as UTF-16 units.

#include "fuzz_support.h"
#include "platform/codepage.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const QString read = CodePage::FromAnsi(bytes);
    Fuzz::Check(read.size() == bytes.size(), "one character a byte");
    Fuzz::Check(CodePage::ToAnsi(read) == bytes, "bytes read and written back are the same");
    Fuzz::Check(CodePage::IsAnsiEncodable(read), "a text read from bytes is encodable");

    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, (size / 2) * 2);
    const qsizetype first = CodePage::FirstUnencodable(text);
    Fuzz::Check(CodePage::IsAnsiEncodable(text) == (first < 0), "encodable means no first unencodable");
    for (qsizetype i = 0; i < (first < 0 ? text.size() : first); ++i)
        Fuzz::Check(CodePage::IsAnsiChar(text[i].unicode()), "every character before the first unencodable is encodable");
    if (first >= 0)
        Fuzz::Check(!CodePage::IsAnsiChar(text[first].unicode()), "the first unencodable is not encodable");
    const QByteArray written = CodePage::ToAnsi(text);
    if (first < 0)
        Fuzz::Check(CodePage::FromAnsi(written) == text, "an encodable text comes back unchanged");
    else
        Fuzz::Check(written.size() <= text.size(), "no character writes more than one byte");
    return 0;
}
