/*
 * Applies the built-in window arrangements by walking constant tables and passing each value to a
 * LayoutTarget. LayoutOf picks a table row, and RunBuiltInLayout sends it out in a fixed order:
 * layout state and menu marks, grid geometry, band positions, visibility, then the custom append
 * text and the interface texts. The first setter that answers false ends the run, and nothing done
 * before it is rolled back. ComputeBuiltInLayout runs the same procedure against SnapshotTarget,
 * which writes into a LayoutSnapshot in place of a window.
 */
#include "layouts/layouts.h"

#include "languages/language.h"
#include "layouts/layout_format.h"


namespace Layouts {

// RunBuiltInLayout does not assign this variable; it hands 0 to the target's SetFrameCount. A run
// over SnapshotTarget therefore changes only the count in its snapshot, not this one.
qint16 FrameCount = 0;

namespace {

// One band control: Top is ScaleHeight - TopFromBottom. No Height means the control keeps its own.
struct BandPlace {
    QStringView Name;
    int Left;
    // Measured upwards from the lower edge, so the band follows the bottom of the window: with
    // ScaleHeight 8000, cb_import at 1000 gets Top 7000 and, being 615 high, ends at 7615.
    int TopFromBottom;
    int Width;
    std::optional<int> Height;
};

// Shown and Hidden are fixed for a layout; CastView and CrewView depend on which option button is
// on, so RunBuiltInLayout applies the two pairs in separate passes.
enum class Visibility { Shown, Hidden, CastView, CrewView };

struct VisibilityRow {
    QStringView Name;
    Visibility Standard, Layout1, ListOnly;
};

struct BuiltInLayout {
    BuiltIn Kind;
    QStringView Layout;               // the value `Layout` takes
    QStringView MenuItem;             // the View > Layout item that carries the mark
    // Must be at least the largest TopFromBottom of the band, or its controls would lie over the
    // grids: Standard has 1300 against 1250, Layout 1 has 2300 against 2150.
    int BandHeight;                   // g: the grids get ScaleHeight - g
    int FramesShown;                  // Frame1..Frame<FramesShown> shown, the rest hidden
    bool EmptiesFrame1Caption;
    std::span<const BandPlace> Band;
    Visibility VisibilityRow::*Column; // this layout's column of the visibility table
};

// cb_roleswitch and list_crewroles share Left 6720 and overlap. That works because the visibility
// table shows the first in the cast view only and the second in the crew view only.
constexpr BandPlace kStandardBand[] = {
    {u"cb_import", 480, 1000, 2055, 615},
    {u"cb_export", 2880, 1000, 2055, 615},
    {u"check_append", 480, 400, 4095, 375},
    {u"ob_cast", 5280, 1100, 1335, 500},
    {u"ob_crew", 5280, 600, 1335, 500},
    {u"cb_roleswitch", 6720, 1000, 1575, 615},
    {u"list_crewroles", 6720, 1250, 2175, 1230},
    {u"cb_moveup", 9000, 1100, 500, 400},
    {u"cb_movedown", 9000, 600, 500, 400},
    {u"cb_insertline", 9720, 1100, 1545, 400},
    {u"cb_deleteline", 9720, 600, 1545, 400},
};

// check_append reaches 25 twips below the client area here; that is the arrangement as it was designed.
constexpr BandPlace kLayout1Band[] = {
    {u"Frame1", 370, 2150, 2270, 1700},
    {u"cb_import", 480, 1900, 2055, 615},
    {u"cb_export", 480, 1200, 2055, 615},
    {u"check_append", 480, 350, 4095, 375},
    {u"ob_cast", 3280, 2100, 1335, 500},
    {u"ob_crew", 3280, 1600, 1335, 500},
    {u"cb_roleswitch", 4900, 1800, 1575, 615},
    {u"list_crewroles", 4720, 2000, 2975, 2000},
    {u"cb_moveup", 10500, 2000, 500, 400},
    {u"cb_movedown", 10500, 1500, 500, 400},
    {u"cb_insertline", 8500, 2000, 1545, 500},
    {u"cb_deleteline", 8500, 1400, 1545, 500},
    {u"Frame2", 8350, 700, 2800, 650},
    {u"combo_layoutname", 8500, 500, 2545, std::nullopt},
};

// Every control a layout can place, with its visibility under "Standard", "Layout 1" and "List only", so that
// nothing a custom layout showed stays on screen. The frames are set apart, before the grids.
using enum Visibility;
// Each row covers all three layouts; a control left out would keep whatever visibility the
// previous layout gave it. combo_layoutname is the one row where Standard and Layout 1 differ.
constexpr VisibilityRow kVisibility[] = {
    {u"SheetCast", CastView, CastView, CastView},
    {u"SheetCrew", CrewView, CrewView, CrewView},
    {u"cb_roleswitch", CastView, CastView, Hidden},
    {u"list_crewroles", CrewView, CrewView, Hidden},
    {u"cb_import", Shown, Shown, Hidden},
    {u"cb_export", Shown, Shown, Hidden},
    {u"check_append", Shown, Shown, Hidden},
    {u"ob_cast", Shown, Shown, Hidden},
    {u"ob_crew", Shown, Shown, Hidden},
    {u"cb_insertline", Shown, Shown, Hidden},
    {u"cb_deleteline", Shown, Shown, Hidden},
    {u"cb_moveup", Shown, Shown, Hidden},
    {u"cb_movedown", Shown, Shown, Hidden},
    {u"combo_layoutname", Hidden, Shown, Hidden},
    {u"cb_clearall", Hidden, Hidden, Hidden},
    {u"cb_loadxml", Hidden, Hidden, Hidden},
    {u"cb_savexml", Hidden, Hidden, Hidden},
    {u"cb_printpreview", Hidden, Hidden, Hidden},
    {u"cb_print", Hidden, Hidden, Hidden},
    {u"cb_copyabove", Hidden, Hidden, Hidden},
    {u"cb_cut", Hidden, Hidden, Hidden},
    {u"cb_copy", Hidden, Hidden, Hidden},
    {u"cb_paste", Hidden, Hidden, Hidden},
    {u"cb_appenduncredited", Hidden, Hidden, Hidden},
    {u"cb_appendvoice", Hidden, Hidden, Hidden},
    {u"cb_appendpuppeteer", Hidden, Hidden, Hidden},
    {u"cb_styleconfigurator", Hidden, Hidden, Hidden},
    {u"cb_adopttitle", Hidden, Hidden, Hidden},
    {u"cb_exit", Hidden, Hidden, Hidden},
    {u"cb_clear", Hidden, Hidden, Hidden},
    {u"cb_appendvoicegerman", Hidden, Hidden, Hidden},
    {u"cb_appendvoicedutch", Hidden, Hidden, Hidden},
    {u"cb_appendvoiceportuguese", Hidden, Hidden, Hidden},
    {u"cb_sortactors", Hidden, Hidden, Hidden},
    {u"cb_find", Hidden, Hidden, Hidden},
    {u"cb_himself", Hidden, Hidden, Hidden},
    {u"cb_herself", Hidden, Hidden, Hidden},
    {u"cb_themselves", Hidden, Hidden, Hidden},
    {u"check_crewroleslocalized", Hidden, Hidden, Hidden},
    {u"cb_appendcustom", Hidden, Hidden, Hidden},
    {u"cb_markline", Hidden, Hidden, Hidden},
    {u"cb_getdata", Hidden, Hidden, Hidden},
    {u"cb_putdata", Hidden, Hidden, Hidden},
    {u"cb_setcustomappend", Hidden, Hidden, Hidden},
};

// The rows must stay in the order of the BuiltIn enumerators, because LayoutOf uses the
// enumerator's value as the index. List only has an empty band and a BandHeight of 0, so its grids
// fill the whole client area.
const BuiltInLayout kLayouts[] = {
    {BuiltIn::Standard, KindStandard, u"menu_layoutstandard", 1300, 0, false, kStandardBand,
     &VisibilityRow::Standard},
    {BuiltIn::Layout1, KindLayout1, u"menu_layout1", 2300, 2, true, kLayout1Band, &VisibilityRow::Layout1},
    {BuiltIn::ListOnly, KindListOnly, u"menu_layoutlistonly", 0, 0, false, {}, &VisibilityRow::ListOnly},
};

// Includes menu_layoutcostum, which no row of kLayouts names, so that a built-in run also takes
// the mark off the custom item.
constexpr QStringView kLayoutMenuItems[] = {u"menu_layoutstandard", u"menu_layout1", u"menu_layoutlistonly",
                                            u"menu_layoutcostum"};

const BuiltInLayout& LayoutOf(BuiltIn kind)
{
    return kLayouts[static_cast<int>(kind)];
}

} // namespace

std::span<const QStringView> LayoutMenuItems()
{
    return kLayoutMenuItems;
}

bool RunBuiltInLayout(BuiltIn kind, LayoutTarget& target)
{
    const BuiltInLayout& layout = LayoutOf(kind);

    target.SetCostumLayout(QString());
    target.ResetWindowTitle();
    target.SetFrameCount(0);

    // Goes through all ten frames, so frames left over from a custom layout disappear. With
    // FramesShown 2, Frame1 and Frame2 are shown and 3 to 10 hidden; the frame count above stays 0
    // even then, as it covers custom layouts only.
    for (int i = 1; i <= FrameMax; ++i)
        if (!target.SetVisible(FrameName(i), i <= layout.FramesShown))
            return false;

    for (QStringView item : kLayoutMenuItems)
        if (!target.SetMenuChecked(item, item == layout.MenuItem))
            return false;

    if (!target.SetMenuEnabled(u"menu_windowsetting", true))
        return false;
    // Recorded before any geometry, so a run that stops at the grid height below has already named
    // the new layout.
    target.SetLayout(layout.Layout.toString());
    target.SetDisplayBothSheets(false);

    if (!target.SetTop(u"SheetCast", 0) || !target.SetTop(u"SheetCrew", 0))
        return false;
    if (!target.SetLeft(u"SheetCast", 0) || !target.SetLeft(u"SheetCrew", 0))
        return false;
    if (!target.SetWidth(u"SheetCast", target.ScaleWidth()) || !target.SetWidth(u"SheetCrew", target.ScaleWidth()))
        return false;
    // A window lower than the band (always so while minimised) cannot take a negative height: the run stops
    // here and the next resize with room applies the whole layout.
    for (QStringView grid : {u"SheetCast", u"SheetCrew"}) {
        // For Standard, ScaleHeight 1300 gives height 0 and passes, while 1000 gives -300 and ends
        // the run: the band, the visibility table and the texts are then not reached.
        const int height = target.ScaleHeight() - layout.BandHeight;
        if (height < 0 || !target.SetHeight(grid, height))
            return false;
    }

    if (layout.EmptiesFrame1Caption && !target.SetCaption(u"Frame1", QString()))
        return false;

    for (const BandPlace& place : layout.Band) {
        if (!target.SetTop(place.Name, target.ScaleHeight() - place.TopFromBottom) ||
            !target.SetLeft(place.Name, place.Left))
            return false;
        if (place.Height && !target.SetHeight(place.Name, *place.Height))
            return false;
        if (!target.SetWidth(place.Name, place.Width))
            return false;
    }

    // The grid of the current view, and the role controls that follow it, are set for each option that is on.
    const auto showView = [&](bool cast) {
        // Handles only the rows tied to a view: showView(true) shows the CastView rows and hides
        // the CrewView ones, showView(false) does the reverse. With neither option on, these rows
        // keep their visibility; with both on, the crew pass runs last and wins.
        for (const VisibilityRow& row : kVisibility) {
            const Visibility v = row.*layout.Column;
            if ((v == CastView || v == CrewView) && !target.SetVisible(row.Name, (v == CastView) == cast))
                return false;
        }
        return true;
    };
    if (target.IsOptionOn(u"ob_cast") && !showView(true))
        return false;
    if (target.IsOptionOn(u"ob_crew") && !showView(false))
        return false;

    for (const VisibilityRow& row : kVisibility) {
        const Visibility v = row.*layout.Column;
        if ((v == Shown || v == Hidden) && !target.SetVisible(row.Name, v == Shown))
            return false;
    }

    target.RestoreCustomAppend();

    // A negative index skips the texts without failing the run, and a snapshot then keeps
    // TextsLanguage at -1.
    const int language = Languages::IndexOfLanguage(Languages::Language);
    if (language >= 0)
        target.RunMainWindowTexts(language);
    return true;
}

namespace {

// A main window held in memory: it takes every control and item and remembers what was set.
class SnapshotTarget final : public LayoutTarget {
public:
    SnapshotTarget(LayoutSnapshot& out, int scaleWidth, int scaleHeight, bool castView)
        : out_(out), scaleWidth_(scaleWidth), scaleHeight_(scaleHeight), castView_(castView)
    {
    }

    void SetCostumLayout(const QString& name) override { out_.State.CostumLayout = name; }
    void SetFrameCount(qint16 count) override { out_.State.FrameCount = count; }
    void SetLayout(const QString& kind) override { out_.State.Layout = kind; }
    void SetDisplayBothSheets(bool both) override { out_.State.DisplayBothSheets = both; }
    void ResetWindowTitle() override { out_.TitleReset = true; }
    int ScaleWidth() override { return scaleWidth_; }
    int ScaleHeight() override { return scaleHeight_; }
    // One of the two options that RunBuiltInLayout asks about is on and the other off, so only one
    // of its two showView calls runs.
    bool IsOptionOn(QStringView name) override { return name == u"ob_cast" ? castView_ : !castView_; }

    bool SetVisible(QStringView c, bool v) override { return Put(c, &ControlPlace::Visible, v); }
    bool SetLeft(QStringView c, int t) override { return Put(c, &ControlPlace::Left, t); }
    bool SetTop(QStringView c, int t) override { return Put(c, &ControlPlace::Top, t); }
    bool SetWidth(QStringView c, int t) override { return Put(c, &ControlPlace::Width, t); }
    bool SetHeight(QStringView c, int t) override { return Put(c, &ControlPlace::Height, t); }
    bool SetCaption(QStringView c, const QString& s) override { return Put(c, &ControlPlace::Caption, s); }
    bool SetMenuChecked(QStringView item, bool checked) override
    {
        out_.MenuChecked[item.toString()] = checked;
        return true;
    }
    bool SetMenuEnabled(QStringView item, bool enabled) override
    {
        out_.MenuEnabled[item.toString()] = enabled;
        return true;
    }
    void RestoreCustomAppend() override { out_.CustomAppendRestored = true; }
    void RunMainWindowTexts(int language) override { out_.TextsLanguage = language; }

private:
    // T comes from the member and V from the argument, so one template serves the int, bool and
    // QString fields. The index operator creates the control's entry on its first setting, and
    // fields never set stay empty, which keeps an untouched field apart from 0 or false.
    template <typename T, typename V>
    bool Put(QStringView control, std::optional<T> ControlPlace::*member, const V& value)
    {
        out_.Controls[control.toString()].*member = value;
        return true;
    }

    LayoutSnapshot& out_;
    int scaleWidth_;
    int scaleHeight_;
    bool castView_;
};

} // namespace

LayoutSnapshot ComputeBuiltInLayout(BuiltIn kind, int scaleWidth, int scaleHeight, bool castView,
                                    const LayoutState& before)
{
    LayoutSnapshot snapshot;
    snapshot.State = before;
    SnapshotTarget target(snapshot, scaleWidth, scaleHeight, castView);
    // Every setter of SnapshotTarget returns true, so Completed is false only when scaleHeight is
    // smaller than the layout's BandHeight; the snapshot then holds the steps before that point.
    snapshot.Completed = RunBuiltInLayout(kind, target);
    return snapshot;
}

} // namespace Layouts
