// A text read into the sheets, in either form, as a file or the clipboard brings it, no window: whatever
// the text, the reader comes back with the cast sheet in the user's order and its screen updating on,
// leaves the sheets alone when it reads nothing, and asks a bounded number of questions.
//
// Input: the text in the code page of files. A last byte below 0x10 is not text but sets the options:
// 1 append, 2 role-first cast sheet, 4 Cancel to every box, 8 no to the ask-to-save check.

#include "exchange/xml_reader.h"
#include "fuzz_support.h"
#include "platform/codepage.h"
#include "platform/grid_model.h"
#include "sheets/reference_tables.h"
#include "sheets/role_switch.h"

#include <cstdint>

using namespace ImportExport;

namespace {

std::vector<QStringList> Snapshot(const Grid::GridModel& sheet)
{
    return sheet.GetBlock(Grid::Range::Block(1, 1, 12, 5));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    unsigned flags = 0;
    if (size > 0 && data[size - 1] < 0x10)
        flags = data[--size];

    static Fuzz::Answers answers;
    answers.ok = !(flags & 4);
    answers.messages = 0;

    Grid::GridModel& crewRoles = Fuzz::CrewRoles();
    Grid::GridModel cast;
    Grid::GridModel crew;
    cast.PutBlock(4, 1, {{"Old", "", "Cast", "Role"}});
    crew.PutBlock(4, 1, {{"Old", "", "Crew", "Composer", "Composer"}});
    QString buffer = CodePage::FromAnsi(QByteArrayView(data, qsizetype(size)));
    bool castChanged = true;
    bool crewChanged = true;
    bool roleSwitch = false;
    if (flags & 2)
        Sheets::RoleSwitchSub(cast, roleSwitch, true, QStringLiteral("Yes"), false);
    const std::vector<QStringList> castBefore = Snapshot(cast), crewBefore = Snapshot(crew);

    ImportOptions options;
    options.append = flags & 1;
    ImportHooks hooks;
    hooks.askSaveChanges = [flags](bool, bool) { return !(flags & 8); };
    ImportTarget target{cast, crew, crewRoles, buffer, castChanged, crewChanged, roleSwitch};
    const ImportResult result = ImportXml(target, options, hooks);

    Fuzz::Check(cast.ScreenUpdating(), "the cast sheet's screen updating is on");
    Fuzz::Check(Sheets::IsRoleFirstOrder(cast) == roleSwitch, "the cast sheet stands in the user's order");
    if (result == ImportResult::Cancelled || result == ImportResult::NotCastCrewData) {
        Fuzz::Check(Snapshot(cast) == castBefore, "a text read into nothing leaves the cast sheet");
        Fuzz::Check(Snapshot(crew) == crewBefore, "a text read into nothing leaves the crew sheet");
    }
    // Entity reports and one InvalidData box, no more.
    Fuzz::Check(answers.messages <= MaxEntityReports + 1, "no flood of message boxes");
    return 0;
}
