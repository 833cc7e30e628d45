#pragma once
// The configurator's control list and its selection, free of the windows: the order in which a display text
// finds its control (not the file's order), the list's entries and where a new one goes, and the both-sheets
// question in each language.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <span>

namespace Layouts {

// The 44 layout controls, then Frame1 to Frame10, in the order a display text is looked up.
std::span<const QStringView> SelectionOrder();

bool IsGrid(QStringView control);
// list_crewroles, cb_moveup, cb_movedown and combo_layoutname: shown under a display name, no caption.
bool IsCaptionless(QStringView control);
// Frame1 .. Frame10.
bool IsFrame(QStringView control);

// A control's display text; none for a control the window lacks.
using DisplayTextOf = std::function<std::optional<QString>(QStringView control)>;

// The first control in SelectionOrder whose display text is exactly text; none when no control has it.
std::optional<QStringView> FindControlByText(const QString& text, const DisplayTextOf& displayText);

// Where a new entry goes in a list sorted without regard to letter case: after every entry that sorts
// equal to it or before it.
int SortedPosition(const QStringList& entries, const QString& text);
// The list's entries in order: each of the controls' texts, the both-sheets entry, then the display names of
// the frames in use for frameCount (the first FramesInUse of frameNames).
QStringList ControlListEntries(const QStringList& controlTexts, const QString& bothSheets,
                               const QStringList& frameNames, int frameCount);

struct BothSheetsQuestion {
    QString Title;
    QString Text;
};
// The question in a language (a LanguageIndex); English for any other number.
BothSheetsQuestion BothSheetsQuestionIn(int language);

} // namespace Layouts
