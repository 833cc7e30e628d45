// The main window's layouts: the built-in arrangements, custom layouts and Resize.
#include "mainwindow/form1.h"

#include "languages/language.h"
#include "languages/localized_texts.h"
#include "languages/message_catalog.h"
#include "layouts/inifile.h"
#include "layouts/layout_file.h"
#include "layouts/layout_format.h"
#include "layouts/layouts.h"
#include "mainwindow/functions.h"
#include "mainwindow/stored_settings.h"
#include "platform/forms.h"
#include "platform/menu_item.h"
#include "platform/numbers.h"
#include "platform/program_info.h"
#include "platform/prompts.h"
#include "platform/text_editor_box.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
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
        return Layouts::SetCaptionOf(Control(name), caption);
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
        form_.shared.CustomAppend = StoredSettings::ReadText(StoredSettings::Item::CustomAppend);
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

namespace {

void MarkCustomLayoutCurrent(Form1& form)
{
    for (MenuItem* item : {form.menu_layoutstandard, form.menu_layout1, form.menu_layoutlistonly})
        item->setChecked(false);
    form.menu_layoutcostum->setChecked(true);
    form.menu_windowsetting->setEnabled(false);
    form.shared.Layout = Layouts::KindCostum.toString();
}

} // namespace

void Form1::ApplyLayoutCustom()
{
    MarkCustomLayoutCurrent(*this);

    const QString path = Layouts::LayoutFilePath(shared.CostumLayout);
    // A value that is no number counts as 0, as a missing one does.
    const QString valid = INIfile::ReadIniValue(QStringLiteral("Main"), QStringLiteral("Valid"), QStringLiteral("0"), path);
    if (Numbers::TextToNumber(valid).value_or(0) == 0 || !Layouts::LoadCostum(*this, path))
        ApplyLayoutStandard();

    menu_appendcustomized->setCaption(Languages::GetCustomAppendCaption(shared.CustomAppend).value_or(QString()));
}

void Form1::combo_layoutname_Click()
{
    if (combo_layoutname->currentIndex() >= 0)
        LoadCustomLayout(combo_layoutname->currentText());
}

void Form1::LoadCustomLayout(const QString& name)
{
    const QString path = Layouts::LayoutFilePath(name);
    const QString main = QStringLiteral("Main");
    if (INIfile::ReadIniValue(main, QStringLiteral("Valid"), QStringLiteral("0"), path) != u"1") {
        Languages::ShowLocalizedMessage(QStringLiteral("InvalidFile"));
        return;
    }
    const QString version = INIfile::ReadIniValue(main, QStringLiteral("Version"), QStringLiteral("1.1.x"), path);
    if (version != ProgramInfo::Version()
        && Languages::ShowLocalizedMessage(QStringLiteral("LayoutVersionDifferent"), version, ProgramInfo::Version())
               != Prompts::vbYes)
        return;

    Layouts::LoadCostum(*this, path);
    shared.CostumLayout = name;
    // Applied once more as the current layout: the same arrangement, with the layout's menu state.
    ApplyLayoutCustom();
    Change2Cast();
    // An open configurator shows the file's fields and frames; at start-up there is none to refresh.
    ShowLayoutInConfigurator();
}

// Left under a built-in layout, the arrangement just opened would be undone by the next Resize, which
// re-applies the built-in layout: at once when the window first shows, or when the file changes its size.
void Form1::OpenLayoutFile(const QString& path)
{
    if (!Layouts::LoadCostum(*this, path))
        return;
    ShowLayoutInConfigurator();
    MarkCustomLayoutCurrent(*this);
    const QFileInfo file(path);
    const QString fileName = file.fileName();
    // Only a file that its name finds again at the next start is remembered by it.
    const bool listed = fileName.endsWith(QStringLiteral(".ini"))
                        && QFileInfo(Layouts::LayoutFilePath(fileName.chopped(4))) == file;
    shared.CostumLayout = listed ? fileName.chopped(4) : QString();
    menu_appendcustomized->setCaption(Languages::GetCustomAppendCaption(shared.CustomAppend).value_or(QString()));
}

Layouts::SaveOutcome Form1::SaveCustomLayout(const QString& name, QStringList& styleNames)
{
    using Layouts::SaveOutcome;
    if (name.isEmpty())
        return SaveOutcome::Refused;
    const QString path = Layouts::LayoutFilePath(name);
    if (!Layouts::IsSavableLayoutName(name)) {
        Languages::ShowLocalizedMessage(QStringLiteral("SaveFileError"), name + QStringLiteral(".ini"), QString(),
                                        QStringLiteral("Invalid layout name"));
        return SaveOutcome::Refused;
    }

    const bool listed = styleNames.contains(name, Qt::CaseSensitive);
    if (listed) {
        // A value that is no number counts as 0, so the question is asked.
        const QString valid = INIfile::ReadIniValue(QStringLiteral("Main"), QStringLiteral("Valid"), QStringLiteral("0"), path);
        if (Numbers::TextToNumber(valid).value_or(0) == 0) {
            const Layouts::OverwriteQuestion question =
                Layouts::OverwriteQuestionIn(Languages::IndexOfLanguage(Languages::Language));
            if (Prompts::MsgBox(question.Prompt, Prompts::vbYesNo + Prompts::vbQuestion, question.Title) != Prompts::vbYes)
                return SaveOutcome::Declined;
        }
    }

    QString error;
    if (!INIfile::WriteIniValues(Layouts::LayoutFileKeys(Layouts::SnapshotLayout(*this, Layouts::Now())), path, &error)) {
        Languages::ShowLocalizedMessage(QStringLiteral("SaveFileError"), path, QString(), error);
        return SaveOutcome::Failed;
    }
    // Only once written: a refused overwrite or a failed write must not leave the next start looking for a
    // file that is no layout.
    shared.CostumLayout = name;
    layoutFields.SaveDate = Layouts::LastChangeText(Layouts::Now());

    if (!listed) {
        styleNames.append(name);
        if (combo_layoutname->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            combo_layoutname->addItem(name);
    }
    MarkCustomLayoutCurrent(*this);
    // Selecting the entry loads the layout just written, as a pick would.
    Forms::SetListText(combo_layoutname, name);
    return SaveOutcome::Saved;
}

void Form1::menu_layoutcostum_Click() { menu_styleconfigurator_Click(); }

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
