// The fast attribute-form reader against Qt's parser: whatever the fast reader decides itself must be what
// Qt's reading gives, row for row, and the reading in use must be Qt's. Input: the text in UTF-8.

#include "exchange/xml_attribute_form.h"
#include "exchange/xml_fast_reader.h"
#include "fuzz_support.h"
#include "sheets/reference_tables.h"

#include <cstdint>

using namespace ImportExport;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // German, so that column E shows the lookup.
    static const CrewRoleTable roles(Fuzz::CrewRoles(), QStringLiteral("2"));
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const FastRead fast = ReadAttributeFormFast(text, roles);
    const std::optional<ReadList> qt = ReadAttributeFormWithQt(text, roles);
    const std::optional<ReadList> used = ReadAttributeForm(text, roles);
    switch (fast.outcome) {
    case FastReadOutcome::Read:
        Fuzz::Check(qt.has_value(), "what the fast reader reads, Qt reads");
        Fuzz::Check(fast.list == *qt, "the fast reader's rows are Qt's");
        break;
    case FastReadOutcome::OtherRoot:
    case FastReadOutcome::Rejected: Fuzz::Check(!qt, "what the fast reader refuses, Qt refuses"); break;
    case FastReadOutcome::Unsupported: break;
    }
    Fuzz::Check(used.has_value() == qt.has_value() && (!used || *used == *qt), "the reading in use is Qt's");
    if (!FitsQtParser(text))
        Fuzz::Check(!used, "a text Qt's parser may not see is not the attribute form");
    return 0;
}
