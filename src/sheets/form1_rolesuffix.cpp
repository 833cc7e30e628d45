// The main window's role suffix tools: "(uncredited)", "(voice)" and its translations, "Himself" and the
// custom suffix, appended to the roles of the cast list. The rules are in role_suffix.
#include "mainwindow/form1.h"

#include "languages/language.h"
#include "languages/localized_texts.h"
#include "mainwindow/stored_settings.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/program_info.h"
#include "platform/settings_store.h"
#include "sheets/role_suffix.h"

#include <QPushButton>

namespace {

using Sheets::RoleSuffix;

Sheets::CastColumnOrder CastOrder(Form1& form)
{
    return Sheets::CastOrderOf(form.shared.RoleSwitch);
}

// The cast sheet's selection, whichever list is active.
void Append(Form1& form, const QString& contained, const QString& appended)
{
    Grid::GridView& cast = *form.SheetCast;
    if (Sheets::AppendRoleSuffix(cast.Model(), cast.Selection(), CastOrder(form), contained, appended) > 0)
        form.shared.CastChanged = true;
}

void Append(Form1& form, RoleSuffix suffix)
{
    const Sheets::RoleSuffixText text = Sheets::TextOf(suffix);
    Append(form, text.contained.toString(), text.appended.toString());
}

void SetRole(Form1& form, const QString& role)
{
    Grid::GridView& cast = *form.SheetCast;
    if (Sheets::SetRoleText(cast.Model(), cast.Selection(), CastOrder(form), role) > 0)
        form.shared.CastChanged = true;
}

} // namespace

void Form1::menu_appenduncredited_Click() { Append(*this, RoleSuffix::Uncredited); }
void Form1::menu_appendvoice_Click() { Append(*this, RoleSuffix::Voice); }
void Form1::menu_appendpuppeteer_Click() { Append(*this, RoleSuffix::Puppeteer); }
void Form1::menu_appendvoicegerman_Click() { Append(*this, RoleSuffix::VoiceGerman); }
void Form1::menu_appendvoicedutch_Click() { Append(*this, RoleSuffix::VoiceDutch); }
void Form1::menu_appendvoiceportuguese_Click() { Append(*this, RoleSuffix::VoicePortuguese); }
void Form1::menu_appendvoicebrazilportuguese_Click() { Append(*this, RoleSuffix::VoiceBrazilPortuguese); }

void Form1::menu_appendlocalvoice_Click()
{
    if (const std::optional<RoleSuffix> suffix = Sheets::LocalVoiceSuffix(Languages::Language))
        Append(*this, *suffix);
}

// An empty custom suffix counts as contained in every role, so it appends nothing.
void Form1::menu_appendcustomized_Click() { Append(*this, shared.CustomAppend, shared.CustomAppend); }

void Form1::menu_himself_Click() { SetRole(*this, QStringLiteral("Himself")); }
void Form1::menu_herself_Click() { SetRole(*this, QStringLiteral("Herself")); }
void Form1::menu_themselves_Click() { SetRole(*this, QStringLiteral("Themselves")); }

void Form1::menu_setappendcustomized_Click()
{
    // The box opens empty; Cancel keeps the suffix, the captions and the setting.
    const std::optional<QString> typed = Languages::AskLocalizedInput(QStringLiteral("SetCustomAppend"), QString());
    if (!typed)
        return;
    shared.CustomAppend = *typed;
    menu_appendcustomized->setEnabled(!typed->isEmpty());
    SettingsStore::SaveSettings(ProgramInfo::Title(),
                                {StoredSettings::Entry(StoredSettings::Item::CustomAppend, shared.CustomAppend)});
    // Both the item and its button name the suffix they append.
    const QString caption = Languages::GetCustomAppendCaption(shared.CustomAppend).value_or(QString());
    menu_appendcustomized->setCaption(caption);
    cb_appendcustom->setText(caption);
}
