// The main window's controls and menu items as a fresh start shows them, found by their names.
#include "form1_fixture.h"

#include "languages/form1_texts.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <set>

namespace {

// Expected state of a control's acceptDrops() flag. The first two values are compared exactly,
// while AnyDrops makes the controls test skip the comparison; in kControls only the two grids,
// SheetCast and SheetCrew, use it.
enum Drops { NoDrops, AcceptsDrops, AnyDrops };

// One expected control. The rows of kControls fill the fields by position, so adding or moving a
// field means changing the rows in the same step.
struct ControlRow {
    // Object name, the key by which the control is looked up. It must be unique in the table: the
    // names end up in a set, so a repeated "cb_" row would not raise the button count.
    const char* name;
    const char* kind;     // Qt class name
    const char* caption;  // nullptr: the control has no caption
    // Compared with the negation of isHidden(), so it tells whether the control itself has been
    // hidden, not whether it can be seen on the screen at that moment.
    bool shown;
    // A flag of the control alone; the window's own acceptDrops() is checked separately at the end
    // of the controls test.
    Drops drops;
};

// English captions after start-up; only the buttons of the "Standard" band and the cast grid are shown.
const ControlRow kControls[] = {
    {"SheetCast", "Grid::GridView", nullptr, true, AnyDrops},
    {"SheetCrew", "Grid::GridView", nullptr, false, AnyDrops},
    {"text_editor", "TextEditorBox", nullptr, false, AcceptsDrops},
    {"ob_cast", "QRadioButton", "Cast", true, AcceptsDrops},
    {"ob_crew", "QRadioButton", "Crew", true, AcceptsDrops},
    {"check_append", "QCheckBox", "Append Cast/Crew", true, AcceptsDrops},
    {"check_crewroleslocalized", "QCheckBox", "Localized Crew Roles", false, AcceptsDrops},
    {"list_crewroles", "QListWidget", nullptr, false, AcceptsDrops},
    {"list_crewrolescontext", "QListWidget", nullptr, false, NoDrops},
    {"combo_layoutname", "QComboBox", nullptr, false, AcceptsDrops},
    {"label_layoutname", "QLabel", "Layout", false, NoDrops},
    {"cb_import", "CommandButton", "Import from Clipboard", true, AcceptsDrops},
    {"cb_export", "CommandButton", "Export to Clipboard", true, AcceptsDrops},
    {"cb_insertline", "CommandButton", "Insert Line", true, AcceptsDrops},
    {"cb_deleteline", "CommandButton", "Delete Line", true, AcceptsDrops},
    {"cb_roleswitch", "CommandButton", "Role first/last", true, AcceptsDrops},
    {"cb_moveup", "QToolButton", nullptr, true, AcceptsDrops},
    {"cb_movedown", "QToolButton", nullptr, true, AcceptsDrops},
    {"cb_clearall", "CommandButton", "Clear All", false, AcceptsDrops},
    {"cb_print", "CommandButton", "Print", false, AcceptsDrops},
    {"cb_paste", "CommandButton", "Paste", false, AcceptsDrops},
    {"cb_styleconfigurator", "CommandButton", "Layout Configurator", false, AcceptsDrops},
    {"cb_loadxml", "CommandButton", "Load XML File", false, AcceptsDrops},
    {"cb_copyabove", "CommandButton", "Copy Content Above", false, AcceptsDrops},
    {"cb_appenduncredited", "CommandButton", "Append (uncredited)", false, AcceptsDrops},
    {"cb_savexml", "CommandButton", "Save XML File", false, AcceptsDrops},
    {"cb_cut", "CommandButton", "Cut", false, AcceptsDrops},
    {"cb_appendvoice", "CommandButton", "Append (voice)", false, AcceptsDrops},
    {"cb_printpreview", "CommandButton", "Print Preview", false, AcceptsDrops},
    {"cb_copy", "CommandButton", "Copy", false, AcceptsDrops},
    {"cb_appendpuppeteer", "CommandButton", "Append (puppeteer)", false, AcceptsDrops},
    {"cb_adopttitle", "CommandButton", "Adopt Title", false, AcceptsDrops},
    {"cb_exit", "CommandButton", "Exit", false, AcceptsDrops},
    {"cb_clear", "CommandButton", "Clear Sheet", false, AcceptsDrops},
    {"cb_appendvoicegerman", "CommandButton", "Append (dt. Stimme)", false, AcceptsDrops},
    {"cb_appendvoicedutch", "CommandButton", "Append (stem)", false, AcceptsDrops},
    {"cb_appendvoiceportuguese", "CommandButton", "Append (dobragem)", false, AcceptsDrops},
    {"cb_appendcustom", "CommandButton", "Append ", false, AcceptsDrops},
    {"cb_sortactors", "CommandButton", "Sort Selected Actors Alphabetically", false, AcceptsDrops},
    {"cb_find", "CommandButton", "Find", false, AcceptsDrops},
    {"cb_himself", "CommandButton", "Himself", false, AcceptsDrops},
    {"cb_herself", "CommandButton", "Herself", false, AcceptsDrops},
    {"cb_themselves", "CommandButton", "Themselves", false, AcceptsDrops},
    {"cb_markline", "CommandButton", "Mark Line", false, NoDrops},
    {"cb_getdata", "CommandButton", "Import from DVD Profiler", false, NoDrops},
    {"cb_putdata", "CommandButton", "Export to DVD Profiler", false, NoDrops},
    {"cb_setcustomappend", "CommandButton", "Set customized append", false, NoDrops},
    {"Frame1", "QGroupBox", "Frame1", false, AcceptsDrops},
    {"Frame2", "QGroupBox", "Layout", false, AcceptsDrops},
    {"Frame3", "QGroupBox", "Frame3", false, AcceptsDrops},
    {"Frame4", "QGroupBox", "Frame4", false, AcceptsDrops},
    {"Frame5", "QGroupBox", "Frame5", false, AcceptsDrops},
    {"Frame6", "QGroupBox", "Frame6", false, AcceptsDrops},
    {"Frame7", "QGroupBox", "Frame7", false, AcceptsDrops},
    {"Frame8", "QGroupBox", "Frame8", false, AcceptsDrops},
    {"Frame9", "QGroupBox", "Frame9", false, AcceptsDrops},
    {"Frame10", "QGroupBox", "Frame10", false, AcceptsDrops},
    {"picHandle", "QLabel", nullptr, false, NoDrops},
};

// Reads the text a user sees on a control through whichever base class offers it, so the table can
// hold one caption column for buttons, frames and labels. The text comes back as stored: a
// mnemonic "&" would be part of it and would have to stand in the table too.
QString CaptionOf(const QWidget* control)
{
    // QAbstractButton is the common base of push buttons, tool buttons, check boxes and radio
    // buttons, so this one cast serves "Cast" on ob_cast as well as "Append Cast/Crew" on
    // check_append.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    // Serves label_layoutname. The other label in the table, picHandle, has a nullptr caption, so
    // the test does not ask for its text.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    // Reached by kinds without a caption of their own, such as lists, combo boxes and grids. A row
    // that gives such a control a non-empty caption therefore fails the comparison instead of
    // being passed over.
    return QString();
}

// Menu items after a fresh start in English: caption, shortcut, mark, enabled, visible. The marks are the
// defaults of the settings; the hidden features and the localized crew items are hidden; "Profiler 3 Mode",
// ticked by default, leaves the batch list, DVD Profiler's import and export and the localized voice
// suffixes disabled.
struct MenuRow {
    // Object name of the item. Captions could not serve as the key because they repeat: "&English"
    // belongs to both menu_english and menu_CrewEnglish, and "&German" and "&Dutch" are doubled in
    // the same way.
    const char* name;
    // Caption with its "&" mnemonic marks kept, so moving a mnemonic to another letter also needs
    // a change here.
    const char* caption;
    // Written in Qt's portable form, such as "Ctrl+Shift+F12", and parsed as such by the test, so
    // the table does not depend on the platform's own key names.
    const char* shortcut;
    bool checked;
    // Independent of visible, and the two are checked separately: menu_getdata is visible but
    // disabled, menu_markall is enabled but hidden, and menu_findreplace is neither enabled nor
    // visible.
    bool enabled;
    bool visible;
};

// Rows are looked up by name, so their order here is not checked; the menu tree test does that.
// Among the language items only menu_english is ticked, and among the layouts only
// menu_layoutstandard, while no crew role language is ticked. menu_viewcast is disabled and
// menu_viewcrew enabled, in line with the cast grid being the one shown. A changed default setting
// usually shows up here as a changed mark, or as a changed state of the items that depend on it.
const MenuRow kMenus[] = {
    {"menu_file", "&File", "", false, true, true},
    {"menu_newwindow", "&New Window", "Ctrl+N", false, true, true},
    {"menu_getdata", "Import from DVD Profiler", "", false, false, true},
    {"menu_putdata", "Export to DVD Profiler", "", false, false, true},
    {"menu_import", "&Import from Clipboard", "Ctrl+I", false, true, true},
    {"menu_export", "&Export to Clipboard", "Ctrl+E", false, true, true},
    {"menu_loadxml", "&Load XML file", "Ctrl+L", false, true, true},
    {"menu_savexml", "&Save XML file", "Ctrl+S", false, true, true},
    {"menu_printpreview", "Print Preview", "", false, true, true},
    {"menu_print", "&Print", "Ctrl+P", false, true, true},
    {"menu_exit", "E&xit", "Ctrl+Q", false, true, true},
    {"menu_edit", "&Edit", "", false, true, true},
    {"menu_cut", "Cut", "Ctrl+X", false, true, true},
    {"menu_copy", "Copy", "Ctrl+C", false, true, true},
    {"menu_paste", "Paste", "Ctrl+V", false, true, true},
    {"menu_insertline", "&Insert Line", "F11", false, true, true},
    {"menu_deleteline", "&Delete Line", "F12", false, true, true},
    {"menu_moveup", "Move &Up", "", false, true, true},
    {"menu_movedown", "Move &Down", "", false, true, true},
    {"menu_copyabove", "Copy Content Above", "Ctrl+U", false, true, true},
    {"menu_adopttitle", "Adopt &Title", "", false, true, true},
    {"menu_markline", "Mark Line", "F9", false, true, true},
    {"menu_markall", "Mark &All", "Ctrl+A", false, true, false},  // the start-up's grid view hides it
    {"menu_find", "Find", "Ctrl+F", false, true, true},
    {"menu_findNext", "Find Next", "F3", false, true, true},
    {"menu_findreplace", "Find and Replace", "", false, false, false},
    {"menu_clear", "&Clear", "", false, true, true},
    {"menu_clearall", "Clear &All", "Ctrl+Shift+F12", false, true, true},
    {"menu_config", "&Settings", "", false, true, true},
    {"menu_appendcast", "&Append Cast/Crew", "F7", false, true, true},
    {"menu_roleswitch", "&Switch ActorName/Role", "F8", false, true, true},
    {"menu_twopaths", "Separate Load/Save Paths", "", true, true, true},
    {"menu_twosavepaths", "Separate Cast/Crew Save Paths", "", false, true, true},
    {"menu_language", "&Language", "", false, true, true},
    {"menu_english", "&English", "", true, true, true},
    {"menu_german", "&German", "", false, true, true},
    {"menu_dutch", "&Dutch", "", false, true, true},
    {"menu_portuguese", "&Portuguese", "", false, true, true},
    {"menu_brazilPortuguese", "&Portuguese Brazil", "", false, true, true},
    {"menu_othersettings", "Other", "", false, true, true},
    {"menu_exportresetsflag", "No Warning after Export", "", true, true, true},
    {"menu_autosave", "Autosave to a temporary file", "", false, true, true},
    {"menu_colornames", "Colorize Names", "", true, true, true},
    {"menu_skipmiddlename", "Skip MiddleName on Tab", "", false, true, true},
    {"menu_removespaces", "Remove redundant spaces before Export", "", true, true, true},
    {"menu_saveboth", "Save Cast/Crew simultaniously", "", false, true, true},
    {"menu_setprofilerversion", "Set DVD Profiler Version", "", false, true, false},
    {"m_AppendtoFilename", "Append Cast/Crew to Filename", "", false, true, true},
    {"menu_localizedcrew", "Localized Crew Roles", "", false, true, false},
    {"menu_CrewRolesTranslated", "&Translated Crew Roles", "", false, true, true},
    {"menu_CrewEnglish", "&English", "", false, true, true},
    {"menu_CrewGerman", "&German", "", false, true, true},
    {"menu_CrewDutch", "&Dutch", "", false, true, true},
    {"menu_CrewPortuguese", "&Portuguese", "", false, true, true},
    {"menu_CrewBrazilPortuguese", "&Brazil Portuguese", "", false, true, true},
    {"menu_CrewFrench", "&French", "", false, true, true},
    {"menu_CrewItalian", "&Italian", "", false, true, true},
    {"mProfiler3Mode", "Profiler 3 Mode", "Ctrl+F5", true, true, true},
    {"menu_alwaysontop", "Always on top", "", false, true, true},
    {"menu_view", "&View", "", false, true, true},
    {"menu_viewcast", "&Cast", "F5", false, false, true},
    {"menu_viewcrew", "C&rew", "F6", false, true, true},
    {"menu_dvdprofiler", "&Profiler mode", "", false, true, false},
    {"menu_import2profiler", "&Import to Profiler mode", "", false, true, false},
    {"menu_editor", "&Text Editor mode", "", false, true, true},
    {"menu_viewxml", "View as &XML", "", false, true, true},
    {"menu_windowsetting", "&Window Settings", "", false, true, true},
    {"menu_savewindowsettings", "&Save Window Settings", "", false, true, true},
    {"menu_resetwindowsettings", "&Reset Window Settings", "", false, true, true},
    {"menu_layout", "&Layout", "", false, true, true},
    {"menu_layoutstandard", "Standard", "Ctrl+F1", true, true, true},
    {"menu_layoutlistonly", "List only", "Ctrl+F2", false, true, true},
    {"menu_layout1", "Layout 1", "Ctrl+F3", false, true, true},
    {"menu_layoutcostum", "Custom...", "", false, true, true},
    {"menu_tools", "&Tools", "", false, true, true},
    {"menu_appenduncredited", "Append (uncredited)", "Shift+F2", false, true, true},
    {"menu_appendvoice", "Append (voice)", "Shift+F3", false, true, true},
    {"menu_appendlocalvoice", "Append localized voice", "", false, false, false},
    {"menu_appendpuppeteer", "Append (puppeteer)", "Shift+F4", false, true, true},
    {"menu_append", "Append...", "", false, true, true},
    {"menu_appendvoicegerman", "Append (dt. Stimme)", "", false, false, true},
    {"menu_appendvoicedutch", "Append (stem)", "", false, false, true},
    {"menu_appendvoiceportuguese", "Append (dobragem)", "", false, false, true},
    {"menu_appendvoicebrazilportuguese", "Append (double)", "", false, false, true},
    {"menu_himself", "Himself", "Shift+F6", false, true, true},
    {"menu_herself", "Herself", "Shift+F7", false, true, true},
    {"menu_themselves", "Themselves", "Shift+F8", false, true, true},
    {"menu_appendcustomized", "Append ", "Shift+F5", false, false, true},
    {"menu_setappendcustomized", "Set customized append", "", false, true, true},
    {"menu_sortactors", "Sort Selected Actors Alphabetically", "", false, true, true},
    {"menu_crypt", "Encrypt/Decrypt", "", false, false, false},
    {"menu_styleconfigurator", "Layout Configurator", "", false, true, false},
    {"menu_charset", "Character Set", "", false, true, true},
    {"menu_batchappend", "Batch List for Cast/Crew Append", "", false, false, true},
    {"menu_info", "?", "", false, true, true},
    {"menu_help", "&Help", "F1", false, true, true},
    {"menu_changenotes", "&Change Notes", "", false, true, true},
    {"menu_about", "&About", "", false, true, true},
};

// The menu items in the order the menus show them, separators as "-".
QStringList MenuOrder(const QMenu& menu)
{
    // Walks one level only: a submenu appears as the name of the item that opens it, and its own
    // content needs a separate call. Hidden items are listed too, since actions() returns them
    // regardless of visibility; that is why the expected edit menu contains menu_markall and
    // menu_findreplace although kMenus has both as not visible.
    QStringList names;
    for (const QAction* action : menu.actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    // An action that is neither a separator nor named leaves an empty entry here, so it still
    // breaks the comparison with the expected list.
    return names;
}

} // namespace

// Checks the table against the window in both directions: first each row must match a control,
// then each named control must have a row. Adding a control to the client area therefore needs a
// new row in kControls, and a new "cb_" button also needs a higher count below.
TEST(Form1Inventory, ControlsStartWithTheirKindCaptionVisibilityAndDrops)
{
    // Declared before the form so that it is destroyed after it: the window is still unloaded
    // inside the temporary environment. The other tests keep the same order for the same reason.
    TestEnvironment env;
    OpenedForm1 form;
    std::set<QString> checked;
    for (const ControlRow& row : kControls) {
        // Adds the row's name to the failure messages of this pass through the loop; without it
        // they would not tell which of the many rows failed.
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        // Looks among the direct children of the client area only. The frames Frame1 to Frame10
        // are thus siblings of the other controls in the table, and moving a control into a frame
        // would make this lookup return null.
        QWidget* control = form->ClientArea()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        // Fatal on purpose, unlike the EXPECT checks after it: the next lines dereference the
        // control. A missing control ends the whole test, so later rows are not reported in that
        // run.
        ASSERT_NE(control, nullptr);
        // The name comes from the object's own meta object and is compared exactly. A derived
        // class with its own Q_OBJECT would no longer match its base's name, and a class in a
        // namespace is written with it, as in "Grid::GridView".
        EXPECT_STREQ(control->metaObject()->className(), row.kind);
        if (row.caption) {
            // A nullptr caption skips this check altogether. That differs from expecting an empty
            // text, and it is what the two tool buttons cb_moveup and cb_movedown use.
            EXPECT_EQ(CaptionOf(control), QString::fromUtf8(row.caption));
        }
        // isHidden() reports the control's own state. isVisible() would also depend on the
        // parents, and would be false for all the controls as long as the window itself is not on
        // the screen.
        EXPECT_EQ(!control->isHidden(), row.shown);
        if (row.drops != AnyDrops) {
            EXPECT_EQ(control->acceptDrops(), row.drops == AcceptsDrops);
        }
        // Collects the names for the two checks after the loop: the reverse lookup and the button
        // count.
        checked.insert(name);
    }
    // Every named control of the window is in the table: the 36 buttons among them.
    for (const QWidget* child : form->ClientArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty()) {
            // The empty name given to findChildren matches all children, and those without an
            // object name are skipped, so helper widgets need no row as long as they stay unnamed.
            EXPECT_TRUE(checked.count(child->objectName())) << child->objectName().toStdString();
        }
    // Counts the names in the table that begin with "cb_", each adding 1 as a bool turned into an
    // int. The two loops before have tied table and window together, so the total holds for the
    // window as well: 34 rows of kind CommandButton plus the two QToolButton rows give 36.
    int buttons = 0;
    for (const QString& name : checked)
        buttons += name.startsWith(QLatin1String("cb_"));
    EXPECT_EQ(buttons, 36);

    // The radio pair and the visible grid have to agree: ob_cast is checked and SheetCast is
    // shown, while SheetCrew is hidden.
    EXPECT_TRUE(form->ob_cast->isChecked());
    EXPECT_FALSE(form->ob_crew->isChecked());
    EXPECT_FALSE(form->check_append->isChecked());
    EXPECT_FALSE(form->combo_layoutname->isEditable());
    // The interval is in milliseconds, so one minute. It is already set although the timer does
    // not run, which fits menu_autosave being unticked in kMenus.
    EXPECT_EQ(form->Timer_autosave->interval(), 60000);
    EXPECT_FALSE(form->Timer_autosave->isActive());
    EXPECT_TRUE(form->acceptDrops());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The title carries the version, so this line has to change along with the version number.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Marvane v1.5.5"));
    // The cast grid comes first in the tab order, so it holds the focus when the window first shows.
    EXPECT_EQ(form->ClientArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).first(),
              form->SheetCast);
}

// Compares the items with kMenus after the window has started in a fresh environment, so the
// expected marks and states are those the start-up leaves behind, not only those of the menu
// definition. The lookup runs from the table to the window; an item added to one of the menus is
// noticed by the menu tree test, whose lists are complete.
TEST(Form1Inventory, MenuItemsStartWithTheirCaptionShortcutAndState)
{
    TestEnvironment env;
    OpenedForm1 form;
    for (const MenuRow& row : kMenus) {
        SCOPED_TRACE(row.name);
        MenuItem* item = form->MenuItemNamed(QString::fromLatin1(row.name));
        // Ends the test at the first name that is not found, since the checks below dereference
        // the item.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->caption(), QString::fromUtf8(row.caption));
        // Both sides are compared as key sequences rather than as text, so spelling differences
        // that parse to the same keys do not matter. The shortcut is checked for hidden and
        // disabled items too, for instance Ctrl+A on the hidden menu_markall.
        EXPECT_EQ(item->action()->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
        EXPECT_EQ(item->isChecked(), row.checked);
        EXPECT_EQ(item->isEnabled(), row.enabled);
        EXPECT_EQ(item->isVisible(), row.visible);
    }
}

// Compares complete lists, so an added, removed, renamed or moved item fails, as does a separator
// too many or too few. Each submenu is compared on its own, because MenuOrder does not descend
// into them.
TEST(Form1Inventory, MenuTreeHasItsOrderSeparatorsAndSubmenus)
{
    TestEnvironment env;
    OpenedForm1 form;
    QStringList top;
    for (const QAction* action : form->menuBar()->actions())
        top << action->objectName();
    EXPECT_EQ(top, QStringList({"menu_file", "menu_edit", "menu_config", "menu_view", "menu_tools", "menu_info"}));

    // Goes from an item's name to the item, then to the menu it opens, then to that menu's list.
    // The name must belong to an item that has a menu, since the result of PopupOf is dereferenced
    // at once.
    const auto order = [&form](const char* menu) { return MenuOrder(*form->PopupOf(form->MenuItemNamed(menu))); };
    // Ten items and four separators, so the list has 14 entries. The position of each "-" counts
    // as much as that of the items.
    EXPECT_EQ(order("menu_file"),
              QStringList({"menu_newwindow", "menu_getdata", "menu_putdata", "-", "menu_import", "menu_export", "-",
                           "menu_loadxml", "menu_savexml", "-", "menu_printpreview", "menu_print", "-", "menu_exit"}));
    EXPECT_EQ(order("menu_edit"),
              QStringList({"menu_cut", "menu_copy", "menu_paste", "menu_insertline", "menu_deleteline", "-",
                           "menu_moveup", "menu_movedown", "-", "menu_copyabove", "menu_adopttitle", "-",
                           "menu_markline", "menu_markall", "menu_find", "menu_findNext", "menu_findreplace", "-",
                           "menu_clear", "menu_clearall"}));
    EXPECT_EQ(order("menu_config"),
              QStringList({"menu_appendcast", "menu_roleswitch", "menu_twopaths", "menu_twosavepaths", "-",
                           "menu_language", "menu_othersettings", "menu_localizedcrew", "menu_CrewRolesTranslated",
                           "mProfiler3Mode", "menu_alwaysontop"}));
    EXPECT_EQ(order("menu_language"), QStringList({"menu_english", "menu_german", "menu_dutch", "menu_portuguese",
                                                   "menu_brazilPortuguese"}));
    EXPECT_EQ(order("menu_othersettings"),
              QStringList({"menu_exportresetsflag", "menu_autosave", "menu_colornames", "menu_skipmiddlename",
                           "menu_removespaces", "menu_saveboth", "menu_setprofilerversion", "m_AppendtoFilename"}));
    EXPECT_EQ(order("menu_CrewRolesTranslated"),
              QStringList({"menu_CrewEnglish", "menu_CrewGerman", "menu_CrewDutch", "menu_CrewPortuguese",
                           "menu_CrewBrazilPortuguese", "menu_CrewFrench", "menu_CrewItalian"}));
    // menu_dvdprofiler and menu_import2profiler stay in the expected list although they start
    // hidden: hiding an item leaves its place in the menu unchanged.
    EXPECT_EQ(order("menu_view"),
              QStringList({"menu_viewcast", "menu_viewcrew", "-", "menu_dvdprofiler", "menu_import2profiler",
                           "menu_editor", "menu_viewxml", "-", "menu_windowsetting", "menu_layout"}));
    EXPECT_EQ(order("menu_windowsetting"), QStringList({"menu_savewindowsettings", "menu_resetwindowsettings"}));
    EXPECT_EQ(order("menu_layout"), QStringList({"menu_layoutstandard", "menu_layoutlistonly", "menu_layout1", "-",
                                                 "menu_layoutcostum"}));
    EXPECT_EQ(order("menu_tools"),
              QStringList({"menu_appenduncredited", "menu_appendvoice", "menu_appendlocalvoice",
                           "menu_appendpuppeteer", "menu_append", "-", "menu_sortactors", "menu_crypt",
                           "menu_styleconfigurator", "menu_charset", "menu_batchappend"}));
    EXPECT_EQ(order("menu_append"),
              QStringList({"menu_appendvoicegerman", "menu_appendvoicedutch", "menu_appendvoiceportuguese",
                           "menu_appendvoicebrazilportuguese", "-", "menu_himself", "menu_herself",
                           "menu_themselves", "-", "menu_appendcustomized", "menu_setappendcustomized"}));
    EXPECT_EQ(order("menu_info"), QStringList({"menu_help", "menu_changenotes", "menu_about"}));

    // The two separators that the text editor view hides stand around "Move Up" and "Move Down".
    ASSERT_NE(form->dash8, nullptr);
    // MenuOrder writes all separators as "-" and so cannot tell them apart. The lines from here on
    // check which separator objects dash8 and dash9 are, and they need both pointers to be set.
    ASSERT_NE(form->dash9, nullptr);
    const QList<QAction*> edit = form->PopupOf(form->menu_edit)->actions();
    // With the list expected above, menu_deleteline has index 4, so dash8 must have 5. In the next
    // line menu_movedown has index 7, so dash9 must have 8. An absent separator gives -1, which
    // does not equal the index after an existing item.
    EXPECT_EQ(edit.indexOf(form->dash8->action()), edit.indexOf(form->menu_deleteline->action()) + 1);
    EXPECT_EQ(edit.indexOf(form->dash9->action()), edit.indexOf(form->menu_movedown->action()) + 1);
}

// The window's menu definition and the language tables each carry the shortcuts; they must agree.
TEST(Form1Inventory, ShortcutsAgreeWithTheLanguageTables)
{
    // The comparison runs both ways: each row of the language table must match the item's
    // shortcut, and each action with a shortcut must have a row. A new shortcut therefore has to
    // be entered in both places, and in kMenus as well.
    TestEnvironment env;
    OpenedForm1 form;
    // Names of the items found in the language table, filled by the first loop and read by the
    // second, so the loops cannot change places.
    std::set<QString> withShortcut;
    for (const Languages::ShortcutRow& row : Languages::Form1MenuShortcuts()) {
        const QString name = row.Name.toString();
        SCOPED_TRACE(name.toStdString());
        MenuItem* item = form->MenuItemNamed(name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->action()->shortcut(), QKeySequence(row.Keys.toString(), QKeySequence::PortableText));
        // Also reached when the shortcut comparison above fails, because EXPECT_EQ does not end
        // the test. A wrong key is thus reported once and not a second time as a missing row.
        withShortcut.insert(name);
    }
    // Searches the whole window, not just the menus, so an action created elsewhere in it also
    // needs a row once it has a shortcut. An unnamed one is looked up under an empty name.
    for (const QAction* action : form->findChildren<QAction*>())
        if (!action->shortcut().isEmpty()) {
            EXPECT_TRUE(withShortcut.count(action->objectName())) << action->objectName().toStdString();
        }
}
