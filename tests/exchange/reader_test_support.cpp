/*
 * Runs ImportXml on plain sheets, without a main window. Import puts the text in the buffer,
 * builds a target from the struct's own fields and passes hooks that append to one list, so a test
 * can check the order of the calls as well as the sheets. The hooks capture this, so the struct
 * must outlive them and stay where it is.
 */
#include "reader_test_support.h"

#include "exchange_test_support.h"
#include "sheets/reference_tables.h"
#include "sheets/role_switch.h"

using namespace ImportExport;

ReaderSheets::ReaderSheets()
{
    Sheets::FillSheetCrewRoles(crewRoles);
}

ImportTarget ReaderSheets::Target()
{
    return ImportTarget{cast, crew, crewRoles, buffer, castChanged, crewChanged, roleSwitch};
}

ImportHooks ReaderSheets::Hooks()
{
    ImportHooks hooks;
    hooks.change2Cast = [this] { calls.push_back(QStringLiteral("Change2Cast")); };
    hooks.change2Crew = [this] { calls.push_back(QStringLiteral("Change2Crew")); };
    hooks.askSaveChanges = [this](bool checkCast, bool checkCrew) {
        calls.push_back(QStringLiteral("Ask %1 %2").arg(int(checkCast)).arg(int(checkCrew)));
        // The call is recorded first and the answer read last, so onAsk can still change
        // askAnswer.
        if (onAsk)
            onAsk();
        return askAnswer;
    };
    hooks.profilerMode = [this] { calls.push_back(QStringLiteral("ProfilerMode")); };
    hooks.showInEditor = [this](const QString& text) {
        calls.push_back(QStringLiteral("Editor"));
        editorText = text;
    };
    hooks.setCaption = [this](const QString& caption) { calls.push_back(QStringLiteral("Caption ") + caption); };
    return hooks;
}

ImportResult ReaderSheets::Import(const QString& text)
{
    buffer = text;
    ImportTarget target = Target();
    return ImportXml(target, options, Hooks());
}

std::vector<QStringList> ReaderSheets::Rows(const Grid::GridModel& sheet, int width) const
{
    // 3 means no data rows, as data starts at row 4. With rows 4 and 6 filled, last ends at 6 and
    // the blank row 5 is returned too.
    int last = 3;
    for (int row = 4; row <= sheet.RowCount(); ++row)
        for (int column = 1; column <= width; ++column)
            if (!sheet.Value(row, column).isEmpty())
                last = row;
    if (last < 4)
        return {};
    return sheet.GetBlock(Grid::Range::Block(4, 1, last, width));
}

void ReaderSheets::PutRows(Grid::GridModel& sheet, const std::vector<QStringList>& rows)
{
    sheet.PutBlock(4, 1, rows);
}

void ReaderSheets::SwitchToRoleFirst()
{
    Sheets::RoleSwitchSub(cast, roleSwitch, true, QStringLiteral("Yes"), false);
}

QString FixtureText(const QString& name)
{
    return QString::fromLatin1(FixtureBytes(name));
}
