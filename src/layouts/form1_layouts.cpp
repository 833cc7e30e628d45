// The main window's layouts: the built-in arrangements, custom layouts, Resize, and the design mode.
#include "mainwindow/form1.h"

#include "languages/language.h"
#include "languages/localized_texts.h"
#include "layouts/inifile.h"
#include "layouts/layouts.h"
#include "mainwindow/functions.h"
#include "platform/menu_item.h"
#include "platform/numbers.h"
#include "platform/program_info.h"
#include "platform/settings_store.h"
#include "platform/text_editor_box.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QRadioButton>

#include <exception>

namespace {

// The real main window as a layout target: controls and menu items by their object names, places in twips.
class Form1LayoutTarget final : public Layouts::LayoutTarget {
public:
    explicit Form1LayoutTarget(Form1& form) : form_(form) {}

    void SetCostumLayout(const QString& name) override { form_.shared.CostumLayout = name; }
    void SetFrameCount(qint16 count) override { Layouts::FrameCount = count; }
    void SetLayout(const QString& kind) override { form_.shared.Layout = kind; }
    void SetDisplayBothSheets(bool both) override { form_.shared.DisplayBothSheets = both; }

    void ResetWindowTitle() override
    {
        functions::BuildWindowTitle(form_);
        functions::ApplyWindowTitle(form_);
    }
    int ScaleWidth() override { return WindowTwips::Of(&form_)->ScaleWidth(); }
    int ScaleHeight() override { return WindowTwips::Of(&form_)->ScaleHeight(); }
    bool IsOptionOn(QStringView name) override
    {
        const auto* option = qobject_cast<QRadioButton*>(Control(name));
        return option && option->isChecked();
    }

    bool SetVisible(QStringView name, bool visible) override
    {
        QWidget* control = Control(name);
        if (!control)
            return false;
        control->setVisible(visible);
        // A frame stays behind the controls it surrounds.
        if (visible && qobject_cast<QGroupBox*>(control))
            control->lower();
        return true;
    }
    bool SetLeft(QStringView name, int twips) override { return Place(name, &Twips::SetLeft, twips); }
    bool SetTop(QStringView name, int twips) override { return Place(name, &Twips::SetTop, twips); }
    bool SetWidth(QStringView name, int twips) override { return Place(name, &Twips::SetWidth, twips); }
    bool SetHeight(QStringView name, int twips) override { return Place(name, &Twips::SetHeight, twips); }
    bool SetCaption(QStringView name, const QString& caption) override
    {
        QWidget* control = Control(name);
        if (auto* frame = qobject_cast<QGroupBox*>(control))
            frame->setTitle(caption);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(caption);
        else
            return false;
        return true;
    }
    bool SetMenuChecked(QStringView name, bool checked) override
    {
        MenuItem* item = form_.MenuItemNamed(name.toString());
        if (item)
            item->setChecked(checked);
        return item != nullptr;
    }
    bool SetMenuEnabled(QStringView name, bool enabled) override
    {
        MenuItem* item = form_.MenuItemNamed(name.toString());
        if (item)
            item->setEnabled(enabled);
        return item != nullptr;
    }

    void RestoreCustomAppend() override
    {
        form_.shared.CustomAppend = SettingsStore::GetSetting(ProgramInfo::Title(), QStringLiteral("Settings"),
                                                              QStringLiteral("CustomAppend"), QString());
    }
    void RunMainWindowTexts(int language) override
    {
        switch (language) {
        case Languages::LangEnglish: form_.SetTextsForm1English(); break;
        case Languages::LangGerman: form_.SetTextsForm1German(); break;
        case Languages::LangDutch: form_.SetTextsForm1Dutch(); break;
        case Languages::LangPortuguese: form_.SetTextsForm1Portuguese(); break;
        case Languages::LangBrazilPortuguese: form_.SetTextsForm1BrazilPortuguese(); break;
        default: break;
        }
    }

private:
    QWidget* Control(QStringView name) const
    {
        return form_.ClientArea()->findChild<QWidget*>(name.toString(), Qt::FindDirectChildrenOnly);
    }
    bool Place(QStringView name, bool (*set)(QWidget*, int), int twips) const
    {
        QWidget* control = Control(name);
        return control && set(control, twips);
    }

    Form1& form_;
};

bool RunLayout(Form1& form, Layouts::BuiltIn kind)
{
    Form1LayoutTarget target(form);
    return Layouts::RunBuiltInLayout(kind, target);
}

// One step of Resize: whatever fails in it, the next step still runs.
template <typename Step>
void Trapped(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

// The loader of layout files comes with the layout configurator. Until it does, no file is applied and the
// caller falls back to "Standard", so a custom layout is not offered.
bool LoadCostum(Form1&, const QString&)
{
    return false;
}

} // namespace

void Form1::Form1_Resize()
{
    // A built-in run that meets a client area lower than its band stops by itself; the editor is fitted anyway.
    Trapped([this] {
        if (shared.Layout == Layouts::KindStandard)
            ApplyLayoutStandard();
    });
    Trapped([this] {
        if (shared.Layout == Layouts::KindLayout1)
            ApplyLayout1();
    });
    Trapped([this] {
        if (shared.Layout == Layouts::KindListOnly)
            ApplyLayoutListOnly();
    });
    Trapped([this] { Twips::SetWidth(text_editor, WindowTwips::Of(this)->ScaleWidth()); });
    Trapped([this] { Twips::SetHeight(text_editor, WindowTwips::Of(this)->ScaleHeight()); });
}

void Form1::ApplyLayoutStandard() { RunLayout(*this, Layouts::BuiltIn::Standard); }
void Form1::ApplyLayout1() { RunLayout(*this, Layouts::BuiltIn::Layout1); }
void Form1::ApplyLayoutListOnly() { RunLayout(*this, Layouts::BuiltIn::ListOnly); }

void Form1::ApplyLayoutCustom()
{
    for (MenuItem* item : {menu_layoutstandard, menu_layout1, menu_layoutlistonly})
        item->setChecked(false);
    menu_layoutcostum->setChecked(true);
    menu_windowsetting->setEnabled(false);
    shared.Layout = Layouts::KindCostum.toString();

    const QString path = ProgramInfo::ProgramFolder() + QLatin1Char('/') + shared.CostumLayout + QStringLiteral(".ini");
    // A value that is no number counts as 0, as a missing one does.
    const QString valid = INIfile::ReadIniValue(QStringLiteral("Main"), QStringLiteral("Valid"), QStringLiteral("0"), path);
    if (Numbers::TextToNumber(valid).value_or(0) == 0 || !LoadCostum(*this, path))
        ApplyLayoutStandard();

    menu_appendcustomized->setCaption(Languages::GetCustomAppendCaption(shared.CustomAppend).value_or(QString()));
}

// Loading a picked layout comes with the custom layout loader.
void Form1::combo_layoutname_Click() {}

void Form1::menu_layoutcostum_Click() { menu_styleconfigurator_Click(); }

// The layout configurator window comes with the custom layout work; until then there is nothing to open.
void Form1::menu_styleconfigurator_Click() {}

// A built-in layout that could not finish (a window lower than its band) is completed by the Resize that
// restoring the window size raises.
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
