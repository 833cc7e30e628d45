#pragma once
// The sheets, shared values and main-window calls that the reader tests give ImportXml.

#include "exchange/xml_reader.h"
#include "platform/grid_model.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct ReaderSheets {
    Grid::GridModel cast;
    Grid::GridModel crew;
    Grid::GridModel crewRoles;
    QString buffer;
    bool castChanged = false;
    bool crewChanged = false;
    bool roleSwitch = false;
    ImportExport::ImportOptions options;

    // What the reader asked of the main window, in order: "Change2Cast", "Change2Crew", "Ask 1 0",
    // "ProfilerMode", "Editor", "Caption <text>".
    std::vector<QString> calls;
    QString editorText;
    bool askAnswer = true;
    std::function<void()> onAsk;  // runs inside the ask-to-save check, before it answers

    ReaderSheets();

    ImportExport::ImportTarget Target();
    ImportExport::ImportHooks Hooks();
    ImportExport::ImportResult Import(const QString& text);

    // Columns A to width of the data rows from row 4, down to the last row holding anything.
    std::vector<QStringList> Rows(const Grid::GridModel& sheet, int width) const;
    // Puts rows from row 4 on.
    static void PutRows(Grid::GridModel& sheet, const std::vector<QStringList>& rows);
    // The cast sheet into role-first order, as the user's switch leaves it.
    void SwitchToRoleFirst();
};

// The whole text of a fixture file of the writer.
QString FixtureText(const QString& name);
