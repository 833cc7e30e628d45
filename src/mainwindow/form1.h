#pragma once
// The main window: every shared control, the menu tree, the values the whole program shares, and the
// handlers of all subsystems. The handlers live in form1_*.cpp files, one per feature, in their subsystem's
// folder; docs/architecture.md lists each file and the rule they follow.

#include "layouts/layouts.h"
#include "platform/program_info.h"
#include "sheets/sheet_model.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

class MenuItem;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMimeData;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace ImportExport {
enum class ImportResult;
}
class QAbstractButton;
namespace Grid {
class GridModel;
class GridView;
} // namespace Grid
class TextEditorBox;
namespace Layouts {
class DesignDrag;
class DesignModeDriver;
class DesignModeSelection;
} // namespace Layouts

// The values that the whole program shares; one instance, owned by the main window. The list flags
// (CastChanged, CrewChanged, CastViewActive) come from the sheets.
struct SharedState : Sheets::SheetState {
    // Main window and settings
    bool HiddenFeaturesEnabled = false;  // never stored
    QString DefaultWindowTitle;
    QString InitLoadDir;
    QString InitSaveDir;
    QString InitSaveDir2;

    // Sheets
    bool RoleSwitch = false;
    QString CrewRoleColumn = QStringLiteral("1");
    QString CustomAppend;
    QString LastFindText;
    int LastFindCaseSensitive = 0;
    bool BothSheetsPreset = false;

    // Exchange
    QString XmlBuffer;
    QString ProfilerVersion;

    // Languages (Language itself is Languages::Language)
    QString TitlePlaceholder = QStringLiteral("Enter Title here");
    QString UntitledName = QStringLiteral("Untitled");
    QString DisplayNameMoveUp;
    QString DisplayNameMoveDown;
    QString DisplayNameCrewRoleList;
    QString DisplayNameBothSheets;
    QString DisplayNameLayoutCombo;
    std::array<QString, 10> DisplayNameFrame;  // DisplayNameFrame1 .. DisplayNameFrame10

    // Layouts
    QString Layout = Layouts::KindStandard.toString();
    QString CostumLayout;
    bool DisplayBothSheets = false;
};

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // Builds every control and menu; the start-up runs in Load, once the window is known to the window
    // registry, so that windows it touches can reach it. The command line is the whole text after the
    // program's name.
    explicit Form1(const QString& commandLine = ProgramInfo::CommandLine(), QWidget* parent = nullptr);
    ~Form1() override;

    // The start-up (the registry runs it when it loads the window).
    void Load() { Form1_Load(); }

    SharedState shared;
    bool DesignMode = false;  // written only by SetDesignMode
    // The open layout configurator's side of the design mode; null while it is closed.
    Layouts::DesignModeSelection* DesignSelection = nullptr;

    // ---- Controls ------------------------------------------------------------------------------------
    Grid::GridView* SheetCast = nullptr;
    Grid::GridView* SheetCrew = nullptr;
    // Read-only tables without a widget.
    Grid::GridModel* SheetCrewRoles = nullptr;
    Grid::GridModel* CharSet = nullptr;
    TextEditorBox* text_editor = nullptr;
    QRadioButton* ob_cast = nullptr;
    QRadioButton* ob_crew = nullptr;
    QCheckBox* check_append = nullptr;
    QCheckBox* check_crewroleslocalized = nullptr;
    QListWidget* list_crewroles = nullptr;
    QListWidget* list_crewrolescontext = nullptr;
    QComboBox* combo_layoutname = nullptr;
    QLabel* label_layoutname = nullptr;

    QPushButton* cb_import = nullptr;
    QPushButton* cb_export = nullptr;
    QPushButton* cb_insertline = nullptr;
    QPushButton* cb_deleteline = nullptr;
    QPushButton* cb_roleswitch = nullptr;
    QToolButton* cb_moveup = nullptr;
    QToolButton* cb_movedown = nullptr;
    QPushButton* cb_clearall = nullptr;
    QPushButton* cb_print = nullptr;
    QPushButton* cb_paste = nullptr;
    QPushButton* cb_styleconfigurator = nullptr;
    QPushButton* cb_loadxml = nullptr;
    QPushButton* cb_copyabove = nullptr;
    QPushButton* cb_appenduncredited = nullptr;
    QPushButton* cb_savexml = nullptr;
    QPushButton* cb_cut = nullptr;
    QPushButton* cb_appendvoice = nullptr;
    QPushButton* cb_printpreview = nullptr;
    QPushButton* cb_copy = nullptr;
    QPushButton* cb_appendpuppeteer = nullptr;
    QPushButton* cb_adopttitle = nullptr;
    QPushButton* cb_exit = nullptr;
    QPushButton* cb_clear = nullptr;
    QPushButton* cb_appendvoicegerman = nullptr;
    QPushButton* cb_appendvoicedutch = nullptr;
    QPushButton* cb_appendvoiceportuguese = nullptr;
    QPushButton* cb_appendcustom = nullptr;
    QPushButton* cb_sortactors = nullptr;
    QPushButton* cb_find = nullptr;
    QPushButton* cb_himself = nullptr;
    QPushButton* cb_herself = nullptr;
    QPushButton* cb_themselves = nullptr;
    QPushButton* cb_markline = nullptr;
    QPushButton* cb_getdata = nullptr;
    QPushButton* cb_putdata = nullptr;
    QPushButton* cb_setcustomappend = nullptr;

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QGroupBox* Frame8 = nullptr;
    QGroupBox* Frame9 = nullptr;
    QGroupBox* Frame10 = nullptr;
    std::array<QGroupBox*, 10> Frames() const;

    // Design-mode size handles; element 0 exists from the start, 1 to 7 come from CreateSizeHandles.
    std::array<QWidget*, 8> picHandle{};

    QTimer* Timer_autosave = nullptr;

    // The window's client area: the parent of every control above.
    QWidget* ClientArea() const { return clientArea_; }

    // ---- Menu items ----------------------------------------------------------------------------------
    // File
    MenuItem* menu_file = nullptr;
    MenuItem* menu_newwindow = nullptr;
    MenuItem* menu_getdata = nullptr;
    MenuItem* menu_putdata = nullptr;
    MenuItem* menu_import = nullptr;
    MenuItem* menu_export = nullptr;
    MenuItem* menu_loadxml = nullptr;
    MenuItem* menu_savexml = nullptr;
    MenuItem* menu_printpreview = nullptr;
    MenuItem* menu_print = nullptr;
    MenuItem* menu_exit = nullptr;
    // Edit
    MenuItem* menu_edit = nullptr;
    MenuItem* menu_cut = nullptr;
    MenuItem* menu_copy = nullptr;
    MenuItem* menu_paste = nullptr;
    MenuItem* menu_insertline = nullptr;
    MenuItem* menu_deleteline = nullptr;
    MenuItem* dash8 = nullptr;  // separator after "Delete Line"
    MenuItem* menu_moveup = nullptr;
    MenuItem* menu_movedown = nullptr;
    MenuItem* dash9 = nullptr;  // separator after "Move Down"
    MenuItem* menu_copyabove = nullptr;
    MenuItem* menu_adopttitle = nullptr;
    MenuItem* menu_markline = nullptr;
    MenuItem* menu_markall = nullptr;
    MenuItem* menu_find = nullptr;
    MenuItem* menu_findNext = nullptr;
    MenuItem* menu_findreplace = nullptr;
    MenuItem* menu_clear = nullptr;
    MenuItem* menu_clearall = nullptr;
    // Settings
    MenuItem* menu_config = nullptr;
    MenuItem* menu_appendcast = nullptr;
    MenuItem* menu_roleswitch = nullptr;
    MenuItem* menu_twopaths = nullptr;
    MenuItem* menu_twosavepaths = nullptr;
    MenuItem* menu_language = nullptr;
    MenuItem* menu_english = nullptr;
    MenuItem* menu_german = nullptr;
    MenuItem* menu_dutch = nullptr;
    MenuItem* menu_portuguese = nullptr;
    MenuItem* menu_brazilPortuguese = nullptr;
    MenuItem* menu_othersettings = nullptr;
    MenuItem* menu_exportresetsflag = nullptr;
    MenuItem* menu_autosave = nullptr;
    MenuItem* menu_colornames = nullptr;
    MenuItem* menu_skipmiddlename = nullptr;
    MenuItem* menu_removespaces = nullptr;
    MenuItem* menu_saveboth = nullptr;
    MenuItem* menu_setprofilerversion = nullptr;
    MenuItem* m_AppendtoFilename = nullptr;
    MenuItem* menu_localizedcrew = nullptr;
    MenuItem* menu_CrewRolesTranslated = nullptr;
    MenuItem* menu_CrewEnglish = nullptr;
    MenuItem* menu_CrewGerman = nullptr;
    MenuItem* menu_CrewDutch = nullptr;
    MenuItem* menu_CrewPortuguese = nullptr;
    MenuItem* menu_CrewBrazilPortuguese = nullptr;
    MenuItem* menu_CrewFrench = nullptr;
    MenuItem* menu_CrewItalian = nullptr;
    MenuItem* mProfiler3Mode = nullptr;
    MenuItem* menu_alwaysontop = nullptr;
    // View
    MenuItem* menu_view = nullptr;
    MenuItem* menu_viewcast = nullptr;
    MenuItem* menu_viewcrew = nullptr;
    MenuItem* menu_dvdprofiler = nullptr;
    MenuItem* menu_import2profiler = nullptr;
    MenuItem* menu_editor = nullptr;
    MenuItem* menu_viewxml = nullptr;
    MenuItem* menu_windowsetting = nullptr;
    MenuItem* menu_savewindowsettings = nullptr;
    MenuItem* menu_resetwindowsettings = nullptr;
    MenuItem* menu_layout = nullptr;
    MenuItem* menu_layoutstandard = nullptr;
    MenuItem* menu_layoutlistonly = nullptr;
    MenuItem* menu_layout1 = nullptr;
    MenuItem* menu_layoutcostum = nullptr;
    // Tools
    MenuItem* menu_tools = nullptr;
    MenuItem* menu_appenduncredited = nullptr;
    MenuItem* menu_appendvoice = nullptr;
    MenuItem* menu_appendlocalvoice = nullptr;
    MenuItem* menu_appendpuppeteer = nullptr;
    MenuItem* menu_append = nullptr;
    MenuItem* menu_appendvoicegerman = nullptr;
    MenuItem* menu_appendvoicedutch = nullptr;
    MenuItem* menu_appendvoiceportuguese = nullptr;
    MenuItem* menu_appendvoicebrazilportuguese = nullptr;
    MenuItem* menu_himself = nullptr;
    MenuItem* menu_herself = nullptr;
    MenuItem* menu_themselves = nullptr;
    MenuItem* menu_appendcustomized = nullptr;
    MenuItem* menu_setappendcustomized = nullptr;
    MenuItem* menu_sortactors = nullptr;
    MenuItem* menu_crypt = nullptr;
    MenuItem* menu_styleconfigurator = nullptr;
    MenuItem* menu_charset = nullptr;
    MenuItem* menu_batchappend = nullptr;
    // ?
    MenuItem* menu_info = nullptr;
    MenuItem* menu_help = nullptr;
    MenuItem* menu_changenotes = nullptr;
    MenuItem* menu_about = nullptr;

    // A menu item by its object name (nullptr when there is none), and the pop-up of a menu or submenu.
    MenuItem* MenuItemNamed(const QString& name) const { return menuItems_.value(name); }
    QMenu* PopupOf(const MenuItem* item) const;

    // ---- Public methods, in their declared order ----------------------------------------------------
    void SetDesignMode(bool state);                             // layouts
    void LoadData(const QMimeData& data, bool editorMode);     // exchange
    // What the list import came to; NotCastCrewData when no list was read (another kind of document, the
    // text went to the editor, or an empty clipboard).
    ImportExport::ImportResult LoadDataFile(const QString& commandLine, bool editorMode);  // exchange
    void ColorNames(bool colorize);                             // sheets
    // Empties one sheet's list rows and title fields; the callers clear its changed flag.
    void ClearSheet(Grid::GridView& sheet);                     // sheets
    void ProfilerMode();                                        // main window
    void EditorMode();                                          // main window
    void Paste();                                               // main window
    void ResetWindowSettings();                                 // main window
    void RoleSwitchSub(bool changeFlag, const QString& mode);   // sheets
    // True when the file chosen in the save dialog was written; the silent form (no dialog) gives false.
    // writeFailed, when given, tells a chosen file that could not be written from a cancelled dialog.
    bool SaveDataFile(const QString& fileName, bool showDialog, bool* writeFailed = nullptr);  // exchange
    void Profiler3Mode(bool on);                                // sheets
    void Change2Cast();                                         // sheets
    void Change2Crew();                                         // sheets
    void EditMenu(bool enable);                                 // sheets

    // ---- Main window: start-up, Language menu, option marks, openers, views, settings ----------------
    void Form1_Load();
    // The window is about to close, by any road: cancel keeps it open.
    void Form1_QueryUnload(bool& cancel, int unloadMode);
    // The window closes: stores the settings and ends the program.
    void Form1_Unload(bool& cancel);
    void Form1_MouseDown(int button, int shift, int x, int y);
    // Runs a command button: its menu item's handler whatever that item's state, then the focus return.
    void RunCommandButton(QAbstractButton* button);
    // Gives the grid of the active list the focus.
    void FocusActiveGrid();
    // The grid of the selected option button, read each time a command runs. The cut, copy and paste keys
    // would reach it, since a command button's focus return has just focused it; its own operations serve.
    Grid::GridView& ActiveListSheet() const;
    void PlaceAboutWindow();
    void SetTopmost(bool topmost);
    // Gives the named control, menu item, grid cell ("SheetCast!A3") or text value its text; false when
    // the name leads nowhere.
    bool SetTextOf(const QString& name, const QString& text);

    void menu_english_Click();
    void menu_german_Click();
    void menu_dutch_Click();
    void menu_portuguese_Click();
    void menu_brazilPortuguese_Click();

    void menu_newwindow_Click();
    void menu_exit_Click();
    void menu_cut_Click();
    void menu_copy_Click();
    void menu_paste_Click();
    void menu_markall_Click();
    void menu_dvdprofiler_Click();
    void menu_import2profiler_Click();
    void menu_editor_Click();

    void menu_appendcast_Click();
    void check_append_Click();
    void menu_twopaths_Click();
    void menu_twosavepaths_Click();
    void menu_alwaysontop_Click();
    void menu_exportresetsflag_Click();
    void menu_autosave_Click();
    void menu_skipmiddlename_Click();
    void menu_removespaces_Click();
    void menu_saveboth_Click();
    void m_AppendtoFilename_Click();
    void menu_about_Click();
    void menu_changenotes_Click();
    void menu_help_Click();
    void menu_batchappend_Click();
    void menu_charset_Click();
    void menu_find_Click();
    void menu_findNext_Click();
    void menu_findreplace_Click();
    void menu_crypt_Click();
    void menu_setprofilerversion_Click();

    void menu_savewindowsettings_Click();
    void menu_resetwindowsettings_Click();

    // ---- Sheets --------------------------------------------------------------------------------------
    void ob_cast_Click();
    void ob_crew_Click();
    void menu_viewcast_Click();
    void menu_viewcrew_Click();
    void menu_viewxml_Click();
    void mProfiler3Mode_Click();
    void menu_roleswitch_Click();
    void menu_insertline_Click();
    void menu_deleteline_Click();
    void menu_moveup_Click();
    void menu_movedown_Click();
    void menu_copyabove_Click();
    void menu_adopttitle_Click();
    void menu_markline_Click();
    void menu_clear_Click();
    void menu_clearall_Click();
    void menu_sortactors_Click();
    void menu_appenduncredited_Click();
    void menu_appendvoice_Click();
    void menu_appendlocalvoice_Click();
    void menu_appendpuppeteer_Click();
    void menu_appendvoicegerman_Click();
    void menu_appendvoicedutch_Click();
    void menu_appendvoiceportuguese_Click();
    void menu_appendvoicebrazilportuguese_Click();
    void menu_himself_Click();
    void menu_herself_Click();
    void menu_themselves_Click();
    void menu_appendcustomized_Click();
    void menu_setappendcustomized_Click();
    void menu_colornames_Click();
    void menu_localizedcrew_Click();
    void check_crewroleslocalized_Click();
    void FillCrewRoleLists(int column);
    void menu_CrewEnglish_Click();
    void menu_CrewGerman_Click();
    void menu_CrewDutch_Click();
    void menu_CrewPortuguese_Click();
    void menu_CrewBrazilPortuguese_Click();
    void menu_CrewFrench_Click();
    void menu_CrewItalian_Click();
    void list_crewroles_Click();
    void list_crewrolescontext_Click();
    void menu_printpreview_Click();
    void menu_print_Click();

    // Find and Find Next: the search text in the text editor view, or in the grid of the active list
    // after its active cell. caseFlag 1 matches letter case. Unless findNext, the search text first takes
    // the Find dialog's box, if that dialog is loaded.
    void FindString(QString& searchText, bool findNext, int caseFlag);
    // The Find dialog's hidden switch: both save paths and simultaneous saving ticked, the "BothSheets"
    // layout loaded, and those choices not stored at closing.
    void SwitchOnBothSheetsPreset();

    void SheetCast_BeforeContextMenu(bool& cancel);
    void SheetCrew_BeforeContextMenu(bool& cancel);
    // The grids take the keys of their own key table before the window's shortcuts.
    void WireSheetKeys();
    void SheetCast_BeforeKeyDown(int keyCode, int shift, bool& cancel);
    void SheetCrew_BeforeKeyDown(int keyCode, int shift, bool& cancel);
    // The grids' editing, focus and selection events go to the handlers below.
    void WireSheetEdits();
    void SheetCast_StartEdit(const Grid::Range& cell, const QString& initialValue, bool& cancel);
    void SheetCrew_StartEdit(const Grid::Range& cell, const QString& initialValue, bool& cancel);
    // The value as the handler leaves it is what the cell stores.
    void SheetCast_EndEdit(bool accept, QString& finalValue);
    void SheetCrew_EndEdit(bool accept, QString& finalValue);
    void SheetCast_GotFocus();
    void SheetCrew_GotFocus();
    void SheetCrew_LostFocus();
    void SheetCast_SelectionChanging(const Grid::Range& newSelection);
    void SheetCrew_SelectionChanging(const Grid::Range& newSelection);
    // A block the grid pasted or cleared: the list has changed, and the localized credits follow column D.
    void SheetCast_CellsWritten(const Grid::Range& cells);
    void SheetCrew_CellsWritten(const Grid::Range& cells);
    // Grid keys after the grid's own handling, key releases and mouse presses (x, y: pixels from the grid's
    // top left corner).
    void SheetCast_KeyDown(int keyCode, int shift);
    void SheetCrew_KeyDown(int keyCode, int shift);
    void SheetCast_BeforeKeyUp(int keyCode, int shift);
    void SheetCrew_BeforeKeyUp(int keyCode, int shift);
    void SheetCast_MouseDown(int button, int shift, int x, int y);
    void SheetCrew_MouseDown(int button, int shift, int x, int y);
    // The grid that last had the focus: only a move from the other grid brings its episode number along.
    Grid::GridView* LastFocusedSheet = nullptr;

    // ---- Exchange ------------------------------------------------------------------------------------
    void menu_import_Click();
    void menu_export_Click();
    void menu_loadxml_Click();
    void menu_savexml_Click();
    void menu_getdata_Click();
    void menu_putdata_Click();
    void ImportDroppedData(const QMimeData& data);
    void text_editor_OLEDragDrop(const QMimeData& data);
    void ob_cast_OLEDragDrop(const QMimeData& data);
    void ob_crew_OLEDragDrop(const QMimeData& data);
    void Timer_autosave_Timer();
    // The timer runs while menu_autosave is ticked and no batch window is open; the batch window's own
    // close passes batchWindowClosing, as it still counts as open then.
    void UpdateAutosaveTimer(bool batchWindowClosing = false);  // exchange
    // The start-up's read of the stored DVD Profiler version into shared.ProfilerVersion.
    void ReadProfilerVersion();

    // ---- Languages -----------------------------------------------------------------------------------
    void SetTextsForm1English();
    void SetTextsForm1German();
    void SetTextsForm1Dutch();
    void SetTextsForm1Portuguese();
    void SetTextsForm1BrazilPortuguese();
    // Runs the text procedure of the current Language.
    void SetTextsForm1Current();

    // ---- Layouts -------------------------------------------------------------------------------------
    // Re-applies the built-in layout and fits the text editor; runs at each real change of the window's size.
    void Form1_Resize();
    void ApplyLayoutStandard();
    void ApplyLayout1();
    void ApplyLayoutListOnly();
    void ApplyLayoutCustom();
    void CreateSizeHandles();
    void combo_layoutname_Click();
    void menu_layoutstandard_Click();
    void menu_layoutlistonly_Click();
    void menu_layout1_Click();
    void menu_layoutcostum_Click();
    void menu_styleconfigurator_Click();
    // An open layout configurator takes the fields of the layout just applied and lists the controls again.
    void ShowLayoutInConfigurator();
    // A shown layout configurator takes the language's texts (a LanguageIndex) with the main window's.
    void RetextShownConfigurator(int language);
    // A left press on a control in design mode.
    void DesignModePress(QWidget* control);

    // ---- Custom layout files -------------------------------------------------------------------------
    // The smallest outer size, in twips, that a size from the settings or a layout file leaves the window
    // (400 x 300 pixels at 96 DPI): the menu bar, the band of "Layout 1" and a few grid rows.
    static constexpr QSize MinimumWindowTwips{6000, 4500};
    // The configurator's Creator, Description and date fields and its "Add Frame" state.
    Layouts::LayoutFileFields layoutFields;
    // Loads the layout of that name from the program folder once its file is valid and of this version (or
    // the user goes on anyway), and makes it the current layout in the cast view.
    void LoadCustomLayout(const QString& name);
    // A layout file opened from the command line or dropped: applied, and kept as the current layout.
    void OpenLayoutFile(const QString& path);
    // The configurator's Save: writes the window's arrangement as the layout name, asking first when the
    // name is listed in styleNames (the configurator's own list) but its file is not valid; a new name goes
    // into styleNames and the layout drop-down; the saved layout becomes the current one.
    Layouts::SaveOutcome SaveCustomLayout(const QString& name, QStringList& styleNames);

    // ---- Design mode: moving and sizing the layout controls with the mouse (layouts/form1_designmode.cpp)
    // SetDesignMode, CreateSizeHandles and DesignModePress stand with their groups above.
    void StartMoveDrag(QWidget* control);
    void ClearDragSelection();
    void ShowSizeHandles(bool show);
    void DrawDragRect();
    void picHandle_MouseDown(int index, int button, int shift, int x, int y);
    // While a drag runs every mouse event comes here; x and y are not used, the pointer's screen place is.
    void Form1_MouseMove(int button, int shift, int x, int y);
    void Form1_MouseUp(int button, int shift, int x, int y);
    // The keys typed while the window's own client area has the focus.
    void Form1_KeyDown(int keyCode, int shift);
    // The control of the last design-mode press, which the handles surround; null when none.
    QWidget* DragControl() const;
    // DragState, DragHandle, DragRect and DragOffset.
    const Layouts::DesignDrag& Drag();
    // The text by which the configurator selects a control, and the one under which its list shows it.
    QString DesignSelectText(QWidget* control) const;
    QString DesignListText(QWidget* control) const;

private:
    Layouts::DesignModeDriver& DesignDriver();
    Layouts::DesignModeDriver* designMode_ = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void BuildCommandButtons();
    void WireControls();
    // The texts of the window's definition, shown until a language is applied.
    void ApplyDesignTexts();
    void AcceptDropsOn(QWidget* control);
    void PressInDesignModeOn(QWidget* control);
    static QList<QWidget*> PartsOf(QWidget* control);

    QString commandLine_;
    QWidget* clientArea_ = nullptr;
    QHash<QString, MenuItem*> menuItems_;
    // Each command button runs a menu item's handler; most then give the active grid the focus.
    struct Command {
        MenuItem* item;
        bool focusBack;
    };
    QHash<QAbstractButton*, Command> commands_;
    // The control that a watched widget (the control or its viewport) stands for.
    QHash<const QObject*, QWidget*> dropTargets_;
    QHash<const QObject*, QWidget*> designPressTargets_;
};
