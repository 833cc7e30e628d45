// Print and Print Preview on a real main window; printing runs through QPrinter into PDF files that are
// read back with pdftotext.
#include "common/scripted_printer.h"
#include "mainwindow/form1_fixture.h"

#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"

#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Row 2 stays empty between the title and the headings. The missing middle names and the row with
// only a last name make the padding visible: without it, later columns would slide to the left.
void PutCast(Form1& form)
{
    form.SheetCast->Model().PutBlock(1, 1, {{"Title", "Alien"}});
    form.SheetCast->Model().PutBlock(3, 1, {{"First", "Middle", "Last", "Role"},
                                            {"Sigourney", "", "Weaver", "Ripley"},
                                            {"Tom", "", "Skerritt", "Dallas"},
                                            {"", "", "Madonna", "Herself"}});
}

// The non-empty lines of a PDF's text, without the page margin on the left and the blanks at the ends,
// which pdftotext does not keep.
QStringList PrintedLines(const QString& pdf, std::optional<double> pitch)
{
    // The pitch is the width of one character in points, which lets blanks be counted back from
    // positions. Without one, only words and lines are reliable.
    const std::optional<QString> text = ScriptedPrinter::PdfText(pdf, pitch);
    // An unreadable file is reported here and then treated as empty text, so callers get an empty
    // list.
    EXPECT_TRUE(text) << "pdftotext could not read " << pdf.toStdString();
    static const QRegularExpression trailingBlanks(QStringLiteral("\\s+$"));
    QStringList lines;
    for (const QString& line : text.value_or(QString()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines.append(QString(line).remove(trailingBlanks));
    // The margin is measured on the first line, so there has to be one.
    if (lines.isEmpty())
        return lines;
    // Trailing blanks are gone already, so the difference is the indent of the first line alone.
    // With 5 blanks before the title, 5 characters leave every line, and a line indented by 29
    // keeps 24. This requires that the first line starts at the left margin, as the title does.
    const qsizetype margin = lines.front().size() - QStringView(lines.front()).trimmed().size();
    for (QString& line : lines)
        line.remove(0, margin);
    return lines;
}

// Liberation Mono at 12 points: 7.2 points a character.
constexpr double kListPitch = 7.2;

} // namespace

TEST(Form1Print, PrintsThePaddedListInAFixedWidthFont)
{
    TestEnvironment env;
    ScriptedPrinter printer;
    OpenedForm1 form;
    PutCast(*form);
    // Both answers have to be ready before the click, because the question and the dialog come up
    // while it is being handled.
    env.prompts.answerInput(QStringLiteral("12"));
    printer.answerDialog(true);
    form->menu_print_Click();

    ASSERT_EQ(printer.jobs().size(), 1);
    const QStringList lines = PrintedLines(printer.jobs().front(), kListPitch);
    ASSERT_FALSE(lines.isEmpty());
    // The TAB of the title line becomes whatever gap the page layout gives it.
    EXPECT_EQ(lines.front().simplified(), QStringLiteral("Title Alien"));
    // Every cell is filled up to 12 characters: "Sigourney" gets 3 blanks and the empty middle
    // name 12, so "Weaver" starts after 24. The blanks after the last column are cut by
    // PrintedLines.
    const QStringList expected = {
        "First       Middle      Last        Role",
        "Sigourney               Weaver      Ripley",
        "Tom                     Skerritt    Dallas",
        "                        Madonna     Herself",
    };
    EXPECT_EQ(lines.mid(1), expected);
    // The columns only line up in a fixed-width font, so the font embedded in the PDF is checked
    // too.
    const std::optional<QString> fonts = ScriptedPrinter::PdfFonts(printer.jobs().front());
    ASSERT_TRUE(fonts);
    EXPECT_TRUE(fonts->contains(QStringLiteral("LiberationMono"))) << fonts->toStdString();
    // The question offers 15 whatever is then answered.
    EXPECT_EQ(env.prompts.asked().at(0).defaultText, QStringLiteral("15"));
    EXPECT_EQ(env.prompts.asked().at(0).title, QStringLiteral("Column Width"));
}

TEST(Form1Print, CancelledQuestionOrDialogPrintsNothing)
{
    TestEnvironment env;
    ScriptedPrinter printer;
    OpenedForm1 form;
    PutCast(*form);

    // First Cancel, then OK on an empty box; both have to stop before the printer dialog.
    env.prompts.answerInput(std::nullopt);
    form->menu_print_Click();
    env.prompts.answerInput(QString());
    form->menu_print_Click();
    EXPECT_EQ(printer.dialogs(), 0);
    EXPECT_TRUE(printer.jobs().isEmpty());

    env.prompts.answerInput(QStringLiteral("15"));
    printer.answerDialog(false);
    form->menu_print_Click();
    EXPECT_EQ(printer.dialogs(), 1);
    // The job is listed even though the dialog was refused, so the proof is that its file was
    // never written.
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_FALSE(QFile::exists(printer.jobs().front()));

    // The preview refuses an empty or negative width and leaves the editor hidden and empty.
    for (const char* answer : {"", "-3"}) {
        env.prompts.answerInput(QString::fromLatin1(answer));
        form->menu_printpreview_Click();
        EXPECT_TRUE(form->text_editor->isHidden()) << answer;
        EXPECT_TRUE(form->text_editor->text().isEmpty()) << answer;
    }
}

TEST(Form1Print, PreviewShowsTheListTextInEitherColumnOrder)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->SheetCast->Model().PutBlock(1, 1, {{"Title", "Alien"}, {}, {"FirstName", "MiddleName", "LastName", "Role"}});
    const QString title = "Title\tAlien" + kCrLf + kCrLf;

    form->SheetCast->Model().PutBlock(4, 1, {{"Sigourney", "", "Weaver", "Ripley"}, {"", "", "Madonna", "Herself"}});
    env.prompts.answerInput(QStringLiteral("10"));
    form->menu_printpreview_Click();
    EXPECT_FALSE(form->text_editor->isHidden());
    // "MiddleName" is exactly 10 characters long and so runs straight into "LastName". Unlike the
    // printed lines, the last column keeps its padding: "Role" is followed by 6 blanks.
    EXPECT_EQ(form->text_editor->text(), title + "FirstName MiddleNameLastName  Role      " + kCrLf
                                             + "Sigourney           Weaver    Ripley    " + kCrLf
                                             + "                    Madonna   Herself   " + kCrLf);

    // Role-first order: the role leads and the names follow in B to D.
    form->menu_dvdprofiler_Click();
    form->shared.RoleSwitch = true;
    // Setting the flag moves no cells, so headings and rows are written again in the new order.
    form->SheetCast->Model().PutBlock(3, 1, {{"Role", "FirstName", "MiddleName", "LastName"},
                                             {"Ripley", "Sigourney", "", "Weaver"},
                                             {"Herself", "", "", "Madonna"}});
    // "-0" counts as zero and is accepted despite its sign. Width 0 means no padding: the cells
    // are joined directly, and empty ones vanish.
    env.prompts.answerInput(QStringLiteral("-0"));
    form->menu_printpreview_Click();
    // The text starts with the title again, so a second preview replaces the first.
    EXPECT_EQ(form->text_editor->text(), title + "RoleFirstNameMiddleNameLastName" + kCrLf + "RipleySigourneyWeaver" + kCrLf
                                             + "HerselfMadonna" + kCrLf);
}

TEST(Form1Print, EditorViewPrintsItsTextUnchangedWithoutAsking)
{
    TestEnvironment env;
    ScriptedPrinter printer;
    OpenedForm1 form;
    PutCast(*form);
    env.prompts.answerInput(QStringLiteral("12"));
    form->menu_printpreview_Click();
    form->text_editor->setSelStart(0);
    // This insertion exists only in the editor. Finding it on paper shows that the editor's text
    // was printed and not a list built anew from the grid.
    form->text_editor->setSelText(QStringLiteral("Preview of "));
    // Forgets the width question of the preview, so that the log shows only what printing asks.
    env.prompts.clearLog();

    form->menu_print_Click();
    EXPECT_TRUE(env.prompts.asked().empty());
    // From the editor the job goes out without the printer dialog as well.
    EXPECT_EQ(printer.dialogs(), 0);
    ASSERT_EQ(printer.jobs().size(), 1);
    // No font is set for the editor's text, so only its words and lines are compared.
    const QStringList lines = PrintedLines(printer.jobs().front(), std::nullopt);
    // The empty line after the title is dropped by PrintedLines, and the padding comes back as
    // single blanks.
    EXPECT_EQ(lines, (QStringList{"Preview of Title Alien", "First Middle Last Role", "Sigourney Weaver Ripley",
                                  "Tom Skerritt Dallas", "Madonna Herself"}));
}

TEST(Form1Print, BothGridsShownPrintsTheCrewWithItsEnglishCredits)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->SheetCrew->Model().PutBlock(4, 1, {{"Ridley", "", "Scott", "Director", "Regisseur"}});
    // With the crew grid visible beside the cast grid, the crew is the list to be printed.
    form->SheetCrew->setVisible(true);
    env.prompts.answerInput(QStringLiteral("0"));
    form->menu_printpreview_Click();
    // The line has to end right after "Director"; the localized "Regisseur" from column E would
    // stand behind it.
    EXPECT_TRUE(form->text_editor->text().endsWith("RidleyScottDirector" + kCrLf)) << form->text_editor->text().toStdString();
}
