/*
 * Shows a fixed-size dialog with two version buttons and a check box, and carries the answer
 * between the settings store, these controls and the main window's shared ProfilerVersion. The
 * constructor builds the controls with their design texts; Load then lays the stored answer and
 * the current language over them, so it belongs before the dialog is shown. Closing through
 * cb_continue_Click is what writes the answer back.
 */
#include "exchange/frm_setprofilerversion.h"

#include "languages/language.h"
#include "languages/setprofilerversion_texts.h"
#include "languages/window_texts.h"
#include "mainwindow/form1.h"
#include "mainwindow/stored_settings.h"
#include "platform/numbers.h"
#include "platform/program_info.h"
#include "platform/settings_store.h"
#include "platform/twips.h"
#include "platform/window_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using StoredSettings::Item;

// The dialog reads the version with a default of its own, unlike the start-up.
constexpr QStringView DialogDefaultVersion = u"2.4";

// Takes section and key from the item's shared description and just the fallback from the caller,
// so a version that was never stored reads as 2.4 here.
QString Stored(Item item, QStringView fallback)
{
    const StoredSettings::StoredSetting& setting = StoredSettings::Of(item);
    return SettingsStore::GetSetting(ProgramInfo::Title(), setting.section.toString(), setting.key.toString(),
                                     fallback.toString());
}

} // namespace

frmSetProfilerVersion::frmSetProfilerVersion(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSetProfilerVersion"));
    // Sizes are in twips, 1440 to the inch: at 96 dots per inch a pixel is 15 twips, which makes
    // the window 288 by 154 pixels.
    setFixedSize(Twips::TwipsToPixelsX(4320, this), Twips::TwipsToPixelsY(2310, this));

    label_versionquestion = new QLabel(this);
    ob_profiler24 = new QRadioButton(this);
    ob_profiler25 = new QRadioButton(this);
    check_remember = new QCheckBox(this);
    cb_continue = new QPushButton(this);
    label_versionquestion->setObjectName(QStringLiteral("label_versionquestion"));
    ob_profiler24->setObjectName(QStringLiteral("ob_profiler24"));
    ob_profiler25->setObjectName(QStringLiteral("ob_profiler25"));
    check_remember->setObjectName(QStringLiteral("check_remember"));
    cb_continue->setObjectName(QStringLiteral("cb_continue"));

    Twips::Move(label_versionquestion, 120, 120, 4080, 495);
    Twips::Move(ob_profiler24, 360, 720, 2415, 255);
    Twips::Move(ob_profiler25, 360, 1020, 2415, 255);
    Twips::Move(check_remember, 360, 1440, 2295, 255);
    Twips::Move(cb_continue, 2880, 1380, 1215, 375);
    label_versionquestion->setWordWrap(true);
    // Radio buttons with the same parent exclude each other, so checking one clears the other.
    // Load and cb_continue_Click rely on this.
    ob_profiler24->setChecked(true);

    // Enter answers "Continue"; Esc and the close box reject, which stores nothing.
    cb_continue->setAutoDefault(false);
    cb_continue->setDefault(true);
    Languages::ApplyDesignTexts(Languages::SetProfilerVersionTexts(), Languages::WindowTextSetter(*this));

    connect(cb_continue, &QPushButton::clicked, this, [this] { cb_continue_Click(); });
}

void frmSetProfilerVersion::Load()
{
    // The flags are passed along because setParent without them would turn the dialog into a plain
    // child widget inside the main window. Reparenting also hides a widget, so it is skipped when
    // the parent is already right.
    if (Form1* main = WindowRegistry::Instance().ifLoaded<Form1>(); main && parentWidget() != main)
        setParent(main, windowFlags());

    // The comparison is exact text: a stored "2.40" or "3.0" selects the 2.5 button just as "2.5"
    // does.
    if (Stored(Item::ProfilerVersion, DialogDefaultVersion) == DialogDefaultVersion)
        ob_profiler24->setChecked(true);
    else
        ob_profiler25->setChecked(true);

    // The box shows 0, 1 and 2 (greyed); anything else stored opens it unticked.
    const int remember = Numbers::TextToInt(StoredSettings::ReadText(Item::ProfilerVersionDontAsk), 0, 2).value_or(0);
    // The grey state can be clicked to only if it was stored; with 0 or 1 a click just toggles
    // between unticked and ticked.
    check_remember->setTristate(remember == 2);
    check_remember->setCheckState(remember == 2 ? Qt::PartiallyChecked : remember == 1 ? Qt::Checked : Qt::Unchecked);

    // A language without a case here keeps the design texts set by the constructor.
    switch (Languages::IndexOfLanguage(Languages::Language)) {
    case Languages::LangEnglish: SetTextsSetProfilerVersionEnglish(); break;
    case Languages::LangGerman: SetTextsSetProfilerVersionGerman(); break;
    case Languages::LangDutch: SetTextsSetProfilerVersionDutch(); break;
    default: break;
    }
}

// Mirrors the mapping in Load, so continuing without a click writes 0, 1 or 2 back unchanged,
// while a stored 7 is replaced by 0.
int frmSetProfilerVersion::RememberValue() const
{
    switch (check_remember->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void frmSetProfilerVersion::cb_continue_Click()
{
    const QString version = ob_profiler24->isChecked() ? QStringLiteral("2.4") : QStringLiteral("2.5");
    SettingsStore::SaveSettings(ProgramInfo::Title(),
                                {StoredSettings::Entry(Item::ProfilerVersionDontAsk, QString::number(RememberValue())),
                                 StoredSettings::Entry(Item::ProfilerVersion, version)});
    // The settings are stored whether or not a main window is loaded; the shared copy is set
    // before accept, so it is current once the dialog has closed.
    if (Form1* main = WindowRegistry::Instance().ifLoaded<Form1>())
        main->shared.ProfilerVersion = version;
    accept();
}

// The three text methods differ only in the language they pass on. A further language needs its
// own method and a case in Load.
void frmSetProfilerVersion::SetTextsSetProfilerVersionEnglish()
{
    Languages::ApplyWindowTexts(*this, Languages::SetProfilerVersionTexts(), Languages::LangEnglish);
}

void frmSetProfilerVersion::SetTextsSetProfilerVersionGerman()
{
    Languages::ApplyWindowTexts(*this, Languages::SetProfilerVersionTexts(), Languages::LangGerman);
}

void frmSetProfilerVersion::SetTextsSetProfilerVersionDutch()
{
    Languages::ApplyWindowTexts(*this, Languages::SetProfilerVersionTexts(), Languages::LangDutch);
}
