// The settings store's reading of its file, however damaged. Input: the file's bytes; its first two lines
// also name a section and a key to look up, besides the program's own.

#include "fuzz_support.h"
#include "platform/settings_store.h"

#include <QByteArrayList>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString app = QStringLiteral("Marvane");
    SettingsStore::FindSetting(bytes, app, QStringLiteral("Settings"), QStringLiteral("Language"));
    SettingsStore::FindSetting(bytes, app, QStringLiteral("Settings\\Window"), QStringLiteral("Separate Load/Save Paths"));
    const QByteArrayList lines = bytes.split('\n');
    if (lines.size() >= 2)
        SettingsStore::FindSetting(bytes, app, QString::fromUtf8(lines.at(0)), QString::fromUtf8(lines.at(1)));
    return 0;
}
