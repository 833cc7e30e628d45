#pragma once
// A cast/crew text as the reader has read it, before anything of it is written, and the lookups that
// every way of reading it shares.

#include "platform/grid_model.h"
#include "sheets/crew_roles.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ImportExport {

enum class ListKind { Cast, Crew };

// More attributes in one tag than any cast/crew row has (eight at most), by a wide margin. Qt's parser
// checks each attribute of a tag against every other one, so a tag with more is never given to it.
inline constexpr size_t MaxAttributes = 64;

struct ReadList {
    ListKind kind = ListKind::Cast;
    QString title;
    QString originalTitle;
    QString airDate;
    // The rows' cells one after another, Width() a row: A to D (cast) or A to E (crew). One block for all
    // rows: a list per row would cost thousands of small blocks on a full list.
    std::vector<QString> cells;
    bool brokeOff = false;  // an element whose end tag is missing ended the rows
    // The cells, from column A on, that the broken-off row element gave before its broken element.
    std::vector<QString> brokenRow;

    int Width() const { return kind == ListKind::Cast ? 4 : 5; }
    size_t RowCount() const { return cells.size() / size_t(Width()); }
    QStringList Row(size_t row) const
    {
        return QStringList(cells.begin() + qsizetype(row * Width()), cells.begin() + qsizetype((row + 1) * Width()));
    }
    // A row of Width() values.
    void AddRow(QStringList&& row)
    {
        for (QString& value : row)
            cells.push_back(std::move(value));
    }

    bool operator==(const ReadList&) const = default;
};

// The reader fills the localized credit column as the sheets do.
using Sheets::CrewRoleTable;

} // namespace ImportExport
