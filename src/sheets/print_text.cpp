/*
 * Lays a sheet out as plain text in columns of equal width. The width comes from
 * PrintWidthFromAnswer; SheetToText then sends the heading row and the data rows through the same
 * padding helper, so that they line up.
 */
#include "sheets/print_text.h"

#include "platform/numbers.h"

namespace Sheets {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

void AppendPaddedRow(QString& text, const Grid::GridModel& sheet, int row, int width)
{
    for (int column = 1; column <= 4; ++column)
        text += PadRight(sheet.Value(row, column), width);
    text += kLineEnd;
}

} // namespace

QString PadRight(const QString& text, int width)
{
    // Nothing is cut: at width 15 a cell of 8 characters gets 7 blanks, while one of 20 stays
    // whole and pushes the rest of its row to the right.
    if (text.size() >= width)
        return text;
    return text + QString(width - text.size(), QLatin1Char(' '));
}

QString SheetToText(const Grid::GridModel& sheet, int width, const CastColumns& names)
{
    QString text = sheet.Value(1, 1) + QLatin1Char('\t') + sheet.Value(1, 2) + kLineEnd + kLineEnd;
    AppendPaddedRow(text, sheet, ColumnHeaderRow, width);
    for (int row = FirstDataRow; row <= LastDataRow && !NamesEmpty(sheet, row, names); ++row)
        AppendPaddedRow(text, sheet, row, width);
    return text;
}

std::optional<int> PrintWidthFromAnswer(const std::optional<QString>& answer, bool negativeStops)
{
    if (!answer || answer->isEmpty())
        return std::nullopt;
    const std::optional<double> number = Numbers::TextToNumber(*answer);
    if (!number)
        return DefaultPrintWidth;
    // Tested before rounding: -0.4 stops here, although it would round to 0.
    if (negativeStops && *number < 0)
        return std::nullopt;
    const int width = Numbers::RoundHalfEven(*number);
    if (width < -32768 || width > MaxPrintWidth)
        return DefaultPrintWidth;
    return width;
}

} // namespace Sheets
