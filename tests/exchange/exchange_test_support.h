#pragma once
// Shared helpers of the exchange tests: the messages a run showed, and what a keyed message looks like.

#include "common/scripted_prompts.h"

#include <QString>
#include <ostream>
#include <vector>

struct ShownMessage {
    QString title;
    QString text;
    bool operator==(const ShownMessage&) const = default;
};

inline void PrintTo(const ShownMessage& m, std::ostream* os)
{
    *os << "[" << m.title.toStdString() << "] " << m.text.toStdString();
}

// The message boxes the prompts saw, in order.
std::vector<ShownMessage> ShownMessages(const ScriptedPrompts& prompts);

// The English box of a writer message key with its inserts.
ShownMessage Expected(const QString& key, const QString& A = QString(), const QString& B = QString());

// Queues n OK answers.
void AnswerOk(ScriptedPrompts& prompts, int n);

// A fixture file's whole content, as bytes.
QByteArray FixtureBytes(const QString& name);

namespace Grid {
class GridModel;
}

// Fills a sheet from a fixture: "cells" by address, "rows" from the first data row down (an empty array
// leaves its row empty).
void LoadSheet(Grid::GridModel& sheet, const QString& fixtureName);

// Columns A to D of a data row.
QStringList RowCells(const Grid::GridModel& sheet, int row);

// The crew-role table as the writer reads it (credit type in A, English subtype in B).
const Grid::GridModel& CrewRoles();
