// The main window's menu bar: the tree, its design captions and its shortcuts, as one table.
#include "mainwindow/form1.h"

#include "platform/forms.h"
#include "platform/menu_item.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

enum class Row { Top, Item, Sub, SubItem, Separator, SubSeparator };

struct MenuRow {
    Row kind;
    MenuItem* Form1::*member;  // nullptr for a separator without a name
    const char* name;
    const char* caption;       // the caption of the window's definition, until a language is applied
    const char* shortcut;      // portable QKeySequence text; "" for none
    void (Form1::*click)();
};

#define TOP(n, c) {Row::Top, &Form1::n, #n, c, "", nullptr}
#define ITEM(n, c, k) {Row::Item, &Form1::n, #n, c, k, &Form1::n##_Click}
#define SUB(n, c) {Row::Sub, &Form1::n, #n, c, "", nullptr}
#define SUBITEM(n, c, k) {Row::SubItem, &Form1::n, #n, c, k, &Form1::n##_Click}
#define SEP {Row::Separator, nullptr, "", "", "", nullptr}
#define NAMEDSEP(n) {Row::Separator, &Form1::n, #n, "", "", nullptr}
#define SUBSEP {Row::SubSeparator, nullptr, "", "", "", nullptr}

const MenuRow kMenuTree[] = {
    TOP(menu_file, "&File"),
    ITEM(menu_newwindow, "New Window", "Ctrl+N"),
    ITEM(menu_getdata, "Get Data", ""),
    ITEM(menu_putdata, "Put Data", ""),
    SEP,
    ITEM(menu_import, "&Import from Clipboard", "Ctrl+I"),
    ITEM(menu_export, "&Export to Clipboard", "Ctrl+E"),
    SEP,
    ITEM(menu_loadxml, "&Load XML file", "Ctrl+L"),
    ITEM(menu_savexml, "&Save XML file", "Ctrl+S"),
    SEP,
    ITEM(menu_printpreview, "Print Preview", ""),
    ITEM(menu_print, "Print", "Ctrl+P"),
    SEP,
    ITEM(menu_exit, "Exit", "Ctrl+Q"),

    TOP(menu_edit, "&Edit"),
    ITEM(menu_cut, "Cut", "Ctrl+X"),
    ITEM(menu_copy, "&Copy", "Ctrl+C"),
    ITEM(menu_paste, "&Paste", "Ctrl+V"),
    ITEM(menu_insertline, "&Insert Line", "F11"),
    ITEM(menu_deleteline, "&Delete Line", "F12"),
    NAMEDSEP(dash8),
    ITEM(menu_moveup, "Move &Up", ""),
    ITEM(menu_movedown, "Move &Down", ""),
    NAMEDSEP(dash9),
    ITEM(menu_copyabove, "Copy Content Above", "Ctrl+U"),
    ITEM(menu_adopttitle, "Adopt Title from Cast List", ""),
    SEP,
    ITEM(menu_markline, "Mark Line", "F9"),
    ITEM(menu_markall, "Mark &All", "Ctrl+A"),
    ITEM(menu_find, "&Find", "Ctrl+F"),
    ITEM(menu_findNext, "Find Next", "F3"),
    ITEM(menu_findreplace, "Find and &Replace", ""),
    SEP,
    ITEM(menu_clear, "&Clear", ""),
    ITEM(menu_clearall, "Clear All", "Ctrl+Shift+F12"),

    TOP(menu_config, "&Settings"),
    ITEM(menu_appendcast, "&Append Cast", "F7"),
    ITEM(menu_roleswitch, "&Switch ActorName - Role", "F8"),
    ITEM(menu_twopaths, "Separate Load/Save Paths", ""),
    ITEM(menu_twosavepaths, "Separate Cast/Crew Save Paths", ""),
    SEP,
    SUB(menu_language, "&Language"),
    SUBITEM(menu_english, "&English", ""),
    SUBITEM(menu_german, "&German", ""),
    SUBITEM(menu_dutch, "&Dutch", ""),
    SUBITEM(menu_portuguese, "&Portuguese", ""),
    SUBITEM(menu_brazilPortuguese, "&Brazil Portuguese", ""),
    SUB(menu_othersettings, "Other"),
    SUBITEM(menu_exportresetsflag, "Reset Changes Flag on Export", ""),
    SUBITEM(menu_autosave, "Autosave in temp file", ""),
    SUBITEM(menu_colornames, "Colorize Names", ""),
    SUBITEM(menu_skipmiddlename, "Skip Middle Name on Tab", ""),
    SUBITEM(menu_removespaces, "Remove incorrect spaces before export", ""),
    SUBITEM(menu_saveboth, "Save Cast/Crew simultaniously", ""),
    SUBITEM(menu_setprofilerversion, "Set Profiler Version", ""),
    SUBITEM(m_AppendtoFilename, "Append Cast/Crew to filename", ""),
    ITEM(menu_localizedcrew, "Localized Crew Roles", ""),
    SUB(menu_CrewRolesTranslated, "Translated Crew Roles"),
    SUBITEM(menu_CrewEnglish, "English", ""),
    SUBITEM(menu_CrewGerman, "German", ""),
    SUBITEM(menu_CrewDutch, "Dutch", ""),
    SUBITEM(menu_CrewPortuguese, "Portuguese", ""),
    SUBITEM(menu_CrewBrazilPortuguese, "Brazil Portuguese", ""),
    SUBITEM(menu_CrewFrench, "French", ""),
    SUBITEM(menu_CrewItalian, "Italian", ""),
    ITEM(mProfiler3Mode, "Profiler 3 Mode", "Ctrl+F5"),
    ITEM(menu_alwaysontop, "Always On Top", ""),

    TOP(menu_view, "&View"),
    ITEM(menu_viewcast, "&Cast List", "F5"),
    ITEM(menu_viewcrew, "C&rew List", "F6"),
    SEP,
    ITEM(menu_dvdprofiler, "Profiler mode", ""),
    ITEM(menu_import2profiler, "Import to Profiler mode", ""),
    ITEM(menu_editor, "Texteditor mode", ""),
    ITEM(menu_viewxml, "View as XML", ""),
    SEP,
    SUB(menu_windowsetting, "&Window Settings"),
    SUBITEM(menu_savewindowsettings, "Save Window Settings", ""),
    SUBITEM(menu_resetwindowsettings, "Reset Window Settings", ""),
    SUB(menu_layout, "&Layout"),
    SUBITEM(menu_layoutstandard, "Standard", "Ctrl+F1"),
    SUBITEM(menu_layoutlistonly, "List only", "Ctrl+F2"),
    SUBITEM(menu_layout1, "Layout 1", "Ctrl+F3"),
    SUBSEP,
    SUBITEM(menu_layoutcostum, "Costum", ""),

    TOP(menu_tools, "Tools"),
    ITEM(menu_appenduncredited, "Append (uncredited)", "Shift+F2"),
    ITEM(menu_appendvoice, "Append (voice)", "Shift+F3"),
    ITEM(menu_appendlocalvoice, "Append localized (voice)", ""),
    ITEM(menu_appendpuppeteer, "Append (puppeteer)", "Shift+F4"),
    SUB(menu_append, "Append..."),
    SUBITEM(menu_appendvoicegerman, "(dt. Stimme)", ""),
    SUBITEM(menu_appendvoicedutch, "(stem)", ""),
    SUBITEM(menu_appendvoiceportuguese, "(dobragem)", ""),
    SUBITEM(menu_appendvoicebrazilportuguese, "(double)", ""),
    SUBSEP,
    SUBITEM(menu_himself, "Himself", "Shift+F6"),
    SUBITEM(menu_herself, "Herself", "Shift+F7"),
    SUBITEM(menu_themselves, "Themselves", "Shift+F8"),
    SUBSEP,
    SUBITEM(menu_appendcustomized, "Append ()", "Shift+F5"),
    SUBITEM(menu_setappendcustomized, "Set Append ()", ""),
    SEP,
    ITEM(menu_sortactors, "Sort selected actors alphabetically", ""),
    ITEM(menu_crypt, "Encrypt/Decrypt", ""),
    ITEM(menu_styleconfigurator, "Layout Configurator", ""),
    ITEM(menu_charset, "Character Set", ""),
    ITEM(menu_batchappend, "Batchlist for Cast Append", ""),

    TOP(menu_info, "?"),
    ITEM(menu_help, "&Help", "F1"),
    ITEM(menu_changenotes, "&Change Notes", ""),
    ITEM(menu_about, "&About", ""),
};

#undef TOP
#undef ITEM
#undef SUB
#undef SUBITEM
#undef SEP
#undef NAMEDSEP
#undef SUBSEP

} // namespace

void Form1::BuildMenus()
{
    QMenu* topMenu = nullptr;
    QMenu* subMenu = nullptr;
    for (const MenuRow& row : kMenuTree) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        if (row.kind == Row::Separator || row.kind == Row::SubSeparator) {
            QMenu* into = row.kind == Row::Separator ? topMenu : subMenu;
            QAction* separator = into->addSeparator();
            if (row.member) {
                separator->setObjectName(name);
                this->*row.member = new MenuItem(separator);
            }
            continue;
        }
        QMenu* popup = nullptr;
        QAction* action = nullptr;
        if (row.kind == Row::Top || row.kind == Row::Sub) {
            QWidget* parentWidget = row.kind == Row::Top ? static_cast<QWidget*>(menuBar()) : topMenu;
            popup = new QMenu(caption, parentWidget);
            popup->setObjectName(name);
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
            action = into->addAction(caption);
            if (*row.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
        }
        action->setObjectName(name);
        auto* item = new MenuItem(action);
        item->setCaption(caption);
        if (row.click) {
            const auto click = row.click;
            item->setHandler([this, click] { (this->*click)(); });
        }
        this->*row.member = item;
        menuItems_.insert(name, item);
    }
}

QMenu* Form1::PopupOf(const MenuItem* item) const
{
    return item ? item->action()->menu() : nullptr;
}
