/*
 * Carries a window arrangement both ways between the main window and the settings types of
 * layout_format. LoadCostum reads the text once, refuses it without a main section and hands the
 * parsed settings to ApplyLayoutFile, which sets window size, title, frames and grid columns
 * before the single controls. SnapshotLayout collects the matching values from the live widgets
 * and leaves writing them to its caller. Besides the form, both directions use the global
 * FrameCount. The replaceable loader and clock are function-local statics, where an empty function
 * means the built-in behaviour.
 */
#include "layouts/layout_file.h"

#include "languages/language.h"
#include "layouts/inifile.h"
#include "mainwindow/form1.h"
#include "mainwindow/functions.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/program_info.h"
#include "platform/twips.h"
#include "platform/window_place.h"
#include "sheets/crew_roles.h"
#include "sheets/sheet_model.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>

namespace Layouts {

namespace {

// Returned by reference so that SetCustomLayoutLoader can assign to it. As a local static it is
// built on first use, whatever the start-up order of other globals.
CustomLayoutLoader& ReplacedLoader()
{
    static CustomLayoutLoader loader;
    return loader;
}

std::function<QDateTime()>& ReplacedClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// Finds only direct children of the client area, by object name; a control nested in another
// widget counts as missing. The result is then null, and ApplyControl and SnapshotLayout both skip
// the name.
QWidget* Control(const Form1& form, const QString& name)
{
    return form.ClientArea()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// The cast grid's sheet columns of the logical first, middle, last name and role.
std::array<int, 4> CastColumns(bool roleSwitch)
{
    // The role switch decides which sheet column holds which field. The file numbers its widths by
    // field, so a layout saved under one column order also fits the other.
    const Sheets::CastColumns columns = Sheets::CastColumnsOf(Sheets::CastOrderOf(roleSwitch));
    return {columns.firstName, columns.middleName, columns.lastName, columns.role};
}

// The file's size within the screen and at least the window's usable minimum, as a stored size is.
void ApplyWindowSize(Form1& form, const LayoutFileSettings& layout)
{
    WindowTwips& window = *WindowTwips::Of(&form);
    // A size that is not set enters the fit as the window's present one and is not applied
    // afterwards. Both are fitted before either is applied, so the Resize after the first change
    // cannot alter the second.
    const QSize wanted(layout.Width.value_or(window.Width()), layout.Height.value_or(window.Height()));
    const QSize size = Twips::FitWindowSize(wanted, Form1::MinimumWindowTwips, Twips::AvailableAreaTwips(&form));
    // Each change runs Resize at once; under a built-in layout that arranges the window in between, and the
    // steps below put the file's values over it.
    if (layout.Width)
        window.SetWidth(size.width());
    if (layout.Height)
        window.SetHeight(size.height());
    if (!layout.Width && !layout.Height)
        return;
    // Grown where it stands, the window could reach past the screen that its size was fitted to.
    WindowPlace::KeepWithin(&form);
}

// Each setting is a step of its own: an empty one leaves that property of the control as it is.
void ApplyControl(Form1& form, const ControlSettings& settings)
{
    QWidget* control = Control(form, settings.Name);
    if (!control)
        return;
    if (settings.Top)
        Twips::SetTop(control, *settings.Top);
    if (settings.Left)
        Twips::SetLeft(control, *settings.Left);
    if (settings.Width)
        Twips::SetWidth(control, *settings.Width);
    // The drop-down keeps the height of its own font.
    if (settings.Height && !qobject_cast<QComboBox*>(control))
        Twips::SetHeight(control, *settings.Height);
    // lower() puts a frame beneath all its siblings, so when several frames are shown in turn, the
    // last one ends up lowest.
    if (settings.Visible) {
        control->setVisible(*settings.Visible);
        // A frame stays behind the controls it surrounds.
        if (*settings.Visible && qobject_cast<QGroupBox*>(control))
            control->lower();
    }
    if (settings.Caption)
        SetCaptionOf(control, *settings.Caption);
}

void ApplyLayoutFile(Form1& form, const LayoutFileSettings& layout)
{
    ApplyWindowSize(form, layout);

    form.layoutFields.Creator = layout.Creator;
    form.layoutFields.Description = layout.Description;
    form.layoutFields.SaveDate = layout.LastChange;
    // A global, which SnapshotLayout reads to know how many frames to save. The count is kept as
    // the file has it; FramesInUse limits it when frames are listed.
    FrameCount = layout.FrameCount;
    // Without the key the present text stays, while an empty value clears it. Creator and
    // Description above are replaced in either case.
    if (layout.CustomAppend)
        form.shared.CustomAppend = *layout.CustomAppend;
    if (layout.Header.isEmpty())
        functions::BuildWindowTitle(form);
    else
        form.shared.DefaultWindowTitle = layout.Header;
    functions::ApplyWindowTitle(form);

    // Every frame is first hidden and given its display name, because the list of controls holds
    // just the frames in use. With a FrameCount of 2, two frames are set again below from their
    // own sections and the others stay hidden. A frame whose section has no caption keeps the
    // display name.
    const std::array<QGroupBox*, 10> frames = form.Frames();
    for (QGroupBox* frame : frames)
        frame->hide();
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i]->setTitle(form.shared.DisplayNameFrame[i]);

    Grid::GridModel& cast = form.SheetCast->Model();
    const std::array<int, 4> castColumns = CastColumns(form.shared.RoleSwitch);
    for (size_t i = 0; i < 4; ++i)
        cast.SetColumnWidth(castColumns[i], layout.CastWidths[i]);
    Grid::GridModel& crew = form.SheetCrew->Model();
    // Columns 1 to 3 take the widths at 0 to 2; the fourth width goes to the credit column chosen
    // below.
    for (int column = 1; column <= 3; ++column)
        crew.SetColumnWidth(column, layout.CrewWidths[size_t(column - 1)]);
    const bool localized = Languages::Language != Languages::LanguageName(Languages::LangEnglish)
        && form.menu_localizedcrew->isChecked();
    // The other credit column is hidden with its width kept, so that switching shows it at a real width.
    const int credit = localized ? Sheets::LocalizedCreditColumn : Sheets::CreditSubtypeColumn;
    Sheets::ShowCreditColumn(crew, credit);
    crew.SetColumnWidth(credit, layout.CrewWidths[3]);

    form.shared.DisplayBothSheets = layout.DisplayBothSheets;
    // Comes last, so that the file's positions and visibility stand over what the steps above did,
    // the hiding of the frames included.
    for (const ControlSettings& control : layout.Controls)
        ApplyControl(form, control);
}

} // namespace

bool LoadCostum(Form1& form, const QString& path)
{
    // A replacement loader decides alone: the file is not read here and its main section is not
    // checked.
    if (const CustomLayoutLoader& loader = ReplacedLoader())
        return loader(form, path);
    const QString text = INIfile::ReadIniText(path);
    if (!HasMainSection(text))
        return false;
    ApplyLayoutFile(form, ReadLayoutFile(text));
    return true;
}

void SetCustomLayoutLoader(CustomLayoutLoader loader)
{
    ReplacedLoader() = std::move(loader);
}

LayoutFileContent SnapshotLayout(const Form1& form, const QDateTime& now)
{
    LayoutFileContent content;
    content.Version = ProgramInfo::Version();
    content.LastChange = LastChangeText(now);
    content.Creator = form.layoutFields.Creator;
    content.Description = form.layoutFields.Description;
    content.FrameCount = FrameCount;
    content.CustomAppend = form.shared.CustomAppend;
    const WindowTwips& window = *WindowTwips::Of(&form);
    // Minimised, the file keeps the size it had.
    if (window.ScaleWidth() > 0)
        content.Width = window.Width();
    // LayoutFileKeys writes no key for a size that is not set.
    if (window.ScaleHeight() > 0)
        content.Height = window.Height();

    // The kept widths, also of a hidden column.
    const Grid::GridModel& cast = form.SheetCast->Model();
    const std::array<int, 4> castColumns = CastColumns(form.shared.RoleSwitch);
    for (size_t i = 0; i < 4; ++i)
        content.CastWidths[i] = cast.ColumnWidth(castColumns[i]);
    const Grid::GridModel& crew = form.SheetCrew->Model();
    for (int column = 1; column <= 3; ++column)
        content.CrewWidths[size_t(column - 1)] = crew.ColumnWidth(column);
    content.CrewWidths[3] = crew.ColumnWidth(form.menu_localizedcrew->isChecked() ? Sheets::LocalizedCreditColumn
                                                                                  : Sheets::CreditSubtypeColumn);
    content.DisplayBothSheets = form.shared.DisplayBothSheets;

    // First the controls of the table, then the frames in use; LayoutFileKeys lists their sections
    // in this same order.
    QStringList names;
    for (const LayoutControlEntry& entry : LayoutControls())
        names.append(entry.Name.toString());
    for (int number = 1; number <= FramesInUse(FrameCount); ++number)
        names.append(FrameName(number));
    for (const QString& name : std::as_const(names)) {
        const QWidget* control = Control(form, name);
        if (!control)
            continue;
        // isHidden tells whether the control itself was hidden. isVisible would be false for all
        // of them while the window is not shown, and the saved layout would then hide every
        // control.
        SavedControl saved{name, Twips::Top(control), Twips::Left(control), Twips::Width(control),
                           Twips::Height(control), !control->isHidden(), std::nullopt};
        // A name that calls for a caption gets one even if the control has none to give; it is
        // then empty.
        if (HasCaptionKey(name))
            saved.Caption = CaptionOf(control).value_or(QString());
        content.Controls.push_back(std::move(saved));
    }
    return content;
}

QDateTime Now()
{
    if (const auto& clock = ReplacedClock())
        return clock();
    return QDateTime::currentDateTime();
}

void SetClock(std::function<QDateTime()> clock)
{
    ReplacedClock() = std::move(clock);
}

// A null control gives no value too, since qobject_cast of null is null.
std::optional<QString> CaptionOf(const QWidget* control)
{
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return std::nullopt;
}

bool SetCaptionOf(QWidget* control, const QString& caption)
{
    // The same two kinds of control as in CaptionOf. A kind added to only one of the two would
    // have its caption saved but not restored, or the reverse.
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else
        return false;
    return true;
}

} // namespace Layouts
