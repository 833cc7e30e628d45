// The character picker: its sorted list, and a pick into the editor and into the active list's grid.
#include "mainwindow/form1_fixture.h"

#include "platform/grid_view.h"
#include "platform/text_editor_box.h"
#include "sheets/character_list.h"
#include "sheets/frm_chars.h"
#include "sheets/reference_tables.h"

#include <QCollator>
#include <QListWidget>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The locale a sorted list box follows, fixed for the test.
struct FixedLocale {
    // The old default is copied in the initializer list, before the body replaces it. Construct
    // this ahead of the window or the list that is to be sorted, since a collator built from the
    // default locale takes whatever is set at that moment.
    FixedLocale() : previous(QLocale()) { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs on an early return from a failed assertion too, so the fixed locale does not leak into
    // other tests.
    ~FixedLocale() { QLocale::setDefault(previous); }
    QLocale previous;
};

// Opens the picker through its menu handler and then fetches it from the window registry. The
// handler must have loaded it by then, as the pointer is dereferenced straight away.
frmChars& OpenChars(Form1& form)
{
    form.menu_charset_Click();
    return *WindowRegistry::Instance().ifLoaded<frmChars>();
}

// Making an item the current one is the pick itself; no click or Enter follows. A failed assertion
// here ends only this helper, not the test that called it.
void Pick(frmChars& picker, const QString& character)
{
    const QList<QListWidgetItem*> items = picker.listChars->findItems(character, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << character.toStdString();
    picker.listChars->setCurrentItem(items.front());
}

} // namespace

TEST(CharacterList, EveryCharacterOnceInCollatorOrderWhateverTheTableOrder)
{
    FixedLocale locale;
    Grid::GridModel table;
    Sheets::FillCharSet(table);
    const QStringList sorted = Sheets::SortedCharacters(table);
    ASSERT_EQ(sorted.size(), Sheets::CharSetCount);
    // A set drops duplicates, so equal counts mean that each character occurs once.
    EXPECT_EQ(QSet<QString>(sorted.begin(), sorted.end()).size(), Sheets::CharSetCount);
    // Samples from the ends of the table: markup characters, both edges of the upper Latin-1
    // range, and letters beyond Latin-1.
    for (const char* c : {"&", "\"", "<", ">", "\u00A1", "\u00FF", "\u0161", "\u0160", "\u0153", "\u0152", "\u0178", "\u0192"})
        EXPECT_TRUE(sorted.contains(QString::fromUtf8(c))) << c;
    // Built after the locale is fixed, and case-insensitive, so that the list is checked against
    // the same order on every machine.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; }));
    // Not code-point order: the accented letters sit beside their base letters.
    EXPECT_LT(sorted.indexOf("\u00E9"), sorted.indexOf("\u00FF"));
    // By code point U+00FE comes before U+00FF; in collation order the accented y goes with y,
    // ahead of the thorn.
    EXPECT_LT(sorted.indexOf("\u00FF"), sorted.indexOf("\u00FE"));

    // The table read down to its first empty cell, in any order.
    Grid::GridModel reversed;
    // Row 1 goes to the last row and the last row to row 1, so a result that depended on table
    // order would differ.
    for (int row = 1; row <= Sheets::CharSetCount; ++row)
        reversed.SetValue(Sheets::CharSetCount + 1 - row, 2, table.Value(row, 2));
    EXPECT_EQ(Sheets::SortedCharacters(reversed), sorted);
    // With row 3 emptied, reading stops after rows 1 and 2, however many filled rows follow.
    reversed.SetValue(3, 2, QString());
    EXPECT_EQ(Sheets::SortedCharacters(reversed).size(), 2);
}

TEST(Form1Chars, PickIntoTheEditorReplacesTheSelection)
{
    TestEnvironment env;
    FixedLocale locale;
    OpenedForm1 form;
    form->menu_editor_Click();
    form->text_editor->setText(QStringLiteral("abcd"));
    form->text_editor->setSelStart(1);
    // Selects the two middle letters, bc. The pick replaces them and leaves the caret behind the
    // new character, at position 2 with nothing selected.
    form->text_editor->setSelLength(2);
    frmChars& picker = OpenChars(*form);
    EXPECT_EQ(picker.parentWidget(), &*form);
    EXPECT_EQ(picker.listChars->count(), Sheets::CharSetCount);
    // Opening the picker must not select an item, because a selection would already insert a
    // character.
    EXPECT_EQ(picker.listChars->selectedItems().size(), 0);
    Pick(picker, QStringLiteral("\u00E9"));
    EXPECT_EQ(form->text_editor->text(), QStringLiteral("a\u00E9d"));
    EXPECT_EQ(form->text_editor->selStart(), 2);
    EXPECT_EQ(form->text_editor->selLength(), 0);
}

TEST(Form1Chars, PickIntoTheGridAppendsToTheActiveCellAndMarksTheList)
{
    TestEnvironment env;
    FixedLocale locale;
    OpenedForm1 form;
    Grid::GridView& cast = *form->SheetCast;
    // The cast list becomes the active list when the window first shows.
    form->Change2Cast();
    cast.Model().PutBlock(4, 1, {{"Andr", "'t", "42"}});
    // Three rows are selected, but the pick goes to the active cell A4 only and narrows the
    // selection to it.
    cast.SelectWithActiveCell(Grid::Range::Block(4, 1, 6, 3), 4, 1);
    // Filling the model directly sets no flag, so the flag checked after the pick comes from the
    // pick.
    ASSERT_FALSE(form->shared.CastChanged);
    frmChars& picker = OpenChars(*form);

    Pick(picker, QStringLiteral("\u00E9"));
    EXPECT_EQ(cast.Model().Value(4, 1), QStringLiteral("Andr\u00E9"));
    EXPECT_EQ(cast.Selection(), Grid::Range::Cell(4, 1));
    EXPECT_TRUE(form->shared.CastChanged);
    EXPECT_FALSE(form->shared.CrewChanged);

    // A leading apostrophe and a number are kept as the text they are.
    cast.Select(Grid::Range::Cell(4, 2));
    Pick(picker, QStringLiteral("&"));
    cast.Select(Grid::Range::Cell(4, 3));
    Pick(picker, QStringLiteral("\u00B0"));
    EXPECT_EQ(cast.Model().Value(4, 2), QStringLiteral("'t&"));
    EXPECT_EQ(cast.Model().Value(4, 3), QStringLiteral("42\u00B0"));

    // The crew list takes the pick while it is the active list.
    form->menu_viewcrew_Click();
    // The picker was opened while the cast list was active and stays open; its target is worked
    // out at each pick, not when it opens.
    form->SheetCrew->Select(Grid::Range::Cell(5, 3));
    Pick(picker, QStringLiteral("\u00F8"));
    EXPECT_EQ(form->SheetCrew->Model().Value(5, 3), QStringLiteral("\u00F8"));
    EXPECT_TRUE(form->shared.CrewChanged);

    // Not into the display-only localized credit column.
    form->SheetCrew->Model().SetValue(5, Sheets::LocalizedCreditColumn, QStringLiteral("Regie"));
    form->SheetCrew->Select(Grid::Range::Cell(5, Sheets::LocalizedCreditColumn));
    Pick(picker, QStringLiteral("\u00F8"));
    EXPECT_EQ(form->SheetCrew->Model().Value(5, Sheets::LocalizedCreditColumn), QStringLiteral("Regie"));
}

TEST(Form1Chars, ArrowKeysInsertEveryCharacterPassedOver)
{
    TestEnvironment env;
    FixedLocale locale;
    OpenedForm1 form;
    form->menu_editor_Click();
    form->text_editor->setText(QString());
    frmChars& picker = OpenChars(*form);
    // Setting the first row is a pick already. With three Down keys after it, four characters are
    // inserted, from rows 0 to 3.
    picker.listChars->setCurrentRow(0);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(picker.listChars, Qt::Key_Down);
    QString expected;
    // The expected text is read from the list itself, so the test does not depend on which
    // characters sort first.
    for (int row = 0; row <= 3; ++row)
        expected += picker.listChars->item(row)->text();
    EXPECT_EQ(form->text_editor->text(), expected);
}
