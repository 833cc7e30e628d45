#pragma once
// The batch runs over the main window: its grids, its "Append Cast/Crew" box, its views and its saves.

#include "exchange/batch_runs.h"

class Form1;

namespace ImportExport {

class Form1BatchHost : public BatchHost {
public:
    explicit Form1BatchHost(Form1& form) : form_(form) {}

    bool AskSaveChanges(bool cast) override;
    void ShowList(bool cast) override;
    void ClearSheet() override;
    bool AppendTicked() override;
    void SetAppend(bool ticked) override;
    ImportResult LoadFile(const QString& path) override;
    bool EditorShown() override;
    void ShowGridView() override;
    Grid::GridModel& Sheet(bool cast) override;
    bool RoleSwitch() override;
    QString ExportList() override;
    bool SaveThroughDialog(const QString& name, const QString& folder) override;
    void ClearChanged(bool cast) override;

protected:
    Form1& form_;
};

} // namespace ImportExport
