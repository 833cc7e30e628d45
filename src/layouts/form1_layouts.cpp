// The main window's layouts: the built-in arrangements, custom layouts, Resize, and the design mode.
#include "mainwindow/form1.h"

#include "languages/language.h"
#include "mainwindow/functions.h"
#include "platform/forms.h"
#include "platform/menu_item.h"
#include "platform/grid_view.h"
#include "platform/program_info.h"
#include "platform/settings_store.h"
#include "platform/twips.h"
#include "platform/text_editor_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Until the layouts are built, every built-in kind is placed as "Standard": the grid above a band of the
// main controls.
void PlaceStandardBand(Form1& form)
{
    const int band = 1300;
    const WindowTwips& window = *WindowTwips::Of(&form);
    const int width = window.ScaleWidth();
    const int height = window.ScaleHeight();
    for (QWidget* grid : {static_cast<QWidget*>(form.SheetCast), static_cast<QWidget*>(form.SheetCrew)})
        Twips::Move(grid, 0, 0, width, std::max(0, height - band));
    struct Place { QWidget* control; int left, fromBottom, width, height; };
    const Place places[] = {
        {form.cb_import, 480, 1000, 2055, 615},     {form.cb_export, 2880, 1000, 2055, 615},
        {form.check_append, 480, 400, 4095, 375},   {form.ob_cast, 5280, 1100, 1335, 500},
        {form.ob_crew, 5280, 600, 1335, 500},       {form.cb_roleswitch, 6720, 1000, 1575, 615},
        {form.list_crewroles, 6720, 1250, 2175, 1230}, {form.cb_moveup, 9000, 1100, 500, 400},
        {form.cb_movedown, 9000, 600, 500, 400},    {form.cb_insertline, 9720, 1100, 1545, 400},
        {form.cb_deleteline, 9720, 600, 1545, 400},
    };
    for (const Place& p : places)
        Twips::Move(p.control, p.left, height - p.fromBottom, p.width, p.height);
    const bool cast = form.ob_cast->isChecked();
    form.SheetCast->setVisible(cast);
    form.SheetCrew->setVisible(!cast);
    form.cb_roleswitch->setVisible(cast);
    form.list_crewroles->setVisible(!cast);
}

// Steps every built-in layout shares; until the layouts are built, all three are placed as "Standard".
void ApplyBuiltInLayout(Form1& form, const QString& kind, MenuItem* ownItem)
{
    form.shared.CostumLayout.clear();
    functions::BuildWindowTitle(form);
    functions::ApplyWindowTitle(form);
    for (QGroupBox* frame : form.Frames())
        frame->hide();
    for (MenuItem* item : {form.menu_layoutstandard, form.menu_layout1, form.menu_layoutlistonly, form.menu_layoutcostum})
        item->setChecked(item == ownItem);
    form.menu_windowsetting->setEnabled(true);
    form.shared.Layout = kind;
    form.shared.DisplayBothSheets = false;
    PlaceStandardBand(form);
    form.shared.CustomAppend = SettingsStore::GetSetting(ProgramInfo::Title(), QStringLiteral("Settings"),
                                                          QStringLiteral("CustomAppend"), QString());
    form.SetTextsForm1Current();
}

} // namespace

void Form1::Form1_Resize()
{
    if (shared.Layout == QLatin1String("Standard"))
        ApplyLayoutStandard();
    else if (shared.Layout == QLatin1String("Layout1"))
        ApplyLayout1();
    else if (shared.Layout == QLatin1String("List only"))
        ApplyLayoutListOnly();
    const WindowTwips& window = *WindowTwips::Of(this);
    Twips::SetWidth(text_editor, window.ScaleWidth());
    Twips::SetHeight(text_editor, window.ScaleHeight());
}

void Form1::ApplyLayoutStandard() { ApplyBuiltInLayout(*this, QStringLiteral("Standard"), menu_layoutstandard); }
void Form1::ApplyLayout1() { ApplyBuiltInLayout(*this, QStringLiteral("Layout1"), menu_layout1); }
void Form1::ApplyLayoutListOnly() { ApplyBuiltInLayout(*this, QStringLiteral("List only"), menu_layoutlistonly); }

// Custom layouts come later; until then a custom layout behaves as one whose file is not valid.
void Form1::ApplyLayoutCustom()
{
    ApplyLayoutStandard();
    Forms::SelectOption(ob_cast);
    SheetCast->setVisible(true);
}

void Form1::combo_layoutname_Click() {}
void Form1::menu_layoutcostum_Click() {}
void Form1::menu_styleconfigurator_Click() {}

void Form1::menu_layoutstandard_Click()
{
    ApplyLayoutStandard();
    ResetWindowSettings();
}

void Form1::menu_layoutlistonly_Click()
{
    ApplyLayoutListOnly();
    ResetWindowSettings();
}

void Form1::menu_layout1_Click()
{
    ApplyLayout1();
    ResetWindowSettings();
}

// The design mode comes with the layout configurator.
void Form1::CreateSizeHandles() {}
void Form1::SetDesignMode(bool state) { DesignMode = state; }
void Form1::DesignModePress(QWidget*) {}
