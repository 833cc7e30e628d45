#include "layouts/control_selection.h"

#include "languages/language.h"
#include "layouts/layout_format.h"

#include <algorithm>
#include <array>

namespace Layouts {

namespace {

constexpr std::array<QStringView, 54> kSelectionOrder = {
    u"cb_export", u"cb_import", u"check_append", u"SheetCast", u"SheetCrew", u"ob_cast", u"ob_crew",
    u"cb_deleteline", u"cb_insertline", u"cb_clearall", u"cb_roleswitch", u"cb_loadxml", u"cb_savexml",
    u"cb_printpreview", u"cb_print", u"cb_copyabove", u"cb_cut", u"cb_copy", u"cb_paste",
    u"cb_appenduncredited", u"cb_appendvoice", u"cb_appendpuppeteer", u"cb_styleconfigurator",
    u"cb_adopttitle", u"cb_exit", u"cb_clear", u"cb_appendvoicegerman", u"cb_appendvoicedutch",
    u"cb_appendvoiceportuguese", u"cb_sortactors", u"cb_find", u"cb_himself", u"cb_herself",
    u"cb_themselves", u"check_crewroleslocalized", u"cb_appendcustom", u"cb_markline", u"cb_getdata",
    u"cb_putdata", u"cb_setcustomappend", u"list_crewroles", u"cb_moveup", u"cb_movedown",
    u"combo_layoutname", u"Frame1", u"Frame2", u"Frame3", u"Frame4", u"Frame5", u"Frame6", u"Frame7",
    u"Frame8", u"Frame9", u"Frame10",
};

} // namespace

std::span<const QStringView> SelectionOrder() { return kSelectionOrder; }

bool IsGrid(QStringView control) { return control == u"SheetCast" || control == u"SheetCrew"; }

bool IsCaptionless(QStringView control)
{
    const std::span<const LayoutControlEntry> controls = LayoutControls();
    const bool listed = std::any_of(controls.begin(), controls.end(),
                                    [control](const LayoutControlEntry& entry) { return entry.Name == control; });
    return listed && !HasCaptionKey(control) && !IsGrid(control);
}

bool IsFrame(QStringView control) { return FrameNumber(control).has_value(); }

std::optional<QStringView> FindControlByText(const QString& text, const DisplayTextOf& displayText)
{
    for (QStringView control : kSelectionOrder) {
        const std::optional<QString> shown = displayText(control);
        if (shown && *shown == text)
            return control;
    }
    return std::nullopt;
}

int SortedPosition(const QStringList& entries, const QString& text)
{
    int position = 0;
    while (position < entries.size() && QString::compare(entries[position], text, Qt::CaseInsensitive) <= 0)
        ++position;
    return position;
}

QStringList ControlListEntries(const QStringList& controlTexts, const QString& bothSheets,
                               const QStringList& frameNames, int frameCount)
{
    QStringList added = controlTexts;
    added.append(bothSheets);
    const int frames = std::min<int>(FramesInUse(frameCount), int(frameNames.size()));
    for (int i = 0; i < frames; ++i)
        added.append(frameNames[i]);
    QStringList sorted;
    for (const QString& entry : added)
        sorted.insert(SortedPosition(sorted, entry), entry);
    return sorted;
}

BothSheetsQuestion BothSheetsQuestionIn(int language)
{
    using namespace Languages;
    switch (language) {
    case LangGerman:
        return {QStringLiteral("Beide Listen gleichzeitig anzeigen?"), QStringLiteral("Besetzung und Stab gleichzeitig anzeigen?")};
    case LangDutch:
        return {QStringLiteral("Beide bladen tonen?"), QStringLiteral("Acteurs en makers gelijktijdig tonen?")};
    case LangPortuguese:
        return {QString::fromUtf8("Mostrar ambas as páginas?"), QString::fromUtf8("Mostrar Elenco e Equipa Técnica simultaneamente?")};
    case LangBrazilPortuguese:
        return {QString::fromUtf8("Mostrar ambas as páginas?"), QString::fromUtf8("Mostrar Elenco e Equipe Técnica simultaneamente?")};
    default:
        return {QStringLiteral("Display Both Sheets?"), QStringLiteral("Display Cast and Crew simultaneously?")};
    }
}

} // namespace Layouts
