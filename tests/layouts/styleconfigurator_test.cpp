// The layout configurator on a real main window: its start, texts, fields, selection, commands and a layout
// made in it that comes back after a restart.
#include "mainwindow/form1_fixture.h"
#include "common/test_files.h"

#include "languages/language.h"
#include "languages/styleconfigurator_texts.h"
#include "languages/window_texts.h"
#include "layouts/frm_styleconfigurator.h"
#include "layouts/layouts.h"
#include "mainwindow/hyperlink.h"
#include "platform/forms.h"
#include "platform/grid_palette.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Goes through the form's own menu handler and takes the window from the registry, so a test works
// on the instance the application itself loaded. After an unload a test calls this again instead
// of using the earlier reference.
frm_StyleConfigurator& Open(Form1& form)
{
    form.menu_styleconfigurator_Click();
    frm_StyleConfigurator* window = WindowRegistry::Instance().ifLoaded<frm_StyleConfigurator>();
    EXPECT_NE(window, nullptr);
    return *window;
}

// Reads by index in display order and keeps duplicates, so a comparison also checks the sorting,
// and a count of one text shows how many entries share it.
QStringList Entries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->itemText(i));
    return entries;
}

// Sends the event straight to the field, so its handler has run when this returns and the test
// window need not be the active one. The reason matters: leaving a field with Tab applies its
// value, while losing focus to another window does not.
void Focus(QLineEdit* field, QEvent::Type type, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent event(type, reason);
    QApplication::sendEvent(field, &event);
}

// Sends one key at a time, so each character meets the text the one before it left behind. A '\r'
// goes out as the Return key, so "25000\r" types a number and then applies it.
void Type(QLineEdit* field, const QString& keys)
{
    for (QChar key : keys) {
        if (key == u'\r')
            QTest::keyClick(field, Qt::Key_Return);
        else
            QTest::keyClicks(field, QString(key));
    }
}

} // namespace

TEST(StyleConfigurator, OpensUnderABuiltInLayoutWithItsStartState)
{
    TestEnvironment env;
    // Both files must be on disk before the form opens, since the list is checked as soon as the
    // configurator is open.
    WriteBytes(env.programFile(QStringLiteral("Wide.ini")), "[Main]\r\nValid=1\r\n");
    // The extension counts with its case: this file is valid too, yet the list below is expected
    // to hold Wide alone.
    WriteBytes(env.programFile(QStringLiteral("Foo.INI")), "[Main]\r\nValid=1\r\n");
    OpenedForm1 form;
    frm_StyleConfigurator& window = Open(*form);
    // The form points at the configurator while it is open and must drop that pointer when the
    // window closes, which the closing test checks.
    EXPECT_EQ(form->DesignSelection, &window);
    EXPECT_EQ(window.parentWidget(), &*form);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Entries(window.combo_stylename), QStringList{QStringLiteral("Wide")});
    // A built-in layout has no file name to show, and with the name box empty neither Load nor
    // Save has anything to work on.
    EXPECT_EQ(window.combo_stylename->currentText(), QString());
    EXPECT_FALSE(window.cb_load->isEnabled());
    EXPECT_FALSE(window.cb_save->isEnabled());
    EXPECT_FALSE(window.check_dragmode->isChecked());
    EXPECT_TRUE(window.cb_addframe->isEnabled());
    EXPECT_EQ(window.WidthTwips(), frm_StyleConfigurator::NarrowWidth);
    // The literal pins the real pixel width apart from the constant, so changing NarrowWidth alone
    // cannot pass unnoticed. At 96 dpi a pixel is 15 twips, which makes 3045 twips 203 pixels.
    EXPECT_EQ(window.width(), Twips::TwipsToPixelsX(3045));
    // The move tests build on this start value: one press takes a control from 600 to 400.
    EXPECT_EQ(window.int_StepSize->text(), QStringLiteral("200"));
    EXPECT_FALSE(window.cb_setcontrol->isVisibleTo(&window));

    // 44 controls and the both-sheets entry, no frame, sorted without regard to case, nothing current.
    const QStringList entries = Entries(window.combo_controls);
    EXPECT_EQ(entries.size(), 45);
    // With no entry current there is no control to edit, which is why the fields checked further
    // down start disabled.
    EXPECT_EQ(window.combo_controls->currentIndex(), -1);
    for (const char* text : {"Sheet Cast", "Sheet Crew", "Display Both Sheets", "List Crew Roles", "Move Up Button",
                             "DropDown Layout Name"})
        EXPECT_TRUE(entries.contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(entries.contains(QStringLiteral("Frame 1")));
    // Neighbours may compare equal, because two controls can carry the same caption and then both
    // have an entry.
    for (int i = 1; i < entries.size(); ++i)
        EXPECT_LE(QString::compare(entries[i - 1], entries[i], Qt::CaseInsensitive), 0) << entries[i].toStdString();
    for (QWidget* field : std::initializer_list<QWidget*>{window.int_controlwidth, window.int_controlposy,
                                                          window.text_controlcaption, window.check_visibilitycontrol,
                                                          window.cb_moveupcontrol})
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
    EXPECT_EQ(window.hyper_getlayout->text(), QStringLiteral("get more"));
    EXPECT_EQ(basHyperlink::ForeColor(*window.hyper_getlayout), Grid::ColorFromBgr(10840889));
    window.hyper_getlayout->Click();
    // The environment records the link's target. The count is asserted first because the next line
    // indexes the first call.
    ASSERT_EQ(env.shell.calls().size(), 1u);
    EXPECT_EQ(env.shell.calls()[0].target, QString::fromLatin1(frm_StyleConfigurator::MoreLayoutsAddress));
}

TEST(StyleConfigurator, BothLayoutListsNameTheSameFilesInOneOrderIgnoringCase)
{
    TestEnvironment env;
    for (const char* file : {"Wide.ini", "narrow.ini", "Caps.INI", "apex.ini", "Bold.ini"})
        WriteBytes(env.programFile(QString::fromLatin1(file)), "[Main]\r\nValid=1\r\n");
    OpenedForm1 form;
    frm_StyleConfigurator& window = Open(*form);
    // A plain character-code sort would give Bold, Wide, apex, narrow, so the mixed case tells the
    // two orders apart. Caps.INI is missing on purpose: its upper-case extension keeps it out of
    // both lists.
    const QStringList expected = {"apex", "Bold", "narrow", "Wide"};
    EXPECT_EQ(Entries(window.combo_stylename), expected);
    // The main window's own list is held to the same expectation, so a name picked in one window
    // can be found in the other.
    EXPECT_EQ(Entries(form->combo_layoutname), expected);
}

TEST(StyleConfigurator, EveryTextRowReachesTheWindowAndTheLinkHasItsOwnText)
{
    TestEnvironment env;
    OpenedForm1 form;
    frm_StyleConfigurator& window = Open(*form);
    // Indexed by language number, so the order must follow the language numbering and there must
    // be an entry for each number below LanguageCount. The last two languages share one text.
    const char* links[] = {"get more", "mehr", "haal meer", "descarregar", "descarregar"};
    for (int language = 0; language < Languages::LanguageCount; ++language) {
        SCOPED_TRACE(language);
        // An empty list is the pass. A string in it would fail the comparison and be printed
        // together with the language number from the trace.
        EXPECT_EQ(Languages::ApplyWindowTexts(window, Languages::StyleConfiguratorTexts(), language), QStringList());
        EXPECT_EQ(Languages::MoreLayoutsLinkTextIn(language), QString::fromLatin1(links[language]));
    }
    // One past the last language and one before the first both give a result that tests false, so
    // a caller can check the answer and need not check the number beforehand.
    EXPECT_FALSE(Languages::MoreLayoutsLinkTextIn(Languages::LanguageCount));
    EXPECT_FALSE(Languages::MoreLayoutsLinkTextIn(-1));
}

TEST(StyleConfigurator, TextsFollowTheLanguageAndTheLinkOnlyAtTheNextResize)
{
    TestEnvironment env;
    OpenedForm1 form;
    frm_StyleConfigurator& window = Open(*form);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Layout Configurator"));
    EXPECT_EQ(window.cb_save->text(), QStringLiteral("Save"));
    EXPECT_EQ(window.check_dragmode->text(), QStringLiteral("Drag Mode"));
    EXPECT_EQ(window.label_posx->text(), QStringLiteral("Pos X"));

    // The language changes while the configurator is open, so its texts have to be replaced in
    // place and not only when it is next opened.
    form->MenuItemNamed(QStringLiteral("menu_german"))->click();
    // Asserted, because the German texts below would tell nothing if the switch itself had not
    // happened.
    ASSERT_EQ(Languages::Language, QStringLiteral("German"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Layout Konfigurator"));
    EXPECT_EQ(window.cb_save->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(window.check_dragmode->text(), QStringLiteral("'Ziehmodus'"));
    EXPECT_EQ(window.label_StepSize->text(), QString::fromUtf8("Schrittgröße"));
    EXPECT_EQ(window.int_controlwidth->toolTip(), QString::fromUtf8("Drücken von 'a'/'q' verringert/erhöht um 100"));
    // This label reads the same in both languages, so the check shows only that the switch did not
    // blank or replace it.
    EXPECT_EQ(window.label_posx->text(), QStringLiteral("Pos X"));
    // The list is rebuilt under the main window's new captions at once; the link waits for a resize.
    EXPECT_TRUE(Entries(window.combo_controls).contains(form->cb_export->text()));
    EXPECT_TRUE(Entries(window.combo_controls).contains(form->shared.DisplayNameBothSheets));
    EXPECT_EQ(window.hyper_getlayout->text(), QStringLiteral("get more"));
    // Toggling the extended width is the resize the link's text waits for.
    window.cb_extended_Click();
    EXPECT_EQ(window.hyper_getlayout->text(), QStringLiteral("mehr"));
    // Languages::Language is read without going through a form, so the test puts English back and
    // does not end with German set.
    form->MenuItemNamed(QStringLiteral("menu_english"))->click();
}

TEST(StyleConfigurator, FieldsShowOnFocusApplyOnEnterOrLeavingAndStepWithQAndA)
{
    TestEnvironment env;
    OpenedForm1 form;
    frm_StyleConfigurator& window = Open(*form);
    QPushButton* control = form->cb_export;
    // Selects by the shown text, so the caption has to belong to one control only. The assertion
    // after it guards the rows below, which would otherwise change the wrong control or none.
    window.ShowInControlList(control->text());
    ASSERT_EQ(window.SelectedControl(), control);

    // One row for each rule. A step is 100: "a" takes 150 to 50 and "q" takes 2055 to 2155. Pos Y
    // at 100 stays at 100, as the step down to 0 is not taken there, unlike in the step field
    // further down. A typed height of 25000 is cut to 20000.
    const struct {
        // A pointer to member, so a row names the field without needing the window; the loop
        // resolves it with window.*row.field.
        QLineEdit* frm_StyleConfigurator::*field;
        int start;
        // Two values are markers and no keys to press: "\x7f" means clear the field and type the
        // next column, and an empty string picks the case about leaving the field.
        const char* keys;
        // The text expected after the keys, but in the two marker rows it is the text to type.
        const char* shown;
        // What the control must measure afterwards. The row with empty keys checks its own values
        // and never gets as far as comparing this one.
        int applied;
        int (*read)(const QWidget*);
        void (*set)(QWidget*, int);
    } rows[] = {
        {&frm_StyleConfigurator::int_controlposy, 150, "a", "50", 50, Twips::Top, [](QWidget* w, int v) { Twips::SetTop(w, v); }},
        {&frm_StyleConfigurator::int_controlposy, 100, "a", "100", 100, Twips::Top, [](QWidget* w, int v) { Twips::SetTop(w, v); }},
        {&frm_StyleConfigurator::int_controlwidth, 2055, "q", "2155", 2155, Twips::Width, [](QWidget* w, int v) { Twips::SetWidth(w, v); }},
        {&frm_StyleConfigurator::int_controlheight, 375, "\x7f", "25000\r", 20000, Twips::Height, [](QWidget* w, int v) { Twips::SetHeight(w, v); }},
        {&frm_StyleConfigurator::int_controlposx, 300, "", "Q1a2", 300, Twips::Left, [](QWidget* w, int v) { Twips::SetLeft(w, v); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.start << " " << row.keys << row.shown);
        QLineEdit* field = window.*row.field;
        row.set(control, row.start);
        // Without this the field could already hold the right number from the selection, and the
        // check after the focus event would pass even if focusing read nothing.
        field->setText(QStringLiteral("stale"));
        Focus(field, QEvent::FocusIn);
        EXPECT_EQ(field->text(), QString::number(row.start));
        // Wrapped in QByteArray so that the contents are compared; two char pointers would be
        // compared by address.
        if (QByteArray(row.keys) == "\x7f") {
            // Typed over the whole text, then Enter.
            field->clear();
            Type(field, QString::fromLatin1(row.shown));
            // The limit shows in the field as well as on the control, so the user sees the value
            // that was really applied.
            EXPECT_EQ(field->text(), QStringLiteral("20000"));
        } else if (QByteArray(row.keys).isEmpty()) {
            field->clear();
            Type(field, QString::fromLatin1(row.shown));
            // From "Q1a2" only the digits stay: Q meets an empty field and a meets 1, and neither
            // leaves a letter or a step behind.
            EXPECT_EQ(field->text(), QStringLiteral("12"));
            EXPECT_EQ(row.read(control), row.start);  // typed but not applied yet
            Focus(field, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            EXPECT_EQ(row.read(control), row.start);  // another window took the focus
            Focus(field, QEvent::FocusOut, Qt::TabFocusReason);
            EXPECT_EQ(row.read(control), 12);
            // Skips the shared check at the end of the loop, because the control now measures 12
            // and not the row's last number.
            continue;
        } else {
            Type(field, QString::fromLatin1(row.keys));
            // No Enter and no change of focus follows in these rows, so a step has to reach the
            // control with the key press itself.
            EXPECT_EQ(field->text(), QString::fromLatin1(row.shown));
        }
        EXPECT_EQ(row.read(control), row.applied);
    }

    // An empty or pasted non-numeric field applies nothing.
    Twips::SetLeft(control, 480);
    for (const char* text : {"", "12x"}) {
        // setText goes past the key handling, as a paste does, so the validation alone has to
        // refuse "12x" and the empty text.
        window.int_controlposx->setText(QString::fromLatin1(text));
        window.ValidateField(window.int_controlposx);
        EXPECT_EQ(Twips::Left(control), 480) << text;
    }
    // The step field: "a" from 100 gives 0, and a move by 0 leaves the control where it is.
    window.int_StepSize->setText(QStringLiteral("100"));
    Type(window.int_StepSize, QStringLiteral("a"));
    EXPECT_EQ(window.int_StepSize->text(), QStringLiteral("0"));
    window.cb_moveleftcontrol_Click();
    EXPECT_EQ(Twips::Left(control), 480);
    // The loop last put "12x" into this field; after it and the move, the field shows the
    // control's real position again.
    EXPECT_EQ(window.int_controlposx->text(), QStringLiteral("480"));
}

TEST(StyleConfigurator, MoveButtonsStopAtTheClientAreasEdges)
{
    TestEnvironment env;
    OpenedForm1 form;
    frm_StyleConfigurator& window = Open(*form);
    QPushButton* control = form->cb_import;
    window.ShowInControlList(control->text());
    // The limits are the client area's measures in twips, read afresh at each use below.
    const WindowTwips& main = *WindowTwips::Of(&*form);

    Twips::SetTop(control, 150);
    // The control was moved behind the configurator's back, so the field is set to match and the
    // check after the move starts from a known text.
    window.int_controlposy->setText(QStringLiteral("150"));
    window.cb_moveupcontrol_Click();
    // A full step of 200 from 150 would end at -50; the move stops at the edge, 0.
    EXPECT_EQ(Twips::Top(control), 0);
    // The field keeps 150 although the control went to 0. The full step to the left below does
    // update its field, from 600 to 400.
    EXPECT_EQ(window.int_controlposy->text(), QStringLiteral("150"));

    Twips::SetLeft(control, 600);
    window.cb_moveleftcontrol_Click();
    EXPECT_EQ(Twips::Left(control), 400);
    EXPECT_EQ(window.int_controlposx->text(), QStringLiteral("400"));

    // Leaves a gap of 100, less than one step, so the control must end flush with the right edge
    // and not 100 beyond it.
    Twips::SetLeft(control, main.ScaleWidth() - Twips::Width(control) - 100);
    window.cb_moverightcontrol_Click();
    EXPECT_EQ(Twips::Left(control), main.ScaleWidth() - Twips::Width(control));

    // The lower limit is the client height minus the control's height. For a control 600 taller
    // than the area that is -600, so a move down takes its top from 0 up to -600 and lines up the
    // bottom edges.
    Twips::SetHeight(control, main.ScaleHeight() + 600);
    window.cb_movedowncontrol_Click();
    EXPECT_EQ(Twips::Top(control), -600);
}

TEST(StyleConfigurator, SelectionPicksRenamesAndHides)
{
    TestEnvironment env;
    OpenedForm1 form;
    frm_StyleConfigurator& window = Open(*form);

    // Two controls under one text: both entries select the one earlier in the selection's order.
    form->cb_appendcustom->setText(form->cb_appendvoice->text());
    // The caption was changed on the main window directly, so the list has to be rebuilt before it
    // can show the text twice.
    window.FillComboControl();
    const QString voice = form->cb_appendvoice->text();
    EXPECT_EQ(Entries(window.combo_controls).count(voice), 2);
    // findText gives the first match, and since the list is sorted the second entry with the same
    // text comes right after it.
    const int first = window.combo_controls->findText(voice);
    for (int index : {first, first + 1}) {
        window.combo_controls->setCurrentIndex(index);
        // The handler for a user's pick is called by hand once the index is set.
        window.combo_controls_Click();
        EXPECT_EQ(window.SelectedControl(), form->cb_appendvoice);
    }

    // The caption field renames the control and its entry in place; an emptied caption keeps the entry.
    window.ShowInControlList(form->cb_find->text());
    // The position is remembered because a rename does not sort the list again: the new text must
    // appear in the row the old one had.
    const int at = window.combo_controls->currentIndex();
    Forms::SetText(window.text_controlcaption, QStringLiteral("Zoek"));
    EXPECT_EQ(form->cb_find->text(), QStringLiteral("Zoek"));
    EXPECT_EQ(window.combo_controls->itemText(at), QStringLiteral("Zoek"));
    Forms::SetText(window.text_controlcaption, QString());
    EXPECT_EQ(form->cb_find->text(), QString());
    // Only the control's text is emptied. The entry keeps the last text that was not empty, so the
    // row does not turn blank.
    EXPECT_EQ(window.combo_controls->itemText(at), QStringLiteral("Zoek"));
    // Selecting another control first gives the failed pick something to leave untouched; with
    // nothing selected, a refused pick and a cleared selection would look alike.
    window.ShowInControlList(form->cb_export->text());
    window.ShowInControlList(QStringLiteral("Zoek"));
    EXPECT_EQ(window.SelectedControl(), form->cb_export);  // no control bears that text any more

    // Visibility hides and shows; a rebuild leaves the selected control as it is.
    window.ShowInControlList(form->cb_export->text());
    // The box must start ticked, or clearing it would be no change and the hiding below would
    // prove nothing.
    ASSERT_TRUE(window.check_visibilitycontrol->isChecked());
    Forms::SetCheck(window.check_visibilitycontrol, false);
    EXPECT_TRUE(form->cb_export->isHidden());
    Forms::SetCheck(window.check_visibilitycontrol, true);
    EXPECT_FALSE(form->cb_export->isHidden());
    // The resize rebuilds the list and drops the selection. Resetting the fields must not act on
    // the control that was selected, or cb_export would be hidden or resized by it.
    window.cb_extended_Click();
    EXPECT_FALSE(form->cb_export->isHidden());
    EXPECT_FALSE(window.check_visibilitycontrol->isEnabled());
    EXPECT_EQ(window.int_controlwidth->text(), QString());

    // A caption-less control disables the caption field.
    window.ShowInControlList(form->shared.DisplayNameMoveUp);
    EXPECT_EQ(window.SelectedControl(), form->cb_moveup);
    EXPECT_FALSE(window.text_controlcaption->isEnabled());
}

TEST(StyleConfigurator, GridsSwitchTheViewAndTheBothSheetsEntryAsks)
{
    TestEnvironment env;
    OpenedForm1 form;
    frm_StyleConfigurator& window = Open(*form);
    ASSERT_TRUE(form->ob_cast->isChecked());
    window.ShowInControlList(form->SheetCrew->DisplayText());
    EXPECT_EQ(window.SelectedControl(), form->SheetCrew);
    // Picking the grid that is not showing switches the view by its option button, so the selected
    // grid is visible.
    EXPECT_TRUE(form->ob_crew->isChecked());
    EXPECT_FALSE(form->SheetCrew->isHidden());
    EXPECT_TRUE(form->SheetCast->isHidden());
    // A grid's visibility follows the view and the both-sheets setting, so the visibility box is
    // closed to it.
    EXPECT_FALSE(window.check_visibilitycontrol->isEnabled());

    // The answer is queued before the pick, because the question is asked and answered inside that
    // call.
    env.prompts.answerMessage(Prompts::vbYes);
    window.ShowInControlList(form->shared.DisplayNameBothSheets);
    EXPECT_EQ(env.prompts.asked().back().title, QStringLiteral("Display Both Sheets?"));
    EXPECT_TRUE(form->shared.DisplayBothSheets);
    EXPECT_FALSE(form->SheetCast->isHidden());
    EXPECT_FALSE(form->SheetCrew->isHidden());
    // The both-sheets entry stands for a setting and not for a control, so picking it leaves
    // nothing selected and the fields disabled.
    EXPECT_EQ(window.SelectedControl(), nullptr);
    EXPECT_FALSE(window.int_controlwidth->isEnabled());

    // Both shown: a grid pick leaves the view alone.
    window.ShowInControlList(form->SheetCast->DisplayText());
    // Still the crew view from the first pick, although the cast grid is now the selected one.
    EXPECT_TRUE(form->ob_crew->isChecked());
    // Going to the cast view first decides which grid stays once the answer is No: the cast grid
    // shows and the crew grid is hidden.
    Forms::SelectOption(form->ob_cast);
    env.prompts.answerMessage(Prompts::vbNo);
    window.ShowInControlList(form->shared.DisplayNameBothSheets);
    EXPECT_FALSE(form->shared.DisplayBothSheets);
    EXPECT_FALSE(form->SheetCast->isHidden());
    EXPECT_TRUE(form->SheetCrew->isHidden());
}

TEST(StyleConfigurator, AddFrameExtendedNameBoxAndClosing)
{
    TestEnvironment env;
    OpenedForm1 form;
    frm_StyleConfigurator& window = Open(*form);
    for (int n = 1; n <= 10; ++n) {
        // Asserted before each click, because click() does nothing on a disabled button and the
        // count below would then fail without saying why.
        ASSERT_TRUE(window.cb_addframe->isEnabled()) << n;
        window.cb_addframe->click();
        EXPECT_EQ(Layouts::FrameCount, n);
        // The new frame is selected at once, ready for editing. The count starts at 1 and Frames()
        // at 0, hence n - 1.
        EXPECT_EQ(window.SelectedControl(), form->Frames()[size_t(n - 1)]);
        EXPECT_FALSE(form->Frames()[size_t(n - 1)]->isHidden());
    }
    EXPECT_FALSE(window.cb_addframe->isEnabled());
    // The 45 entries at the start and one for each of the ten frames.
    EXPECT_EQ(Entries(window.combo_controls).size(), 55);
    // A frame renamed keeps its entry.
    window.ShowInControlList(form->shared.DisplayNameFrame[0]);
    Forms::SetText(window.text_controlcaption, QStringLiteral("Band"));
    EXPECT_EQ(form->Frame1->title(), QStringLiteral("Band"));
    // A frame is listed under its display name and not its title, so the rename changes the title
    // on the form only, unlike a button's.
    EXPECT_EQ(window.combo_controls->currentText(), form->shared.DisplayNameFrame[0]);

    window.cb_extended_Click();
    EXPECT_EQ(window.WidthTwips(), frm_StyleConfigurator::WideWidth);
    EXPECT_EQ(window.width(), Twips::TwipsToPixelsX(6100));
    // Changing the width rebuilds the list, which takes the current entry with it.
    EXPECT_EQ(window.combo_controls->currentIndex(), -1);
    window.cb_extended_Click();
    EXPECT_EQ(window.WidthTwips(), frm_StyleConfigurator::NarrowWidth);

    // Refused characters typed into the name box are dropped; emptying it disables Load and Save.
    QLineEdit* name = window.combo_stylename->lineEdit();
    // Typed into the combo box here and into its line edit two lines on, so the refusal has to
    // hold for both ways in.
    QTest::keyClicks(window.combo_stylename, QStringLiteral("a:b?c|d\"e"));
    EXPECT_EQ(window.combo_stylename->currentText(), QStringLiteral("abcde"));
    QTest::keyClicks(name, QStringLiteral("*<"));
    EXPECT_EQ(window.combo_stylename->currentText(), QStringLiteral("abcde"));
    EXPECT_TRUE(window.cb_save->isEnabled());
    name->clear();
    EXPECT_FALSE(window.cb_load->isEnabled());
    EXPECT_FALSE(window.cb_save->isEnabled());

    window.check_dragmode->setChecked(true);
    EXPECT_TRUE(form->DesignMode);
    WindowRegistry::Instance().unload<frm_StyleConfigurator>();
    // Closing must end design mode too; otherwise a left press on the main window would go on
    // selecting controls instead of running them.
    EXPECT_FALSE(form->DesignMode);
    EXPECT_EQ(form->DesignSelection, nullptr);
    // Reopened with ten frames in use: unticked, and "Add Frame" starts disabled.
    frm_StyleConfigurator& again = Open(*form);
    EXPECT_FALSE(again.check_dragmode->isChecked());
    // The number of frames in use outlives the configurator, so a new window has to read it and
    // cannot assume a fresh start.
    EXPECT_FALSE(again.cb_addframe->isEnabled());
}

// Whichever way the count of frames in use changed last: a load, a built-in layout, Add Frame.
TEST(StyleConfigurator, AddFrameIsOffExactlyWhileTenFramesAreInUse)
{
    TestEnvironment env;
    OpenedForm1 form;
    // The two files differ in the frame count alone, so a change of the button between loads can
    // come only from that count.
    for (const char* count : {"3", "10"})
        WriteBytes(env.programFile(QStringLiteral("Frames%1.ini").arg(QLatin1String(count))),
                   QByteArray("[Main]\r\nValid=1\r\nVersion=1.5.5\r\nFrameCount=") + count);
    // Loads through the main window and not the configurator's own Load button, so an open
    // configurator has to be told of the change.
    auto load = [&](int frames) { form->LoadCustomLayout(QStringLiteral("Frames%1").arg(frames)); };

    // Ten and then three, both before opening: the button must follow the count now in use and not
    // the highest one reached.
    load(10);
    load(3);
    EXPECT_TRUE(Open(*form).cb_addframe->isEnabled()) << "opened after ten frames and then three";
    // Unloaded so that the next Open builds a new window and tests its start state with ten
    // frames.
    WindowRegistry::Instance().unload<frm_StyleConfigurator>();
    load(10);
    frm_StyleConfigurator& window = Open(*form);
    EXPECT_FALSE(window.cb_addframe->isEnabled());

    // While it is open.
    load(3);
    EXPECT_TRUE(window.cb_addframe->isEnabled());
    load(10);
    EXPECT_FALSE(window.cb_addframe->isEnabled());
    form->menu_layoutstandard_Click();
    // A built-in layout uses no frames, so it brings the button back from ten in use just as a
    // smaller layout does.
    EXPECT_EQ(Layouts::FrameCount, 0);
    EXPECT_TRUE(window.cb_addframe->isEnabled());
    // Starts from a loaded count, so Add Frame has to go on from three: seven clicks, for frames 4
    // to 10, reach the limit.
    load(3);
    for (int n = 4; n <= 10; ++n) {
        ASSERT_TRUE(window.cb_addframe->isEnabled()) << n;
        window.cb_addframe->click();
    }
    EXPECT_FALSE(window.cb_addframe->isEnabled());
}

TEST(StyleConfigurator, AMissingCurrentLayoutFileChangesNoControl)
{
    TestEnvironment env;
    OpenedForm1 form;
    // No file of this name is written, so the configurator opens with a current layout it cannot
    // read.
    form->shared.CostumLayout = QStringLiteral("Gone");
    // Taken before the window opens, because opening applies the current layout's file to the
    // form.
    const bool exportShown = !form->cb_export->isHidden();
    const QSize size = form->size();
    frm_StyleConfigurator& window = Open(*form);
    // The name is not offered when its file is missing; the box stays empty and Save is therefore
    // disabled.
    EXPECT_EQ(window.combo_stylename->currentText(), QString());
    EXPECT_FALSE(window.cb_save->isEnabled());
    EXPECT_EQ(!form->cb_export->isHidden(), exportShown);
    EXPECT_FALSE(form->SheetCast->isHidden());
    EXPECT_EQ(form->size(), size);
}

TEST(StyleConfigurator, ALayoutMadeInItComesBackAfterARestart)
{
    // Declared outside the inner block, so the program folder and the stored settings outlive the
    // first form, as they do across a restart.
    TestEnvironment env;
    {
        OpenedForm1 form;
        frm_StyleConfigurator& window = Open(*form);
        const struct {
            QPushButton* control;
            int left, top;
            const char* caption;
        } moves[] = {{form->cb_export, 1200, 2400, "Out"}, {form->cb_import, 3000, 2400, "In"}};
        for (const auto& move : moves) {
            window.ShowInControlList(move.control->text());
            ASSERT_EQ(window.SelectedControl(), move.control);
            // Focusing fills the field with the control's present position, so it has to come
            // before the clear; the other way round the old number would be back before the
            // typing.
            Focus(window.int_controlposx, QEvent::FocusIn);
            window.int_controlposx->clear();
            Type(window.int_controlposx, QString::number(move.left) + u'\r');
            Focus(window.int_controlposy, QEvent::FocusIn);
            window.int_controlposy->clear();
            Type(window.int_controlposy, QString::number(move.top) + u'\r');
            Forms::SetText(window.text_controlcaption, QString::fromLatin1(move.caption));
        }
        Forms::SetText(window.text_creator, QStringLiteral("Kim"));
        // The name has to be in the box before the click, as Save is disabled while it is empty.
        window.combo_stylename->setEditText(QStringLiteral("Trial"));
        window.cb_save->click();
        // Saving makes the new layout the current one and adds its name to the list at once.
        EXPECT_EQ(form->shared.CostumLayout, QStringLiteral("Trial"));
        EXPECT_EQ(Entries(window.combo_stylename), QStringList{QStringLiteral("Trial")});
        EXPECT_FALSE(window.text_savedate->text().isEmpty());
    }
    // Written after the first form is gone and before the second is built, which takes its layout
    // from these two settings as it starts.
    StoreSetting(QStringLiteral("Settings"), QStringLiteral("Layout"), QStringLiteral("Costum"));
    StoreSetting(QStringLiteral("Settings"), QStringLiteral("CostumLayout"), QStringLiteral("Trial"));
    OpenedForm1 form;
    EXPECT_EQ(form->shared.Layout, QStringLiteral("Costum"));
    EXPECT_EQ(form->cb_export->text(), QStringLiteral("Out"));
    EXPECT_EQ(Twips::Left(form->cb_export), 1200);
    EXPECT_EQ(Twips::Top(form->cb_export), 2400);
    EXPECT_EQ(form->cb_import->text(), QStringLiteral("In"));
    EXPECT_EQ(Twips::Left(form->cb_import), 3000);
    // The main window reads the creator itself, with no configurator loaded yet.
    EXPECT_EQ(form->layoutFields.Creator, QStringLiteral("Kim"));
    // Opening the configurator applies the current layout's file once more, over an unsaved move.
    Twips::SetLeft(form->cb_export, 0);
    // Makes sure that the next Open really creates the window, since it is the opening that
    // applies the file.
    ASSERT_EQ(WindowRegistry::Instance().ifLoaded<frm_StyleConfigurator>(), nullptr);
    frm_StyleConfigurator& window = Open(*form);
    EXPECT_EQ(window.combo_stylename->currentText(), QStringLiteral("Trial"));
    EXPECT_TRUE(window.cb_save->isEnabled());
    EXPECT_EQ(window.text_creator->text(), QStringLiteral("Kim"));
    // Back from 0 to the saved 1200.
    EXPECT_EQ(Twips::Left(form->cb_export), 1200);
}
