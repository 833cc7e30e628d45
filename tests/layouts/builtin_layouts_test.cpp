// The built-in arrangements, computed over an in-memory main window. Expected places are worked out by hand from
// the layout tables for each client size, so a slip in a table or in the procedure shows as a wrong number.

#include "layouts/layouts.h"
#include "languages/language.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <set>

using namespace Layouts;

namespace {

// The numbers use the same units as the client size. An empty height means the layout must leave
// the height alone, as for combo_layoutname; the comparison then demands an unset height, not 0.
struct Rect {
    const char* name;
    int left, top, width;
    std::optional<int> height;
};

struct SizeCase {
    const char* what;
    BuiltIn kind;
    int scaleWidth, scaleHeight;
    std::vector<Rect> expected;  // the grids first, then every band control
};

// The grids get the client height less the band: 1300 for Standard, 2300 for Layout 1, nothing for
// List only. A height of 9000 leaves 7700, 6700 and 9000. Tops in the band count from the grids'
// lower edge, so cb_import in Standard lies at 7700 + 300 = 8000, and in a client 15000 high at
// 13700 + 300 = 14000.
std::vector<SizeCase> SizeCases()
{
    // Left and Width of the band controls do not follow the client: at a width of 6000,
    // cb_insertline still stands at 9720, past the right edge. A client exactly 1300 high gives
    // grids of height 0 and still completes. cb_roleswitch and list_crewroles overlap because a
    // view shows one of them, yet both must be placed.
    return {
        {"Standard, client 11460 x 9000", BuiltIn::Standard, 11460, 9000,
         {{"SheetCast", 0, 0, 11460, 7700},
          {"SheetCrew", 0, 0, 11460, 7700},
          {"cb_import", 480, 8000, 2055, 615},
          {"cb_export", 2880, 8000, 2055, 615},
          {"check_append", 480, 8600, 4095, 375},
          {"ob_cast", 5280, 7900, 1335, 500},
          {"ob_crew", 5280, 8400, 1335, 500},
          {"cb_roleswitch", 6720, 8000, 1575, 615},
          {"list_crewroles", 6720, 7750, 2175, 1230},
          {"cb_moveup", 9000, 7900, 500, 400},
          {"cb_movedown", 9000, 8400, 500, 400},
          {"cb_insertline", 9720, 7900, 1545, 400},
          {"cb_deleteline", 9720, 8400, 1545, 400}}},
        {"Layout 1, client 11460 x 9000", BuiltIn::Layout1, 11460, 9000,
         {{"SheetCast", 0, 0, 11460, 6700},
          {"SheetCrew", 0, 0, 11460, 6700},
          {"Frame1", 370, 6850, 2270, 1700},
          {"cb_import", 480, 7100, 2055, 615},
          {"cb_export", 480, 7800, 2055, 615},
          {"check_append", 480, 8650, 4095, 375},
          {"ob_cast", 3280, 6900, 1335, 500},
          {"ob_crew", 3280, 7400, 1335, 500},
          {"cb_roleswitch", 4900, 7200, 1575, 615},
          {"list_crewroles", 4720, 7000, 2975, 2000},
          {"cb_moveup", 10500, 7000, 500, 400},
          {"cb_movedown", 10500, 7500, 500, 400},
          {"cb_insertline", 8500, 7000, 1545, 500},
          {"cb_deleteline", 8500, 7600, 1545, 500},
          {"Frame2", 8350, 8300, 2800, 650},
          {"combo_layoutname", 8500, 8500, 2545, std::nullopt}}},
        {"Standard, large client 24000 x 15000", BuiltIn::Standard, 24000, 15000,
         {{"SheetCast", 0, 0, 24000, 13700},
          {"SheetCrew", 0, 0, 24000, 13700},
          {"cb_import", 480, 14000, 2055, 615},
          {"cb_export", 2880, 14000, 2055, 615},
          {"check_append", 480, 14600, 4095, 375},
          {"ob_cast", 5280, 13900, 1335, 500},
          {"ob_crew", 5280, 14400, 1335, 500},
          {"cb_roleswitch", 6720, 14000, 1575, 615},
          {"list_crewroles", 6720, 13750, 2175, 1230},
          {"cb_moveup", 9000, 13900, 500, 400},
          {"cb_movedown", 9000, 14400, 500, 400},
          {"cb_insertline", 9720, 13900, 1545, 400},
          {"cb_deleteline", 9720, 14400, 1545, 400}}},
        {"Layout 1, large client 24000 x 15000", BuiltIn::Layout1, 24000, 15000,
         {{"SheetCast", 0, 0, 24000, 12700},
          {"SheetCrew", 0, 0, 24000, 12700},
          {"Frame1", 370, 12850, 2270, 1700},
          {"cb_import", 480, 13100, 2055, 615},
          {"cb_export", 480, 13800, 2055, 615},
          {"check_append", 480, 14650, 4095, 375},
          {"ob_cast", 3280, 12900, 1335, 500},
          {"ob_crew", 3280, 13400, 1335, 500},
          {"cb_roleswitch", 4900, 13200, 1575, 615},
          {"list_crewroles", 4720, 13000, 2975, 2000},
          {"cb_moveup", 10500, 13000, 500, 400},
          {"cb_movedown", 10500, 13500, 500, 400},
          {"cb_insertline", 8500, 13000, 1545, 500},
          {"cb_deleteline", 8500, 13600, 1545, 500},
          {"Frame2", 8350, 14300, 2800, 650},
          {"combo_layoutname", 8500, 14500, 2545, std::nullopt}}},
        {"Standard, small client 6000 x 2000 (room for the band only)", BuiltIn::Standard, 6000, 2000,
         {{"SheetCast", 0, 0, 6000, 700},
          {"SheetCrew", 0, 0, 6000, 700},
          {"cb_import", 480, 1000, 2055, 615},
          {"cb_export", 2880, 1000, 2055, 615},
          {"check_append", 480, 1600, 4095, 375},
          {"ob_cast", 5280, 900, 1335, 500},
          {"ob_crew", 5280, 1400, 1335, 500},
          {"cb_roleswitch", 6720, 1000, 1575, 615},
          {"list_crewroles", 6720, 750, 2175, 1230},
          {"cb_moveup", 9000, 900, 500, 400},
          {"cb_movedown", 9000, 1400, 500, 400},
          {"cb_insertline", 9720, 900, 1545, 400},
          {"cb_deleteline", 9720, 1400, 1545, 400}}},
        {"Standard, client exactly as high as the band", BuiltIn::Standard, 11460, 1300,
         {{"SheetCast", 0, 0, 11460, 0},
          {"SheetCrew", 0, 0, 11460, 0},
          {"cb_import", 480, 300, 2055, 615},
          {"cb_export", 2880, 300, 2055, 615},
          {"check_append", 480, 900, 4095, 375},
          {"ob_cast", 5280, 200, 1335, 500},
          {"ob_crew", 5280, 700, 1335, 500},
          {"cb_roleswitch", 6720, 300, 1575, 615},
          {"list_crewroles", 6720, 50, 2175, 1230},
          {"cb_moveup", 9000, 200, 500, 400},
          {"cb_movedown", 9000, 700, 500, 400},
          {"cb_insertline", 9720, 200, 1545, 400},
          {"cb_deleteline", 9720, 700, 1545, 400}}},
        {"List only, client 11460 x 9000", BuiltIn::ListOnly, 11460, 9000,
         {{"SheetCast", 0, 0, 11460, 9000}, {"SheetCrew", 0, 0, 11460, 9000}}},
        {"List only, minimised", BuiltIn::ListOnly, 0, 0,
         {{"SheetCast", 0, 0, 0, 0}, {"SheetCrew", 0, 0, 0, 0}}},
    };
}

// Every control a built-in layout must give a visibility, the frames included.
const std::vector<const char*> kAllControls = {
    "SheetCast", "SheetCrew", "cb_roleswitch", "list_crewroles", "cb_import", "cb_export", "check_append",
    "ob_cast", "ob_crew", "cb_insertline", "cb_deleteline", "cb_moveup", "cb_movedown", "combo_layoutname",
    "cb_clearall", "cb_loadxml", "cb_savexml", "cb_printpreview", "cb_print", "cb_copyabove", "cb_cut", "cb_copy",
    "cb_paste", "cb_appenduncredited", "cb_appendvoice", "cb_appendpuppeteer", "cb_styleconfigurator",
    "cb_adopttitle", "cb_exit", "cb_clear", "cb_appendvoicegerman", "cb_appendvoicedutch",
    "cb_appendvoiceportuguese", "cb_sortactors", "cb_find", "cb_himself", "cb_herself", "cb_themselves",
    "check_crewroleslocalized", "cb_appendcustom", "cb_markline", "cb_getdata", "cb_putdata", "cb_setcustomappend",
    "Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6", "Frame7", "Frame8", "Frame9", "Frame10"};

// Languages::Language is global and some tests here change it. Setting it before and after each
// test keeps one test's language out of the next, even when an assertion ends a test early.
class BuiltInLayouts : public ::testing::Test {
protected:
    void SetUp() override { Languages::Language = QStringLiteral("English"); }
    void TearDown() override { Languages::Language = QStringLiteral("English"); }
};

} // namespace

TEST_F(BuiltInLayouts, PlacesGridsAndBandForEachClientSize)
{
    for (const SizeCase& c : SizeCases()) {
        SCOPED_TRACE(c.what);
        // The run uses the cast view, yet the tables also list SheetCrew and list_crewroles:
        // controls that this view hides must still get their places.
        const LayoutSnapshot s = ComputeBuiltInLayout(c.kind, c.scaleWidth, c.scaleHeight, true);
        EXPECT_TRUE(s.Completed);

        // Collects the names the table accounts for, so the second loop can pick out the controls
        // that must not have been moved.
        std::set<QString> placed;
        for (const Rect& r : c.expected) {
            SCOPED_TRACE(r.name);
            placed.insert(QString::fromLatin1(r.name));
            // The lookup below would throw on a missing name, so presence is asserted first. A
            // miss ends the whole test, the remaining client sizes included.
            ASSERT_TRUE(s.Controls.contains(QString::fromLatin1(r.name)));
            const ControlPlace& p = s.Controls.at(QString::fromLatin1(r.name));
            EXPECT_EQ(p.Left, r.left);
            EXPECT_EQ(p.Top, r.top);
            EXPECT_EQ(p.Width, r.width);
            EXPECT_EQ(p.Height, r.height);
        }
        // Nothing else is moved: a hidden control keeps whatever place it had.
        for (const auto& [name, p] : s.Controls) {
            if (!placed.contains(name)) {
                SCOPED_TRACE(name.toStdString());
                // Other entries may carry a visibility but no place. Height is an optional, so a
                // height set to 0 would count as set here and fail.
                EXPECT_FALSE(p.Left || p.Top || p.Width || p.Height);
            }
        }
    }
}

TEST_F(BuiltInLayouts, VisibilityFollowsKindAndView)
{
    // Both Standard and Layout 1 show these in either view. cb_roleswitch and list_crewroles are
    // left out because they depend on the view and are added case by case.
    const std::set<std::string> band = {"cb_import", "cb_export", "check_append", "ob_cast", "ob_crew",
                                        "cb_insertline", "cb_deleteline", "cb_moveup", "cb_movedown"};
    // The set is taken by value, so each case extends its own copy and band stays as it is for the
    // next one.
    auto with = [](std::set<std::string> s, std::initializer_list<const char*> more) {
        s.insert(more.begin(), more.end());
        return s;
    };
    struct Case {
        const char* what;
        BuiltIn kind;
        bool castView;
        std::set<std::string> shown;
    };
    // The view decides between two pairs: cast shows SheetCast with cb_roleswitch, crew shows
    // SheetCrew with list_crewroles. List only shows just the grid of the view, without the
    // control that goes with it.
    const Case cases[] = {
        {"Standard, cast", BuiltIn::Standard, true, with(band, {"SheetCast", "cb_roleswitch"})},
        {"Standard, crew", BuiltIn::Standard, false, with(band, {"SheetCrew", "list_crewroles"})},
        {"Layout 1, cast", BuiltIn::Layout1, true,
         with(band, {"SheetCast", "cb_roleswitch", "combo_layoutname", "Frame1", "Frame2"})},
        {"Layout 1, crew", BuiltIn::Layout1, false,
         with(band, {"SheetCrew", "list_crewroles", "combo_layoutname", "Frame1", "Frame2"})},
        {"List only, cast", BuiltIn::ListOnly, true, {"SheetCast"}},
        {"List only, crew", BuiltIn::ListOnly, false, {"SheetCrew"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LayoutSnapshot s = ComputeBuiltInLayout(c.kind, 11460, 9000, c.castView);
        for (const char* name : kAllControls) {
            SCOPED_TRACE(name);
            const auto it = s.Controls.find(QString::fromLatin1(name));
            ASSERT_NE(it, s.Controls.end());
            // An unset visibility is not the same as hidden: a layout that forgot a control would
            // leave it as the previous layout had it, so each one needs an explicit value.
            ASSERT_TRUE(it->second.Visible.has_value());
            EXPECT_EQ(*it->second.Visible, c.shown.contains(name));
        }
        // Each listed name was found above, so equal sizes mean that the snapshot holds no further
        // control. This relies on kAllControls having no duplicates; a control added to the
        // layouts must be added there too.
        EXPECT_EQ(s.Controls.size(), kAllControls.size());
    }
}

TEST_F(BuiltInLayouts, ResetsStateMarksTitleSuffixAndTexts)
{
    // Each field differs from the value expected after the run, so a field that is not reset shows
    // up. With an empty starting state the checks below could pass without any reset.
    const LayoutState custom{QStringLiteral("Costum"), QStringLiteral("BothSheets"), 6, true};
    Languages::Language = QStringLiteral("Dutch");

    struct Case {
        BuiltIn kind;
        const char* layout;
        const char* markedItem;
    };
    // The layout names are compared character by character: "Layout1" has no blank, "List only"
    // has one. The third field is the one menu item that must end up checked; the other three must
    // be unchecked, menu_layoutcostum in each case.
    for (const Case& c : {Case{BuiltIn::Standard, "Standard", "menu_layoutstandard"},
                          Case{BuiltIn::Layout1, "Layout1", "menu_layout1"},
                          Case{BuiltIn::ListOnly, "List only", "menu_layoutlistonly"}}) {
        SCOPED_TRACE(c.layout);
        const LayoutSnapshot s = ComputeBuiltInLayout(c.kind, 11460, 9000, true, custom);
        EXPECT_TRUE(s.Completed);
        EXPECT_EQ(s.State.Layout, QString::fromLatin1(c.layout));
        EXPECT_EQ(s.State.CostumLayout, QString());
        EXPECT_EQ(s.State.FrameCount, 0);
        EXPECT_FALSE(s.State.DisplayBothSheets);
        EXPECT_TRUE(s.TitleReset);
        EXPECT_TRUE(s.CustomAppendRestored);
        EXPECT_EQ(s.TextsLanguage, Languages::LangDutch);
        for (const char* item : {"menu_layoutstandard", "menu_layout1", "menu_layoutlistonly", "menu_layoutcostum"})
            EXPECT_EQ(s.MenuChecked.at(QString::fromLatin1(item)), std::string(item) == c.markedItem) << item;
        EXPECT_TRUE(s.MenuEnabled.at(QStringLiteral("menu_windowsetting")));
    }

    const LayoutSnapshot layout1 = ComputeBuiltInLayout(BuiltIn::Layout1, 11460, 9000, true);
    // Caption is optional, and the two layouts differ in it: Layout 1 sets an empty caption,
    // Standard sets none. Comparing with an empty string tells "emptied" from "not touched".
    EXPECT_EQ(layout1.Controls.at(QStringLiteral("Frame1")).Caption, QString());
    const LayoutSnapshot standard = ComputeBuiltInLayout(BuiltIn::Standard, 11460, 9000, true);
    EXPECT_FALSE(standard.Controls.at(QStringLiteral("Frame1")).Caption.has_value());
}

TEST_F(BuiltInLayouts, LanguageOutsideTheFiveRunsNoTexts)
{
    Languages::Language = QStringLiteral("german");  // the comparison is case-sensitive
    const LayoutSnapshot s = ComputeBuiltInLayout(BuiltIn::Standard, 11460, 9000, true);
    EXPECT_TRUE(s.Completed);
    // The value -1 stands for no texts run. An unknown language does not count as a failure, so
    // the run still completes.
    EXPECT_EQ(s.TextsLanguage, -1);
}

// A client area lower than the band: the state, marks, title and the grids' Top, Left and Width are done; the
// heights and everything after them are not.
TEST_F(BuiltInLayouts, ClientLowerThanBandStopsAtGridHeight)
{
    const LayoutState custom{QStringLiteral("Costum"), QStringLiteral("Mine"), 4, true};
    struct Case {
        const char* what;
        BuiltIn kind;
        int scaleWidth, scaleHeight;
        const char* layout;
    };
    // The heights fall short of the band: 1299 - 1300 = -1 and 0 - 1300 = -1300 for Standard, 2000
    // - 2300 = -300 and 2299 - 2300 = -1 for Layout 1. A height of 2000 is enough for Standard,
    // where it leaves 700, so the limit belongs to the layout. List only takes nothing off and
    // completes even at 0.
    for (const Case& c : {Case{"Standard, 1299 high", BuiltIn::Standard, 11460, 1299, "Standard"},
                          Case{"Standard, minimised", BuiltIn::Standard, 0, 0, "Standard"},
                          Case{"Layout 1, 2000 high", BuiltIn::Layout1, 6000, 2000, "Layout1"},
                          Case{"Layout 1, 2299 high", BuiltIn::Layout1, 6000, 2299, "Layout1"}}) {
        SCOPED_TRACE(c.what);
        const LayoutSnapshot s = ComputeBuiltInLayout(c.kind, c.scaleWidth, c.scaleHeight, false, custom);
        EXPECT_FALSE(s.Completed);
        EXPECT_EQ(s.State.Layout, QString::fromLatin1(c.layout));
        EXPECT_EQ(s.State.CostumLayout, QString());
        EXPECT_EQ(s.State.FrameCount, 0);
        EXPECT_FALSE(s.State.DisplayBothSheets);
        EXPECT_TRUE(s.TitleReset);
        // All four layout items have been set by the time the run stops, so the menu already marks
        // the new layout although its controls are not placed.
        EXPECT_EQ(s.MenuChecked.size(), 4u);
        EXPECT_TRUE(s.MenuEnabled.at(QStringLiteral("menu_windowsetting")));

        for (const char* grid : {"SheetCast", "SheetCrew"}) {
            const ControlPlace& p = s.Controls.at(QString::fromLatin1(grid));
            // The fields are Left, Top, Width and Height, then two more that stay unset. The width
            // is already the new client width, while the height and the visibility of the view
            // have not been reached.
            EXPECT_EQ(p, (ControlPlace{0, 0, c.scaleWidth, std::nullopt, std::nullopt, std::nullopt})) << grid;
        }
        // Beyond the grids only the frames were touched (their visibility comes first).
        for (const auto& [name, p] : s.Controls) {
            if (!name.startsWith(u"Sheet")) {
                // A frame may have an entry because its visibility is set before the grids are
                // measured, but it must have no Left and no caption yet. Any other control here
                // means that a step ran after the stop.
                EXPECT_TRUE(name.startsWith(u"Frame") && !p.Left && !p.Caption) << name.toStdString();
            }
        }
        // Restoring the suffix and running the texts are the last steps of a full run, so neither
        // may have happened.
        EXPECT_FALSE(s.CustomAppendRestored);
        EXPECT_EQ(s.TextsLanguage, -1);
    }
}

namespace {

// Records every call and fails at one named control, as a window without that control would.
class FailingTarget final : public LayoutTarget {
public:
    // The name given is compared with control and menu item names alike, since both kinds of call
    // go through Call. A name that matches none of them lets the run go through to its end.
    explicit FailingTarget(QString failAt) : failAt_(std::move(failAt)) {}
    QStringList calls;

    // The void setters just log and have no way to report a failure; a run can be stopped through
    // the setters that return bool.
    void SetCostumLayout(const QString&) override { calls << "CostumLayout"; }
    void SetFrameCount(qint16) override { calls << "FrameCount"; }
    void SetLayout(const QString& kind) override { calls << "Layout=" + kind; }
    void SetDisplayBothSheets(bool) override { calls << "DisplayBothSheets"; }
    void ResetWindowTitle() override { calls << "Title"; }
    // The fixed client of 11460 x 9000 is higher than either band, so a stop comes from the named
    // control and not from the height.
    int ScaleWidth() override { return 11460; }
    int ScaleHeight() override { return 9000; }
    // The cast or crew view is read from the option buttons. Answering true for ob_crew alone
    // selects the crew view, which is why the test expects SheetCast hidden and list_crewroles
    // shown.
    bool IsOptionOn(QStringView name) override { return name == u"ob_crew"; }
    bool SetVisible(QStringView c, bool v) override { return Call(c, v ? "Show" : "Hide"); }
    // The number is dropped here and in the next three setters: the log serves to check the order
    // of steps, while the places are checked through the snapshots.
    bool SetLeft(QStringView c, int) override { return Call(c, "Left"); }
    bool SetTop(QStringView c, int) override { return Call(c, "Top"); }
    bool SetWidth(QStringView c, int) override { return Call(c, "Width"); }
    bool SetHeight(QStringView c, int) override { return Call(c, "Height"); }
    bool SetCaption(QStringView c, const QString&) override { return Call(c, "Caption"); }
    bool SetMenuChecked(QStringView item, bool) override { return Call(item, "Check"); }
    bool SetMenuEnabled(QStringView item, bool) override { return Call(item, "Enable"); }
    void RestoreCustomAppend() override { calls << "CustomAppend"; }
    void RunMainWindowTexts(int) override { calls << "Texts"; }

private:
    bool Call(QStringView name, const char* what)
    {
        // A refused call is not logged, so the last entry in calls is the last step that
        // succeeded.
        if (name == failAt_)
            return false;
        calls << QString::fromLatin1(what) + ' ' + name.toString();
        return true;
    }
    QString failAt_;
};

} // namespace

TEST_F(BuiltInLayouts, StepsRunInOrderAndStopAtAFailingControl)
{
    // No control or menu item is called "none", so this target refuses nothing and records the
    // full run.
    FailingTarget all(QStringLiteral("none"));
    ASSERT_TRUE(RunBuiltInLayout(BuiltIn::Layout1, all));
    const QStringList& c = all.calls;
    // The state and title come before anything is placed; the frame caption is emptied before Frame1 moves;
    // the crew view is applied before the fixed visibility; the suffix is restored before the texts, which end it.
    EXPECT_EQ(c.mid(0, 3), (QStringList{"CostumLayout", "Title", "FrameCount"}));
    // The frames get their visibility before the menu marks, long before any height is worked out.
    // That is why a client that is too low still leaves frame entries in its snapshot.
    EXPECT_LT(c.indexOf("Show Frame2"), c.indexOf("Check menu_layoutstandard"));
    // The layout name is stored after the menu is done, apart from the other state fields, which
    // are set at the start.
    EXPECT_LT(c.indexOf("Enable menu_windowsetting"), c.indexOf("Layout=Layout1"));
    EXPECT_LT(c.indexOf("Height SheetCrew"), c.indexOf("Caption Frame1"));
    EXPECT_LT(c.indexOf("Caption Frame1"), c.indexOf("Top Frame1"));
    // Each control is placed in the order Top, Left, Height, Width. The check on the broken run
    // below depends on Width being the last of the four.
    EXPECT_EQ(c.mid(c.indexOf("Top cb_import"), 4),
              (QStringList{"Top cb_import", "Left cb_import", "Height cb_import", "Width cb_import"}));
    // The switch between cast and crew comes after the last control has been placed, here the
    // combo box.
    EXPECT_LT(c.indexOf("Width combo_layoutname"), c.indexOf("Hide SheetCast"));
    // This agrees with the empty height of combo_layoutname in the size table: the call is left
    // out altogether.
    EXPECT_FALSE(c.contains("Height combo_layoutname"));
    EXPECT_LT(c.indexOf("Show list_crewroles"), c.indexOf("Show cb_import"));
    EXPECT_EQ(c.mid(c.size() - 2), (QStringList{"CustomAppend", "Texts"}));

    // In Standard, cb_export is placed right after cb_import. Its first call, Top, is refused and
    // not logged, so the log ends with the Width of cb_import and the run returns false without
    // reaching the later steps.
    FailingTarget broken(QStringLiteral("cb_export"));
    EXPECT_FALSE(RunBuiltInLayout(BuiltIn::Standard, broken));
    EXPECT_EQ(broken.calls.last(), "Width cb_import");
    EXPECT_FALSE(broken.calls.contains("CustomAppend"));
}
