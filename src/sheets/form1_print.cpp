// The main window's printing: the visible list printed or previewed as fixed-width text.
#include "mainwindow/form1.h"

#include "languages/localized_texts.h"
#include "platform/grid_view.h"
#include "platform/printer.h"
#include "platform/text_editor_box.h"
#include "sheets/print_text.h"

namespace {

// Liberation Mono has the metrics of Courier New, the printed list's font.
const Printer::Font kListFont{QStringLiteral("Liberation Mono"), 12};

std::optional<int> AskPrintWidth(bool negativeStops)
{
    return Sheets::PrintWidthFromAnswer(
        Languages::AskLocalizedInput(QStringLiteral("EnterColumnWidth"), QStringLiteral("15")), negativeStops);
}

// With both grids shown, the crew list is the one printed.
QString VisibleListText(const Form1& form, int width)
{
    QString text;
    if (!form.SheetCast->isHidden())
        text = Sheets::SheetToText(form.SheetCast->Model(), width,
                                   Sheets::CastColumnsOf(Sheets::CastOrderOf(form.shared.RoleSwitch)));
    if (!form.SheetCrew->isHidden())
        text = Sheets::SheetToText(form.SheetCrew->Model(), width, Sheets::CrewNameColumns);
    return text;
}

} // namespace

void Form1::menu_print_Click()
{
    if (!text_editor->isHidden()) {
        Printer::PrintText(text_editor->text(), std::nullopt, false);
        return;
    }
    const std::optional<int> width = AskPrintWidth(false);
    if (!width)
        return;
    Printer::PrintText(VisibleListText(*this, *width), kListFont, true);
}

void Form1::menu_printpreview_Click()
{
    const std::optional<int> width = AskPrintWidth(true);
    if (!width)
        return;
    const QString text = VisibleListText(*this, *width);
    menu_editor_Click();
    text_editor->setText(text);
}
