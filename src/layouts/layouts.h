#pragma once
// The built-in arrangements of the main window ("Standard", "Layout 1", "List only") and the layout state.
//
// A built-in layout is data (the tables in layouts.cpp) run by one procedure over a LayoutTarget, so the same
// steps drive the real main window and an in-memory snapshot that tests can read.

#include <QString>
#include <QStringView>

#include <map>
#include <optional>
#include <span>

namespace Layouts {

// The values of `Layout`, compared case-sensitively everywhere.
inline constexpr QStringView KindStandard = u"Standard";
inline constexpr QStringView KindLayout1 = u"Layout1";
inline constexpr QStringView KindListOnly = u"List only";
inline constexpr QStringView KindCostum = u"Costum";

inline constexpr int FrameMax = 10;

// The frames Frame1..Frame<FrameCount> that a custom layout uses; 0 under every built-in layout. The other
// layout values (Layout, CostumLayout, DisplayBothSheets) are kept with the main window's shared values.
extern qint16 FrameCount;

// The layout values as one built-in run leaves them.
struct LayoutState {
    QString Layout = QStringLiteral("Standard");
    QString CostumLayout;
    qint16 FrameCount = 0;
    bool DisplayBothSheets = false;
};

// What the layout configurator shows of the layout file last loaded or saved, kept with the main window
// so that loading fills it whether or not the configurator is open.
struct LayoutFileFields {
    QString Creator;
    QString Description;  // lines joined by CR LF
    QString SaveDate;
};

// How the configurator's Save ended.
enum class SaveOutcome {
    Refused,   // no name, or one that could reach outside the program folder: nothing changed
    Declined,  // the overwrite question was answered No: nothing changed
    Failed,    // the file could not be written: the failure was shown, nothing else changed
    Saved,     // written and made the current layout
};

enum class BuiltIn { Standard, Layout1, ListOnly };

// The View > Layout items in the order in which their marks are set.
std::span<const QStringView> LayoutMenuItems();

// What a layout run acts on. Every setter returns false when the target has no such control or item, which
// ends the run at that step as any other failure does.
class LayoutTarget {
public:
    virtual ~LayoutTarget() = default;

    virtual void SetCostumLayout(const QString& name) = 0;
    virtual void SetFrameCount(qint16 count) = 0;
    virtual void SetLayout(const QString& kind) = 0;
    virtual void SetDisplayBothSheets(bool both) = 0;

    virtual void ResetWindowTitle() = 0;   // BuildWindowTitle, then ApplyWindowTitle
    virtual int ScaleWidth() = 0;
    virtual int ScaleHeight() = 0;
    virtual bool IsOptionOn(QStringView name) = 0;

    virtual bool SetVisible(QStringView control, bool visible) = 0;
    virtual bool SetLeft(QStringView control, int twips) = 0;
    virtual bool SetTop(QStringView control, int twips) = 0;
    virtual bool SetWidth(QStringView control, int twips) = 0;
    virtual bool SetHeight(QStringView control, int twips) = 0;
    virtual bool SetCaption(QStringView control, const QString& caption) = 0;
    virtual bool SetMenuChecked(QStringView item, bool checked) = 0;
    virtual bool SetMenuEnabled(QStringView item, bool enabled) = 0;

    virtual void RestoreCustomAppend() = 0;              // CustomAppend := setting "Settings"/"CustomAppend"
    virtual void RunMainWindowTexts(int language) = 0;   // SetTextsForm1<language>
};

// Runs the steps of a built-in layout in order. Returns false when a step failed; the steps before it stay done.
// A client area lower than the band fails at the first grid height.
bool RunBuiltInLayout(BuiltIn kind, LayoutTarget& target);

// The outcome of a built-in layout as an in-memory main window would hold it.
struct ControlPlace {
    std::optional<int> Left, Top, Width, Height;
    std::optional<bool> Visible;
    std::optional<QString> Caption;
    bool operator==(const ControlPlace&) const = default;
};

struct LayoutSnapshot {
    bool Completed = false;
    LayoutState State;
    bool TitleReset = false;
    bool CustomAppendRestored = false;
    int TextsLanguage = -1;                       // the language whose texts ran; -1 when none did
    std::map<QString, ControlPlace> Controls;     // only what the run set
    std::map<QString, bool> MenuChecked;
    std::map<QString, bool> MenuEnabled;
};

// Runs a built-in layout over a client area of the given size in the cast view (castView) or the crew view,
// starting from `before`, and returns what it set.
LayoutSnapshot ComputeBuiltInLayout(BuiltIn kind, int scaleWidth, int scaleHeight, bool castView,
                                    const LayoutState& before = {});

} // namespace Layouts
