// The main window's menu bar: the tree and its shortcuts, as one table; the captions are texts of their own.
#include "mainwindow/form1.h"

#include "platform/forms.h"
#include "platform/menu_item.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// The kind decides where a row lands: Top opens a menu in the bar, Item, Sub and Separator go into
// the latest Top, and SubItem and SubSeparator go into the latest Sub. The tree is therefore two
// levels deep at most.
enum class Row { Top, Item, Sub, SubItem, Separator, SubSeparator };

// One line of the menu tree. A row holds no parent, so its place in the table alone decides which
// menu it joins.
struct MenuRow {
    Row kind;
    MenuItem* Form1::*member;  // nullptr for a separator without a name
    const char* name;
    const char* shortcut;      // portable QKeySequence text; "" for none
    // Null for menus and separators, which then get no handler.
    void (Form1::*click)();
};

// The member's name is also turned into text, so renaming a member changes the object name and the
// lookup key with it.
#define TOP(n) {Row::Top, &Form1::n, #n, "", nullptr}
// The handler's name is pasted together: ITEM(menu_cut, "Ctrl+X") needs a method menu_cut_Click in
// Form1, and without one the table does not compile.
#define ITEM(n, k) {Row::Item, &Form1::n, #n, k, &Form1::n##_Click}
#define SUB(n) {Row::Sub, &Form1::n, #n, "", nullptr}
#define SUBITEM(n, k) {Row::SubItem, &Form1::n, #n, k, &Form1::n##_Click}
#define SEP {Row::Separator, nullptr, "", "", nullptr}
// For a separator that other code can reach through its member; it goes into the top menu, never
// into a submenu.
#define NAMEDSEP(n) {Row::Separator, &Form1::n, #n, "", nullptr}
#define SUBSEP {Row::SubSeparator, nullptr, "", "", nullptr}

// Order matters. An ITEM after a run of SUBITEM rows returns to the top menu: menu_localizedcrew
// stands in menu_config, not in menu_othersettings. A SUBITEM always joins the last SUB above it,
// even across a TOP, so each submenu's rows must follow it directly.
const MenuRow kMenuTree[] = {
    TOP(menu_file),
    ITEM(menu_newwindow, "Ctrl+N"),
    ITEM(menu_getdata, ""),
    ITEM(menu_putdata, ""),
    SEP,
    ITEM(menu_import, "Ctrl+I"),
    ITEM(menu_export, "Ctrl+E"),
    SEP,
    ITEM(menu_loadxml, "Ctrl+L"),
    ITEM(menu_savexml, "Ctrl+S"),
    SEP,
    ITEM(menu_printpreview, ""),
    ITEM(menu_print, "Ctrl+P"),
    SEP,
    ITEM(menu_exit, "Ctrl+Q"),

    TOP(menu_edit),
    ITEM(menu_cut, "Ctrl+X"),
    ITEM(menu_copy, "Ctrl+C"),
    ITEM(menu_paste, "Ctrl+V"),
    ITEM(menu_insertline, "F11"),
    ITEM(menu_deleteline, "F12"),
    NAMEDSEP(dash8),
    ITEM(menu_moveup, ""),
    ITEM(menu_movedown, ""),
    NAMEDSEP(dash9),
    ITEM(menu_copyabove, "Ctrl+U"),
    ITEM(menu_adopttitle, ""),
    SEP,
    ITEM(menu_markline, "F9"),
    ITEM(menu_markall, "Ctrl+A"),
    ITEM(menu_find, "Ctrl+F"),
    ITEM(menu_findNext, "F3"),
    ITEM(menu_findreplace, ""),
    SEP,
    ITEM(menu_clear, ""),
    ITEM(menu_clearall, "Ctrl+Shift+F12"),

    TOP(menu_config),
    ITEM(menu_appendcast, "F7"),
    ITEM(menu_roleswitch, "F8"),
    ITEM(menu_twopaths, ""),
    ITEM(menu_twosavepaths, ""),
    SEP,
    SUB(menu_language),
    SUBITEM(menu_english, ""),
    SUBITEM(menu_german, ""),
    SUBITEM(menu_dutch, ""),
    SUBITEM(menu_portuguese, ""),
    SUBITEM(menu_brazilPortuguese, ""),
    SUB(menu_othersettings),
    SUBITEM(menu_exportresetsflag, ""),
    SUBITEM(menu_autosave, ""),
    SUBITEM(menu_colornames, ""),
    SUBITEM(menu_skipmiddlename, ""),
    SUBITEM(menu_removespaces, ""),
    SUBITEM(menu_saveboth, ""),
    SUBITEM(menu_setprofilerversion, ""),
    SUBITEM(m_AppendtoFilename, ""),
    ITEM(menu_localizedcrew, ""),
    SUB(menu_CrewRolesTranslated),
    SUBITEM(menu_CrewEnglish, ""),
    SUBITEM(menu_CrewGerman, ""),
    SUBITEM(menu_CrewDutch, ""),
    SUBITEM(menu_CrewPortuguese, ""),
    SUBITEM(menu_CrewBrazilPortuguese, ""),
    SUBITEM(menu_CrewFrench, ""),
    SUBITEM(menu_CrewItalian, ""),
    ITEM(mProfiler3Mode, "Ctrl+F5"),
    ITEM(menu_alwaysontop, ""),

    TOP(menu_view),
    ITEM(menu_viewcast, "F5"),
    ITEM(menu_viewcrew, "F6"),
    SEP,
    ITEM(menu_dvdprofiler, ""),
    ITEM(menu_import2profiler, ""),
    ITEM(menu_editor, ""),
    ITEM(menu_viewxml, ""),
    SEP,
    SUB(menu_windowsetting),
    SUBITEM(menu_savewindowsettings, ""),
    SUBITEM(menu_resetwindowsettings, ""),
    SUB(menu_layout),
    SUBITEM(menu_layoutstandard, "Ctrl+F1"),
    SUBITEM(menu_layoutlistonly, "Ctrl+F2"),
    SUBITEM(menu_layout1, "Ctrl+F3"),
    SUBSEP,
    SUBITEM(menu_layoutcostum, ""),

    TOP(menu_tools),
    ITEM(menu_appenduncredited, "Shift+F2"),
    ITEM(menu_appendvoice, "Shift+F3"),
    ITEM(menu_appendlocalvoice, ""),
    ITEM(menu_appendpuppeteer, "Shift+F4"),
    SUB(menu_append),
    SUBITEM(menu_appendvoicegerman, ""),
    SUBITEM(menu_appendvoicedutch, ""),
    SUBITEM(menu_appendvoiceportuguese, ""),
    SUBITEM(menu_appendvoicebrazilportuguese, ""),
    SUBSEP,
    SUBITEM(menu_himself, "Shift+F6"),
    SUBITEM(menu_herself, "Shift+F7"),
    SUBITEM(menu_themselves, "Shift+F8"),
    SUBSEP,
    SUBITEM(menu_appendcustomized, "Shift+F5"),
    SUBITEM(menu_setappendcustomized, ""),
    SEP,
    ITEM(menu_sortactors, ""),
    ITEM(menu_crypt, ""),
    ITEM(menu_styleconfigurator, ""),
    ITEM(menu_charset, ""),
    ITEM(menu_batchappend, ""),

    TOP(menu_info),
    ITEM(menu_help, "F1"),
    ITEM(menu_changenotes, ""),
    ITEM(menu_about, ""),
};

#undef TOP
#undef ITEM
#undef SUB
#undef SUBITEM
#undef SEP
#undef NAMEDSEP
#undef SUBSEP

} // namespace

// Builds the bar in one pass over the table and fills the window's menu pointers on the way. It
// has to run before Form1_Load, which ticks and enables items through those pointers.
void Form1::BuildMenus()
{
    // Both start null and are used unchecked, so the table must begin with a Top row and have a
    // Sub row before its first SubItem or SubSeparator.
    QMenu* topMenu = nullptr;
    QMenu* subMenu = nullptr;
    for (const MenuRow& row : kMenuTree) {
        const QString name = QString::fromLatin1(row.name);
        if (row.kind == Row::Separator || row.kind == Row::SubSeparator) {
            QMenu* into = row.kind == Row::Separator ? topMenu : subMenu;
            QAction* separator = into->addSeparator();
            // Named separators get their member set here but are not entered in menuItems_,
            // because the loop moves on before that step.
            if (row.member) {
                separator->setObjectName(name);
                this->*row.member = new MenuItem(separator);
            }
            continue;
        }
        QMenu* popup = nullptr;
        QAction* action = nullptr;
        if (row.kind == Row::Top || row.kind == Row::Sub) {
            // Adding a popup to a menu does not hand over ownership in Qt; the parent given here
            // is what deletes it.
            QWidget* parentWidget = row.kind == Row::Top ? static_cast<QWidget*>(menuBar()) : topMenu;
            popup = new QMenu(parentWidget);
            popup->setObjectName(name);
            // A popup's entry is its own menu action, so a MenuItem on it acts on the whole
            // submenu, and PopupOf can get back from the item to the popup.
            action = popup->menuAction();
            if (row.kind == Row::Top) {
                menuBar()->addMenu(popup);
                topMenu = popup;
            } else {
                topMenu->addMenu(popup);
                subMenu = popup;
            }
        } else {
            QMenu* into = row.kind == Row::Item ? topMenu : subMenu;
            action = into->addAction(QString());
            // An empty string means no shortcut. The portable form reads "Ctrl+N" the same way in
            // every interface language.
            if (*row.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
        }
        action->setObjectName(name);
        auto* item = new MenuItem(action);
        if (row.click) {
            // The lambda keeps its own copy of the method pointer and does not depend on the
            // loop's row.
            const auto click = row.click;
            item->setHandler([this, click] { (this->*click)(); });
        }
        // Writes through the pointer to member: the row for menu_cut sets this->menu_cut.
        this->*row.member = item;
        menuItems_.insert(name, item);
    }
    // The cast list is the active list at start.
    menu_viewcast->setEnabled(false);
}

// Gives null for a null item and also for a plain entry, since only Top and Sub rows have a popup
// behind their action.
QMenu* Form1::PopupOf(const MenuItem* item) const
{
    return item ? item->action()->menu() : nullptr;
}
