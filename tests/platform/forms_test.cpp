/*
 * Checks when handlers attached through Forms::OnClick and Forms::OnChange run, for changes made
 * by code as well as by simulated mouse and keyboard input. Each test attaches its handlers to
 * fresh widgets first, then changes the widgets through the Forms setters, QTest or plain Qt
 * calls, and compares a counter or a log. Check boxes, options and text boxes report real changes,
 * whereas a list also reports the choice of the entry it already shows.
 */
#include "platform/forms.h"
#include "platform/text_editor_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

TEST(FormsSetters, CheckBoxClickRunsOncePerChangeByEitherHand)
{
    QCheckBox box("Append Cast");
    // A widget that was never shown has a default size much larger than its content. Cut down to
    // the size hint, its centre lies on the box or its label, where a click counts.
    box.resize(box.sizeHint());
    int clicks = 0;
    bool seenValue = false;
    Forms::OnClick(&box, [&] {
        ++clicks;
        // Read inside the handler, to prove that the new state is in place before the handler
        // runs.
        seenValue = box.isChecked();
    });

    Forms::SetCheck(&box, true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(seenValue) << "the handler sees the new value";
    Forms::SetCheck(&box, true);
    EXPECT_EQ(clicks, 1) << "no change, no Click";
    QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(seenValue);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(clicks, 3);
    box.setChecked(false);  // code that sets the value directly is a change as well
    EXPECT_EQ(clicks, 4);
}

TEST(FormsSetters, OptionClickRunsWhenSwitchedOnOnly)
{
    // Radio buttons with the same parent exclude each other, so selecting one switches the other
    // off. That switching off must not be logged.
    QWidget group;
    auto* cast = new QRadioButton("Cast", &group);
    auto* crew = new QRadioButton("Crew", &group);
    cast->resize(cast->sizeHint());
    crew->resize(crew->sizeHint());
    std::vector<QString> log;
    Forms::OnClick(cast, [&] { log.push_back("cast"); });
    Forms::OnClick(crew, [&] {
        log.push_back("crew");
        Forms::SelectOption(crew);  // a handler that selects its own option again does not recurse
    });

    Forms::SelectOption(cast);
    Forms::SelectOption(cast);
    Forms::SelectOption(crew);
    QTest::mouseClick(crew, Qt::LeftButton, {}, crew->rect().center());
    QTest::mouseClick(cast, Qt::LeftButton, {}, cast->rect().center());
    // Of the five actions, the second selection of cast and the click on crew, which is already
    // on, add nothing, which leaves three entries.
    EXPECT_EQ(log, (std::vector<QString>{"cast", "crew", "cast"}));
    EXPECT_TRUE(cast->isChecked());
    EXPECT_FALSE(crew->isChecked());
}

TEST(FormsSetters, ListTextRunsClickForEveryMatchIncludingTheCurrentEntry)
{
    QComboBox list;
    // Two entries differ only in case, so the lookups below can tell an exact match from a match
    // that ignores case.
    list.addItems({"Standard", "BothSheets", "bothsheets", "My Layout"});
    std::vector<QString> picked;
    Forms::OnClick(&list, [&] { picked.push_back(list.currentText()); });

    EXPECT_TRUE(Forms::SetListText(&list, "My Layout"));
    EXPECT_TRUE(Forms::SetListText(&list, "My Layout"));
    // The exact spelling wins over the earlier "BothSheets". "MY LAYOUT" has no exact match and
    // falls back to "My Layout".
    EXPECT_TRUE(Forms::SetListText(&list, "bothsheets"));
    EXPECT_TRUE(Forms::SetListText(&list, "MY LAYOUT"));
    EXPECT_FALSE(Forms::SetListText(&list, "Missing"));
    EXPECT_EQ(list.currentText(), "My Layout") << "an unmatched text changes nothing";
    EXPECT_EQ(picked, (std::vector<QString>{"My Layout", "My Layout", "bothsheets", "My Layout"}));

    // The user's picks: arrow keys move to another entry; the drop-down reports a pick of the same entry.
    picked.clear();
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Up);
    // Raised by hand, since a pick of the same entry leaves the index unchanged. The Up key went
    // from index 3 to 2, so both picks log "bothsheets".
    Q_EMIT list.activated(list.currentIndex());
    EXPECT_EQ(picked, (std::vector<QString>{"bothsheets", "bothsheets"}));
    list.setCurrentIndex(0);  // a bare Qt setter is no pick
    EXPECT_EQ(picked.size(), 2u);
}

TEST(FormsSetters, EditableListTakesTheTextWithItsChange)
{
    QComboBox names;
    names.setEditable(true);
    names.addItems({"Alpha", "Beta"});
    int changes = 0;
    int clicks = 0;
    Forms::OnChange(&names, [&] { ++changes; });
    Forms::OnClick(&names, [&] { ++clicks; });
    // Counting starts here, so a change reported during the set-up does not matter.
    const int before = changes;
    // The result says whether the list holds the text. "Gamma" is not in it and gives false, yet
    // it is taken into the edit field and counts as a change.
    EXPECT_FALSE(Forms::SetListText(&names, "Gamma"));
    EXPECT_TRUE(Forms::SetListText(&names, "Beta"));
    EXPECT_EQ(names.currentText(), "Beta");
    EXPECT_EQ(changes - before, 2);
    EXPECT_EQ(clicks, 0);
}

TEST(FormsSetters, TextBoxChangeRunsOncePerChange)
{
    QLineEdit box;
    TextEditorBox editor;
    int boxChanges = 0;
    int editorChanges = 0;
    Forms::OnChange(&box, [&] { ++boxChanges; });
    Forms::OnChange(&editor, [&] { ++editorChanges; });

    Forms::SetText(&box, "Cast");
    Forms::SetText(&box, "Cast");
    QTest::keyClicks(&box, "ab");
    // One for the first "Cast", none for the repeat, and one for each of the two typed letters.
    EXPECT_EQ(boxChanges, 3);
    EXPECT_EQ(box.text(), "Castab");

    Forms::SetText(&editor, "a\r\nb");
    // The same text with its CR LF must be recognised as equal, or the count would be 3 after the
    // typed x.
    Forms::SetText(&editor, "a\r\nb");
    QTest::keyClicks(&editor, "x");
    EXPECT_EQ(editorChanges, 2);
}
