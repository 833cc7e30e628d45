// The main window's handlers of Import from and Export to DVD Profiler.
#include "mainwindow/form1.h"

#include "exchange/automation_runs.h"
#include "exchange/export_xml.h"
#include "exchange/intake.h"
#include "languages/message_catalog.h"
#include "platform/menu_item.h"
#include "platform/prompts.h"

#include <QRadioButton>
#include <QTimer>

namespace {

class Form1RunHost final : public AutoItControl::RunHost {
public:
    explicit Form1RunHost(Form1& form) : form_(form) {}

    bool CastSelected() const override { return form_.ob_cast->isChecked(); }
    bool CrewSelected() const override { return form_.ob_crew->isChecked(); }
    bool BothSheets() const override { return form_.shared.DisplayBothSheets; }
    QString& XmlBuffer() override { return form_.shared.XmlBuffer; }
    void ImportXml() override { ImportExport::ImportXml(form_); }
    void ExportXml() override { ImportExport::ExportXml(form_); }
    void Change2Cast() override { form_.Change2Cast(); }
    void Change2Crew() override { form_.Change2Crew(); }
    void ActivateOwnWindow() override
    {
        form_.raise();
        form_.activateWindow();
    }
    void StopAutosaveTimer() override { form_.Timer_autosave->stop(); }
    void UpdateAutosaveTimer() override { form_.UpdateAutosaveTimer(); }

private:
    Form1& form_;
};

} // namespace

void Form1::menu_getdata_Click()
{
    Form1RunHost host(*this);
    AutoItControl::GetData(host);
}

void Form1::menu_putdata_Click()
{
    if (Languages::ShowLocalizedMessage(QStringLiteral("PutDataQuestion")) != Prompts::vbYes)
        return;
    Form1RunHost host(*this);
    AutoItControl::PutData(host);
}
