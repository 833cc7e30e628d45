/*
 * Reads and prepares the fixed layout shared by the cast and crew sheets. Small row tests serve as
 * interchangeable end rules, which ListEndRow applies downwards from the first data row. The two
 * set-up functions pass their own texts to one common routine and then add what differs. All state
 * lies in the grid passed in.
 */
#include "sheets/sheet_model.h"

#include "platform/grid_view.h"
#include "platform/numbers.h"

namespace Sheets {

// The comparison is exact: other case or an added blank makes an ordinary row. In the cast sheet
// the role column depends on the column order, 4 or 1.
bool DividerRow(const Grid::GridModel& sheet, int row, int roleColumn)
{
    return sheet.Value(row, roleColumn) == Divider;
}

bool NamesEmpty(const Grid::GridModel& sheet, int row, const CastColumns& names)
{
    return sheet.Value(row, names.firstName).isEmpty() && sheet.Value(row, names.middleName).isEmpty()
        && sheet.Value(row, names.lastName).isEmpty();
}

// Always reads A to C, whichever order the cast sheet stands in; with the role first these hold
// role, first and middle name.
bool ListEndsAtEmptyNames(const Grid::GridModel& sheet, int row)
{
    return NamesEmpty(sheet, row, CastColumnsOf(NameFirstOrder));
}

bool ListEndsAtEmptyColumnA(const Grid::GridModel& sheet, int row)
{
    return sheet.Value(row, 1).isEmpty();
}

bool ListEndsAtEmptyColumnsAB(const Grid::GridModel& sheet, int row)
{
    return sheet.Value(row, 1).isEmpty() && sheet.Value(row, 2).isEmpty();
}

// Stops at the first row that meets the rule, so rows below a gap are not counted. With rows 4 to
// 6 filled the result is 7, and 7 - FirstDataRow gives 3 list rows; an empty list gives 4.
int ListEndRow(const Grid::GridModel& sheet, bool (*rule)(const Grid::GridModel&, int))
{
    int row = FirstDataRow;
    while (row <= LastDataRow && !rule(sheet, row))
        ++row;
    return row;
}

namespace {

void SetUpTitleRows(Grid::GridView& view, const QString& sheetName, const QString& titleBar,
                    const QStringList& headings)
{
    Grid::GridModel& m = view.Model();
    {
        // The inner block ends the batch before the view is set up below.
        Grid::UpdateBatch batch(m);
        m.SetSheetName(sheetName);
        m.SetValue(1, 1, QStringLiteral("Title"));
        m.SetValue(1, 3, QStringLiteral("Original Title"));
        m.SetValue(2, 1, QStringLiteral("Episode No"));
        m.SetValue(2, 3, QStringLiteral("AirDate"));
        for (const Range& label : {Range::Cell(1, 1), Range::Cell(1, 3), Range::Cell(2, 1), Range::Cell(2, 3)}) {
            m.SetBold(label, true);
            m.SetAlignRight(label, true);
        }
        // The headings go in as a block of one row, starting in column A; their order must match
        // the column numbers in CastColumnsOf(NameFirstOrder) and CrewNameColumns.
        m.PutBlock(ColumnHeaderRow, 1, {headings});
        m.SetBold(Range::Block(ColumnHeaderRow, 1, ColumnHeaderRow, m.ColumnCount()), true);
        m.SetColumnWidth(m.At(u"A:C"), 20);
        m.SetColumnWidth(4, 40);
    }

    view.SetTitleBar(titleBar);
    view.SetFrozenRows(3);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.Select(TitleCell);
}

} // namespace

void SetUpSheetCast(Grid::GridView& sheet)
{
    SetUpTitleRows(sheet, QStringLiteral("Cast"), QStringLiteral("Cast List"),
                   {QStringLiteral("FirstName"), QStringLiteral("MiddleName"), QStringLiteral("LastName"),
                    QStringLiteral("Role")});
    Grid::GridModel& m = sheet.Model();
    m.SetFontColor(m.At(u"A:D"), 0);
}

void SetUpSheetCrew(Grid::GridView& sheet)
{
    SetUpTitleRows(sheet, QStringLiteral("Crew"), QStringLiteral("Crew List"),
                   {QStringLiteral("FirstName"), QStringLiteral("MiddleName"), QStringLiteral("LastName"),
                    QStringLiteral("CreditType"), QStringLiteral("Localized CreditType")});
    // E keeps the default width of 48 points (8.43 characters).
    sheet.Model().SetColumnWidth(LocalizedCreditColumn, 8.43);
}

void StepEpisodeNumber(Grid::GridModel& sheet)
{
    const std::optional<double> number = Numbers::TextToNumber(sheet.Value(EpisodeNoCell));
    // Fifteen significant digits keep whole numbers free of a decimal part: 12 becomes "13". From
    // 999999999999999 on, the result turns to exponent form, "1e+15".
    if (number)
        sheet.SetValue(EpisodeNoCell, QString::number(*number + 1, 'g', 15));
}

} // namespace Sheets
