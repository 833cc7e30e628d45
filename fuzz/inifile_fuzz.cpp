// The INI helpers on texts in memory. Input: section, key, value and the text, separated by 0x1F bytes,
// in the code page of files. A value set under a plain section and key is what a read gives back.

#include "fuzz_support.h"
#include "layouts/inifile.h"
#include "platform/codepage.h"

#include <QStringList>
#include <cstdint>

namespace {

bool Plain(const QString& name, bool isName)
{
    for (QChar c : name)
        if (c == u'\r' || c == u'\n' || (isName && (c == u'[' || c == u']' || c == u'=')))
            return false;
    return !isName || !name.isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList parts = CodePage::FromAnsi(QByteArrayView(data, qsizetype(size))).split(QChar(0x1F));
    auto part = [&](qsizetype i) { return i < parts.size() ? parts.at(i) : QString(); };
    const QString section = part(0), key = part(1), value = part(2), text = part(3);

    INIfile::TextBetween(text, section, key);
    INIfile::IniGet(text, section, key);
    const QString changed = INIfile::IniSet(text, section, key, value);
    if (Plain(section, true) && Plain(key, true) && Plain(value, false))
        Fuzz::Check(INIfile::IniGet(changed, section, key) == value, "a value set reads back");
    return 0;
}
