#pragma once
// The main window's texts in the five interface languages, kept as data, and the one routine that applies a
// table of them. The routine knows no window: the caller hands in a setter that knows where a name leads.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <span>

#include "languages/language.h"

namespace Languages {

// One text-carrying item. Name is a Qt object name, a value name ("TitlePlaceholder") or a grid cell written
// "Grid!Cell" ("SheetCrew!D3"). Design is the text the item has before any language is applied (empty where the
// item has none of its own). Texts are indexed by LanguageIndex; an empty text keeps the item's current text.
struct TextRow {
    QStringView Name;
    QStringView Design;
    std::array<QStringView, LanguageCount> Texts;
};
using TextTable = std::span<const TextRow>;

// Takes one text for the named item; returns false when it has no item of that name.
using TextSetter = std::function<bool(const QString& name, const QString& text)>;

// Hands every non-empty text of the language to the setter, in table order, and returns the names the setter did
// not take. A language index outside 0..LanguageCount-1 hands nothing.
QStringList ApplyTexts(TextTable table, int language, const TextSetter& setter);

// The same for the design texts, to give freshly built items their first text.
QStringList ApplyDesignTexts(TextTable table, const TextSetter& setter);

// The main window's tables, each in the order in which the text procedures write it.
TextTable Form1Captions();                       // command buttons, option buttons, check boxes
TextTable Form1SheetDisplayNames();              // the display names held by SheetCast and SheetCrew
TextTable Form1MenuCaptions();                   // every menu item with a text, in menu order
TextTable Form1TitleTexts();                     // UntitledName, TitlePlaceholder
TextTable Form1HeadingCells();                   // the fixed heading cells of both grids ("SheetCrew!A1", ...)
TextTable Form1CastRow3Headings(bool roleSwitch);// the cast grid's row 3, in role-first order when roleSwitch
TextTable Form1DisplayNames();                   // DisplayNameCrewRoleList ... DisplayNameFrame10
TextTable Form1FrameCaptions();                  // Frame2, left alone under a custom layout
TextTable Form1UntextedCaptions();               // label_layoutname and the other frames: design texts only

// These two captions are built from the custom suffix in the language being applied, not taken from a table;
// their rows carry only the design text.
inline constexpr std::array<QStringView, 2> Form1CustomAppendCaptionNames = {u"cb_appendcustom",
                                                                             u"menu_appendcustomized"};

// The fixed shortcut of a menu item, in QKeySequence::PortableText form. No language changes a shortcut.
struct ShortcutRow {
    QStringView Name;
    QStringView Keys;
};
std::span<const ShortcutRow> Form1MenuShortcuts();

// What a language sets besides texts.
struct Form1LanguageRule {
    QStringView LanguageMenuItem;   // the one item of the Language menu that carries the mark
    QStringView CrewRoleColumn;     // "1", "2", "3", "4" or "7"
    bool LocalizedCrewOffered;      // check_crewroleslocalized enabled, menu_localizedcrew and
                                    // menu_appendlocalvoice visible; when false, localized roles are switched off
};
// Null for an index outside 0..LanguageCount-1.
const Form1LanguageRule* Form1LanguageRuleFor(int language);

// Splits "SheetCrew!D3" into "SheetCrew" and "D3"; false for a name that is not a grid cell.
bool SplitCellName(const QString& name, QString* grid, QString* cell);

} // namespace Languages
