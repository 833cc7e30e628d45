/*
 * Drives a tool window that edits the main window's live controls in place. The control list holds
 * display texts, so a choice is translated back to an object name and the widget found is kept in
 * selected_; the caption, visibility, size, position and arrow handlers all act on that widget and
 * do nothing without one. The constructor builds and wires the fields, and Load then ties the
 * window to the main one, applies the current custom layout and fills the lists. Control geometry
 * is read and written in twips. Changes of width or language rebuild the control list, which
 * leaves no entry chosen and the edit fields disabled. Saving and loading a layout are handed to
 * the main window, which also holds the creator, description and save date.
 */
#include "layouts/frm_styleconfigurator.h"

#include "languages/styleconfigurator_texts.h"
#include "languages/window_texts.h"
#include "layouts/configurator_fields.h"
#include "layouts/control_selection.h"
#include "layouts/inifile.h"
#include "layouts/layout_file.h"
#include "layouts/layout_format.h"
#include "layouts/layouts.h"
#include "mainwindow/form1.h"
#include "mainwindow/hyperlink.h"
#include "platform/command_button.h"
#include "platform/forms.h"
#include "platform/grid_view.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/window_order.h"
#include "platform/window_registry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace {

// The values travel as plain int through Move into Layouts::MoveDirection, so their numbers have
// to agree with what that expects.
enum Direction { Up, Down, Left, Right };

// Places are given in twips and converted by Twips::Move. The parent owns the new widget through
// Qt's object tree, so the returned pointer must not be deleted by the caller while the parent
// lives.
template <class W>
W* Make(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    Twips::Move(widget, left, top, width, height);
    return widget;
}

QFrame* MakeLine(QWidget* parent, const char* name, QFrame::Shape shape, int left, int top, int width, int height)
{
    auto* line = Make<QFrame>(parent, name, left, top, width, height);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}


// Descriptions are kept with CRLF line ends, while the plain text editor works with a bare LF. The
// pair is a round trip: "a\r\nb" is shown as "a\nb" and stored as "a\r\nb" again. FromEditor must
// get editor text, because a CRLF passed to it would come out as "\r\r\n".
QString ToEditor(QString text) { return text.replace(QLatin1String("\r\n"), QLatin1String("\n")); }
QString FromEditor(QString text) { return text.replace(QLatin1Char('\n'), QLatin1String("\r\n")); }

} // namespace

frm_StyleConfigurator::frm_StyleConfigurator(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frm_StyleConfigurator"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The main window's control font: the design's places are made for it.
    setFont(CommandButton::FormFont());

    label_style = Make<QLabel>(this, "label_style", 240, 120, 2535, 255);
    combo_stylename = Make<QComboBox>(this, "combo_stylename", 240, 360, 2295, 315);
    combo_stylename->setEditable(true);
    // Pressing Enter in the edit line must not add an entry: names join this list in Load and
    // after a successful save.
    combo_stylename->setInsertPolicy(QComboBox::NoInsert);
    cb_load = Make<QPushButton>(this, "cb_load", 240, 720, 975, 375);
    cb_save = Make<QPushButton>(this, "cb_save", 1560, 720, 975, 375);
    hyper_getlayout = Make<LinkBox>(this, "hyper_getlayout", 1440, 80, 1695, 285);
    hyper_getlayout->setFocusPolicy(Qt::NoFocus);
    text_savedate = Make<QLineEdit>(this, "text_savedate", 1320, 1200, 1455, 285);
    text_savedate->setReadOnly(true);
    text_savedate->setFrame(false);
    text_savedate->setStyleSheet(QStringLiteral("background: palette(window);"));
    label_creator = Make<QLabel>(this, "label_creator", 240, 1350, 2295, 255);
    text_creator = Make<QLineEdit>(this, "text_creator", 240, 1560, 2295, 285);
    label_description = Make<QLabel>(this, "label_description", 120, 1920, 1575, 255);
    text_description = Make<QPlainTextEdit>(this, "text_description", 120, 2160, 2655, 975);
    text_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Line1 = MakeLine(this, "Line1", QFrame::HLine, 120, 3210, 2760, 60);
    check_dragmode = Make<QCheckBox>(this, "check_dragmode", 240, 3360, 2535, 255);
    label_selectcontrol = Make<QLabel>(this, "label_selectcontrol", 120, 3720, 2655, 255);
    combo_controls = Make<QComboBox>(this, "combo_controls", 120, 3960, 2655, 315);
    label_controlcaption = Make<QLabel>(this, "label_controlcaption", 360, 4320, 2415, 255);
    text_controlcaption = Make<QLineEdit>(this, "text_controlcaption", 360, 4560, 2295, 285);
    cb_moveupcontrol = Make<QToolButton>(this, "cb_moveupcontrol", 600, 4920, 495, 375);
    check_visibilitycontrol = Make<QCheckBox>(this, "check_visibilitycontrol", 1680, 5040, 1455, 255);
    cb_moveleftcontrol = Make<QToolButton>(this, "cb_moveleftcontrol", 120, 5160, 375, 495);
    cb_moverightcontrol = Make<QToolButton>(this, "cb_moverightcontrol", 1200, 5160, 375, 495);
    cb_movedowncontrol = Make<QToolButton>(this, "cb_movedowncontrol", 600, 5400, 495, 375);
    label_StepSize = Make<QLabel>(this, "label_StepSize", 1800, 5400, 1215, 255);
    int_StepSize = Make<QLineEdit>(this, "int_StepSize", 1800, 5640, 735, 285);
    label_controlwidth = Make<QLabel>(this, "label_controlwidth", 240, 6000, 855, 255);
    label_controlheight = Make<QLabel>(this, "label_controlheight", 1560, 6000, 855, 255);
    int_controlwidth = Make<QLineEdit>(this, "int_controlwidth", 240, 6240, 735, 285);
    int_controlheight = Make<QLineEdit>(this, "int_controlheight", 1560, 6240, 735, 285);
    label_posx = Make<QLabel>(this, "label_posx", 240, 6600, 735, 255);
    label_posy = Make<QLabel>(this, "label_posy", 1560, 6600, 735, 255);
    int_controlposx = Make<QLineEdit>(this, "int_controlposx", 240, 6840, 735, 285);
    int_controlposy = Make<QLineEdit>(this, "int_controlposy", 1560, 6840, 735, 285);
    cb_setcontrol = Make<QPushButton>(this, "cb_setcontrol", 2400, 6600, 975, 375);
    // The button stays hidden, but its handler is still in use: combo_controls_Click calls it to
    // load the chosen control into the fields.
    cb_setcontrol->hide();
    cb_addframe = Make<QPushButton>(this, "cb_addframe", 240, 7200, 1455, 495);
    Line2 = MakeLine(this, "Line2", QFrame::VLine, 3090, 120, 60, 7200);
    cb_extended = Make<QPushButton>(this, "cb_extended", 3960, 5280, 1455, 375);

    cb_moveupcontrol->setArrowType(Qt::UpArrow);
    cb_movedowncontrol->setArrowType(Qt::DownArrow);
    cb_moveleftcontrol->setArrowType(Qt::LeftArrow);
    cb_moverightcontrol->setArrowType(Qt::RightArrow);
    // The shared filter gives these five fields their key rules, refreshes them when they gain the
    // focus and applies the four geometry fields when they lose it.
    for (QLineEdit* field : {int_StepSize, int_controlwidth, int_controlheight, int_controlposx, int_controlposy}) {
        field->setMaxLength(5);
        field->installEventFilter(this);
    }
    // A step in twips. At 1440 twips to the inch, 200 is about 13 pixels on a 96 dpi screen.
    int_StepSize->setText(QStringLiteral("200"));
    // Typed keys reach the combo box, which hands them to its line edit past any filter on that.
    combo_stylename->installEventFilter(this);
    combo_stylename->lineEdit()->installEventFilter(this);
    for (QToolButton* arrow : {cb_moveupcontrol, cb_movedowncontrol, cb_moveleftcontrol, cb_moverightcontrol})
        // With the focus, a typed value is applied before the move.
        arrow->setFocusPolicy(Qt::StrongFocus);

    // Comes before the connections below, so filling in the design texts runs none of the
    // handlers.
    Languages::ApplyDesignTexts(Languages::StyleConfiguratorTexts(), Languages::WindowTextSetter(*this));

    Forms::OnClick(check_dragmode, [this] { check_dragmode_Click(); });
    Forms::OnChange(combo_stylename, [this] { combo_stylename_Change(); });
    Forms::OnClick(combo_controls, [this] { combo_controls_Click(); });
    Forms::OnChange(text_controlcaption, [this] { text_controlcaption_Change(); });
    Forms::OnClick(check_visibilitycontrol, [this] { check_visibilitycontrol_Click(); });
    Forms::OnChange(text_creator, [this] {
        if (Form1* main = Main(); main && !showingFields_)
            main->layoutFields.Creator = text_creator->text();
    });
    connect(text_description, &QPlainTextEdit::textChanged, this, [this] {
        if (Form1* main = Main(); main && !showingFields_)
            main->layoutFields.Description = FromEditor(text_description->toPlainText());
    });
    connect(cb_load, &QPushButton::clicked, this, [this] { cb_load_Click(); });
    connect(cb_save, &QPushButton::clicked, this, [this] { cb_save_Click(); });
    connect(cb_addframe, &QPushButton::clicked, this, [this] { cb_addframe_Click(); });
    connect(cb_extended, &QPushButton::clicked, this, [this] { cb_extended_Click(); });
    connect(cb_setcontrol, &QPushButton::clicked, this, [this] { cb_setcontrol_Click(); });
    connect(cb_moveupcontrol, &QToolButton::clicked, this, [this] { cb_moveupcontrol_Click(); });
    connect(cb_movedowncontrol, &QToolButton::clicked, this, [this] { cb_movedowncontrol_Click(); });
    connect(cb_moveleftcontrol, &QToolButton::clicked, this, [this] { cb_moveleftcontrol_Click(); });
    connect(cb_moverightcontrol, &QToolButton::clicked, this, [this] { cb_moverightcontrol_Click(); });

    // widthTwips_ already starts at NarrowWidth, so this fixes the size without running
    // Form_Resize; the first show does that.
    SetWidthTwips(NarrowWidth);
    StatusControls(false);
}

// Covers deletion without a prior close. DesignSelection is a plain link back to this window and
// would dangle if it were left set. Load made the main window the parent, which is why
// parentWidget() can find it.
frm_StyleConfigurator::~frm_StyleConfigurator()
{
    // While the main window itself goes, it is no Form1 any more and keeps nothing of this window.
    if (auto* main = qobject_cast<Form1*>(parentWidget()); main && main->DesignSelection == this)
        main->DesignSelection = nullptr;
}

// Looked up anew on each call instead of being stored, so a main window that has gone is not used
// by mistake. The result can be null, and callers have to test it.
Form1* frm_StyleConfigurator::Main() const { return WindowRegistry::Instance().ifLoaded<Form1>(); }

// Searches the direct children of the client area, so a widget of the same name nested deeper is
// not found. Gives null without a main window or without such a child.
QWidget* frm_StyleConfigurator::Control(QStringView name) const
{
    Form1* main = Main();
    return main ? main->ClientArea()->findChild<QWidget*>(name.toString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Gives the text under which a control stands in the list. SelectControl uses the same function to
// get from a text back to a control, so both directions stay in agreement. The special names are
// tested before CaptionOf, so a frame is listed under its display name and not under its title. An
// empty result means that the control does not exist at present.
std::optional<QString> frm_StyleConfigurator::DisplayTextOf(QStringView name) const
{
    Form1* main = Main();
    QWidget* control = Control(name);
    if (!main || !control)
        return std::nullopt;
    if (name == u"SheetCast")
        return main->SheetCast->DisplayText();
    if (name == u"SheetCrew")
        return main->SheetCrew->DisplayText();
    if (name == u"list_crewroles")
        return main->shared.DisplayNameCrewRoleList;
    if (name == u"cb_moveup")
        return main->shared.DisplayNameMoveUp;
    if (name == u"cb_movedown")
        return main->shared.DisplayNameMoveDown;
    if (name == u"combo_layoutname")
        return main->shared.DisplayNameLayoutCombo;
    // Frame numbers start at 1 and the array at 0: frame 3 reads index 2.
    if (const std::optional<int> frame = Layouts::FrameNumber(name))
        return main->shared.DisplayNameFrame[size_t(*frame - 1)];
    return Layouts::CaptionOf(control);
}

// selected_ becomes null by itself when the widget is destroyed, while selectedName_ keeps its
// text; testing the pointer prevents the name of a vanished control from being returned.
QString frm_StyleConfigurator::SelectedControlName() const { return selected_ ? selectedName_ : QString(); }

void frm_StyleConfigurator::Load()
{
    Form1* main = Main();
    if (main) {
        // The flags are passed along because setParent without them would turn this tool window
        // into an embedded child. Reparenting also hides a widget, so the window has to be shown
        // after this step.
        setParent(main, windowFlags());
        main->DesignSelection = this;
    }
    WindowOrder::SetTopmost(this, true);

    styleNames_ = Layouts::LayoutNames();
    combo_stylename->addItems(styleNames_);
    // Adding items to an empty combo box makes the first one current and puts its name in the edit
    // line. Clearing it keeps that name from looking like the style in use.
    combo_stylename->setEditText(QString());

    const QString costum = main ? main->shared.CostumLayout : QString();
    const QString path = Layouts::LayoutFilePath(costum);
    const bool exists = !costum.isEmpty() && QFileInfo(path).isFile();
    if (exists)
        combo_stylename->setEditText(costum);
    // Only a file that is there is applied again: a missing one would hide every control of the window.
    if (main && exists)
        Layouts::LoadCostum(*main, path);
    // Follows the loading of the layout, so that the fields and the control list show the window
    // as it stands afterwards.
    ShowLayoutFields();
    FillComboControl();
    // Called directly because no change is signalled when the edit text was empty all along, as
    // with no layouts; Load and Save would then stay enabled without a name.
    combo_stylename_Change();
    SetWidthTwips(NarrowWidth);
}

void frm_StyleConfigurator::ShowLayoutFields()
{
    Form1* main = Main();
    if (!main)
        return;
    // Filling the fields fires their change handlers, which write to layoutFields. The flag stops
    // that echo, which could alter stored data: a description holding a bare LF would come back
    // with CRLF. It must be reset before returning, or later typing would not be stored.
    showingFields_ = true;
    text_creator->setText(main->layoutFields.Creator);
    text_description->setPlainText(ToEditor(main->layoutFields.Description));
    text_savedate->setText(main->layoutFields.SaveDate);
    showingFields_ = false;
}

void frm_StyleConfigurator::SetWidthTwips(int width)
{
    // Compared before the member is overwritten. Form_Resize rebuilds the control list and so
    // drops the chosen entry; setting the same width again must not cost the user that choice.
    const bool changed = width != widthTwips_;
    widthTwips_ = width;
    setFixedSize(Twips::TwipsToPixelsX(width, this), Twips::TwipsToPixelsY(ClientHeight, this));
    if (changed)
        Form_Resize();
}

void frm_StyleConfigurator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a window is restored.
    // Skipping them keeps the list, and the entry chosen in it, as they were.
    if (!event->spontaneous())
        Form_Resize();
}

void frm_StyleConfigurator::closeEvent(QCloseEvent* event)
{
    // A closed widget is merely hidden unless it is set to be deleted on close, so the destructor
    // cannot be counted on here. Design mode ends with this window, and the link is dropped if it
    // still points here and not to another selection.
    if (Form1* main = Main()) {
        main->SetDesignMode(false);
        if (main->DesignSelection == this)
            main->DesignSelection = nullptr;
    }
    QWidget::closeEvent(event);
}

void frm_StyleConfigurator::Form_Resize()
{
    // Must come before MakeHyperlink, because it sets the MoreLayoutsLinkText used there. For a
    // language without a link text nothing is changed, and the link is built from the text already
    // in place.
    SetTextsStyleConfigurator(Languages::CurrentLanguageIndex());
    basHyperlink::MakeHyperlink(*hyper_getlayout, Languages::MoreLayoutsLinkText,
                                QString::fromLatin1(MoreLayoutsAddress), this);
    basHyperlink::StyleHyperlink(*hyper_getlayout);
}

void frm_StyleConfigurator::SetTextsStyleConfigurator(int language)
{
    // Doubles as the test for a supported language. Leaving before any text is set avoids a window
    // in mixed languages, and also leaves the control list and its chosen entry untouched.
    const std::optional<QString> link = Languages::MoreLayoutsLinkTextIn(language);
    if (!link)
        return;
    Languages::ApplyWindowTexts(*this, Languages::StyleConfiguratorTexts(), language);
    Languages::MoreLayoutsLinkText = *link;
    FillComboControl();
}

void frm_StyleConfigurator::SetTextsStyleConfiguratorEnglish() { SetTextsStyleConfigurator(Languages::LangEnglish); }
void frm_StyleConfigurator::SetTextsStyleConfiguratorGerman() { SetTextsStyleConfigurator(Languages::LangGerman); }
void frm_StyleConfigurator::SetTextsStyleConfiguratorDutch() { SetTextsStyleConfigurator(Languages::LangDutch); }
void frm_StyleConfigurator::SetTextsStyleConfiguratorPortuguese() { SetTextsStyleConfigurator(Languages::LangPortuguese); }
void frm_StyleConfigurator::SetTextsStyleConfiguratorBrazilPortuguese()
{
    SetTextsStyleConfigurator(Languages::LangBrazilPortuguese);
}

// ---- Control list and selection ----

void frm_StyleConfigurator::FillComboControl()
{
    // Rebuilds the list from scratch and ends with no entry chosen and the edit fields disabled.
    // selected_ is not reset by this, which is why text_controlcaption_Change and
    // HideSelectedControl test the enabled state as well as the pointer.
    Form1* main = Main();
    combo_controls->clear();
    if (main) {
        QStringList texts;
        for (const Layouts::LayoutControlEntry& entry : Layouts::LayoutControls())
            if (std::optional<QString> text = DisplayTextOf(entry.Name))
                texts.append(*text);
        const QStringList frames(main->shared.DisplayNameFrame.begin(), main->shared.DisplayNameFrame.end());
        combo_controls->addItems(
            Layouts::ControlListEntries(texts, main->shared.DisplayNameBothSheets, frames, Layouts::FrameCount));
    }
    // Worked out again at every rebuild, in both directions: a button disabled at the maximum
    // comes back when FrameCount has since become smaller.
    cb_addframe->setEnabled(Layouts::FrameCount < Layouts::FrameMax);
    // The first item added became current by itself; the list has to show no choice, in step with
    // the disabled fields.
    combo_controls->setCurrentIndex(-1);
    StatusControls(false);
}

void frm_StyleConfigurator::StatusControls(bool enabled)
{
    // Disabling comes before clearing for a reason: clearing text_controlcaption runs its change
    // handler, which ignores a disabled field. The other way round, the caption of the control
    // still held in selected_ would be blanked.
    for (QWidget* control : std::initializer_list<QWidget*>{
             int_controlwidth, int_controlheight, int_controlposx, int_controlposy, int_StepSize, text_controlcaption,
             check_visibilitycontrol, cb_moveupcontrol, cb_movedowncontrol, cb_moveleftcontrol, cb_moverightcontrol})
        control->setEnabled(enabled);
    if (enabled)
        return;
    // int_StepSize is left out on purpose of this list: its number belongs to no control, so the
    // user's step survives a change of selection.
    for (QLineEdit* field : {int_controlwidth, int_controlheight, int_controlposx, int_controlposy, text_controlcaption})
        field->clear();
    // Unticked without its Click: a rebuild must not hide the control that was selected last.
    const QSignalBlocker blocker(check_visibilitycontrol);
    check_visibilitycontrol->setChecked(false);
}

void frm_StyleConfigurator::SelectControl(const QString& displayText)
{
    // Compares the text with the current display text of the controls. Without a match the earlier
    // selection stays, so a caller that needs an empty selection has to clear it, as
    // cb_setcontrol_Click does for the entry for both sheets.
    const std::optional<QStringView> name =
        Layouts::FindControlByText(displayText, [this](QStringView control) { return DisplayTextOf(control); });
    if (!name)
        return;
    selectedName_ = name->toString();
    // Replaced before the caption field is cleared below. That clear runs
    // text_controlcaption_Change while the field may still be enabled, and with the old pointer it
    // would wipe the caption of the control selected before.
    selected_ = Control(*name);
    Form1* main = Main();
    // The visibility of a sheet follows the cast and crew options or the setting for both sheets,
    // so its check box is locked. While just one sheet is shown, the matching option is switched
    // so that the chosen sheet is the one on view.
    if (Layouts::IsGrid(*name)) {
        check_visibilitycontrol->setEnabled(false);
        if (main && !main->shared.DisplayBothSheets)
            Forms::SelectOption(*name == u"SheetCast" ? main->ob_cast : main->ob_crew);
    } else if (Layouts::IsCaptionless(*name)) {
        text_controlcaption->clear();
        text_controlcaption->setEnabled(false);
    }
}

void frm_StyleConfigurator::ShowInControlList(const QString& listText) { Forms::SetListText(combo_controls, listText); }

QWidget* frm_StyleConfigurator::HideSelectedControl()
{
    // The disabled check box stands for two refusals: a sheet, which may not be hidden this way,
    // and a list rebuilt since the last choice. A null result tells the caller that nothing was
    // hidden.
    if (!selected_ || !check_visibilitycontrol->isEnabled())
        return nullptr;
    // Goes through the check box instead of hiding the widget directly, so that the tick and the
    // control stay in step.
    Forms::SetCheck(check_visibilitycontrol, false);
    return selected_;
}

void frm_StyleConfigurator::combo_controls_Click()
{
    // Everything is enabled first, and SelectControl then locks what the chosen control does not
    // support. In the reverse order the visibility box of a sheet and the caption field of a
    // captionless control would be enabled again.
    StatusControls(true);
    cb_setcontrol_Click();
}

void frm_StyleConfigurator::cb_setcontrol_Click()
{
    const QString text = combo_controls->currentText();
    SelectControl(text);
    Form1* main = Main();
    // This entry stands for no single control. The selection is emptied before the question is
    // asked, so the edit handlers have nothing to act on, whatever the answer.
    if (main && text == main->shared.DisplayNameBothSheets) {
        selected_ = nullptr;
        selectedName_.clear();
        StatusControls(false);
        const Layouts::BothSheetsQuestion question = Layouts::BothSheetsQuestionIn(Languages::CurrentLanguageIndex());
        if (Prompts::MsgBox(question.Text, Prompts::vbYesNo + Prompts::vbQuestion, question.Title) == Prompts::vbYes) {
            main->SheetCast->setVisible(true);
            main->SheetCrew->setVisible(true);
            main->shared.DisplayBothSheets = true;
        } else {
            // Without both sheets, the checked option decides which one remains: with ob_cast
            // checked, SheetCast is shown and SheetCrew hidden, otherwise the reverse.
            const bool cast = main->ob_cast->isChecked();
            main->SheetCast->setVisible(cast);
            main->SheetCrew->setVisible(!cast);
            main->shared.DisplayBothSheets = false;
        }
        return;
    }
    QWidget* control = selected_;
    if (!control)
        return;
    // isHidden() tells whether the control itself was hidden. isVisible() would also be false
    // while a parent is not shown, and the box would then be unticked for a control that is merely
    // waiting for its window.
    Forms::SetCheck(check_visibilitycontrol, !control->isHidden());
    int_controlwidth->setText(QString::number(Twips::Width(control)));
    int_controlheight->setText(QString::number(Twips::Height(control)));
    int_controlposx->setText(QString::number(Twips::Left(control)));
    int_controlposy->setText(QString::number(Twips::Top(control)));
    if (const std::optional<QString> caption = Layouts::CaptionOf(control))
        Forms::SetText(text_controlcaption, *caption);
}

void frm_StyleConfigurator::text_controlcaption_Change()
{
    // The enabled test matters as much as the pointer: StatusControls clears this field after
    // disabling it, and that must not reach the control.
    if (!text_controlcaption->isEnabled() || !selected_)
        return;
    const QString text = text_controlcaption->text();
    if (!Layouts::SetCaptionOf(selected_, text))
        return;
    // The list shows a frame under its fixed display name, so a new title must not rename the
    // entry.
    if (Layouts::IsFrame(selectedName_))
        return;
    // Renamed in place: the list is not sorted again until its next rebuild.
    if (!text.isEmpty() && combo_controls->currentIndex() >= 0)
        combo_controls->setItemText(combo_controls->currentIndex(), text);
}

void frm_StyleConfigurator::check_visibilitycontrol_Click()
{
    if (!selected_)
        return;
    selected_->setVisible(check_visibilitycontrol->isChecked());
    // A frame stays behind the controls it surrounds.
    if (check_visibilitycontrol->isChecked() && qobject_cast<QGroupBox*>(selected_.data()))
        selected_->lower();
}

// ---- Window commands ----

void frm_StyleConfigurator::check_dragmode_Click()
{
    // Ticking the box hands the mode to the main window, which carries it out; this window keeps
    // no state of its own for it.
    if (Form1* main = Main())
        main->SetDesignMode(check_dragmode->isChecked());
}

void frm_StyleConfigurator::cb_addframe_Click()
{
    Form1* main = Main();
    if (!main)
        return;
    if (Layouts::FrameCount >= Layouts::FrameMax) {
        cb_addframe->setEnabled(false);
        return;
    }
    // The count is raised first, so the new count is also the number of the new frame: going from
    // 2 to 3 uses the name and the group box at index 2. The frames already exist in the main
    // window, and adding one means showing it.
    Layouts::FrameCount = qint16(Layouts::FrameCount + 1);
    const int number = Layouts::FrameCount;
    // Guards the index number - 1: a negative count raised by one can still be below 1, and no
    // frame belongs to it.
    if (number >= 1) {
        const QString displayName = main->shared.DisplayNameFrame[size_t(number - 1)];
        // The position is sought among the entries as they read now, including those renamed in
        // place. A single insertion spares the full rebuild, which would also disable the fields.
        QStringList entries;
        for (int i = 0; i < combo_controls->count(); ++i)
            entries.append(combo_controls->itemText(i));
        combo_controls->insertItem(Layouts::SortedPosition(entries, displayName), displayName);
        QGroupBox* frame = main->Frames()[size_t(number - 1)];
        frame->setVisible(true);
        frame->lower();
        SelectControl(frame->title());
        Forms::SetListText(combo_controls, displayName);
    }
    if (Layouts::FrameCount >= Layouts::FrameMax)
        cb_addframe->setEnabled(false);
}

void frm_StyleConfigurator::cb_extended_Click()
{
    // Switches between 3045 and 6100 twips. The width does change here, so Form_Resize runs and
    // the list of controls loses its chosen entry.
    if (widthTwips_ == NarrowWidth)
        SetWidthTwips(WideWidth);
    else if (widthTwips_ == WideWidth)
        SetWidthTwips(NarrowWidth);
}

void frm_StyleConfigurator::combo_stylename_Change()
{
    const bool named = !combo_stylename->currentText().isEmpty();
    cb_load->setEnabled(named);
    cb_save->setEnabled(named);
}

void frm_StyleConfigurator::cb_load_Click()
{
    // Loading goes through the main window's own layout list, so the name shown there and the one
    // requested here agree.
    if (Form1* main = Main())
        Forms::SetListText(main->combo_layoutname, combo_stylename->currentText());
}

void frm_StyleConfigurator::cb_save_Click()
{
    Form1* main = Main();
    if (!main)
        return;
    const QString name = combo_stylename->currentText();
    // Copied once more right before saving, so that the saved values are those on the screen even
    // if a change handler was skipped.
    main->layoutFields.Creator = text_creator->text();
    main->layoutFields.Description = FromEditor(text_description->toPlainText());
    const Layouts::SaveOutcome outcome = main->SaveCustomLayout(name, styleNames_);
    // With any other outcome the list and the fields stay as they are, so the user can correct the
    // name and try again.
    if (outcome != Layouts::SaveOutcome::Saved)
        return;
    // Case counts in this search: with "Stage" in the list, saving "stage" adds a second entry.
    // The edit text is then set again, so the saved name stays on display.
    if (combo_stylename->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        combo_stylename->addItem(name);
        combo_stylename->setEditText(name);
    }
    // Shows the save date as it stands after saving.
    ShowLayoutFields();
}

// ---- Position and size fields ----

void frm_StyleConfigurator::RefreshField(QLineEdit* field)
{
    // Reads the live control again, since it may have been moved or resized after the field was
    // last filled. The step field has no such source and keeps its text. Top is the remaining case
    // and serves int_controlposy.
    if (field != int_StepSize && selected_) {
        QWidget* control = selected_;
        const int value = field == int_controlwidth    ? Twips::Width(control)
                          : field == int_controlheight ? Twips::Height(control)
                          : field == int_controlposx   ? Twips::Left(control)
                                                       : Twips::Top(control);
        field->setText(QString::number(value));
    }
    // Later than the focus, or the mouse release that gave it would clear the selection again.
    QTimer::singleShot(0, field, [field] { field->selectAll(); });
}

void frm_StyleConfigurator::ValidateField(QLineEdit* field)
{
    if (!selected_)
        return;
    // No result means that the text cannot be applied, and then both field and control stay as
    // they are. Otherwise the result carries the value and, where the text itself has to change,
    // its replacement.
    const std::optional<Layouts::FieldApply> apply = Layouts::ApplyField(field->text());
    if (!apply)
        return;
    if (apply->NewText)
        field->setText(*apply->NewText);
    QWidget* control = selected_;
    // The height of a drop-down fails the second test and matches none of the later ones, so
    // nothing is set for it.
    if (field == int_controlwidth)
        Twips::SetWidth(control, apply->Value);
    // A drop-down keeps the height of its font.
    else if (field == int_controlheight && !qobject_cast<QComboBox*>(control))
        Twips::SetHeight(control, apply->Value);
    else if (field == int_controlposx)
        Twips::SetLeft(control, apply->Value);
    else if (field == int_controlposy)
        Twips::SetTop(control, apply->Value);
}

// Starts from the control's live position, not from the number in the field. A freshly typed
// position counts because the focus moving to the arrow has already applied it.
void frm_StyleConfigurator::Move(int direction)
{
    Form1* main = Main();
    QWidget* control = selected_;
    if (!main || !control)
        return;
    const bool vertical = direction == Up || direction == Down;
    const WindowTwips& window = *WindowTwips::Of(main);
    // One call serves both axes: up and down pass top, window height and control height, while
    // left and right pass left, window width and control width. Without a result the control stays
    // put.
    const std::optional<Layouts::MoveResult> moved = Layouts::MoveByStep(
        Layouts::MoveDirection(direction), vertical ? Twips::Top(control) : Twips::Left(control), int_StepSize->text(),
        vertical ? window.ScaleHeight() : window.ScaleWidth(), vertical ? Twips::Height(control) : Twips::Width(control));
    if (!moved)
        return;
    if (vertical)
        Twips::SetTop(control, moved->Value);
    else
        Twips::SetLeft(control, moved->Value);
    // The control is placed in either case, but the field follows just within the limit; beyond it
    // the old number stays until the field is filled again from the control.
    if (moved->WithinLimit)
        (vertical ? int_controlposy : int_controlposx)->setText(QString::number(moved->Value));
}

void frm_StyleConfigurator::cb_moveupcontrol_Click() { Move(Up); }
void frm_StyleConfigurator::cb_movedowncontrol_Click() { Move(Down); }
void frm_StyleConfigurator::cb_moveleftcontrol_Click() { Move(Left); }
void frm_StyleConfigurator::cb_moverightcontrol_Click() { Move(Right); }

bool frm_StyleConfigurator::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the key, so a refused character never reaches the name. Keys without
    // text, such as the arrows, pass through.
    if ((watched == combo_stylename || watched == combo_stylename->lineEdit()) && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (!typed.isEmpty() && Layouts::IsRefusedNameCharacter(typed.front()))
            return true;
        return QWidget::eventFilter(watched, event);
    }
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || field == combo_stylename->lineEdit())
        return QWidget::eventFilter(watched, event);
    const bool stepField = field == int_StepSize;
    switch (event->type()) {
    // Focus events are merely observed: after the switch they go on to the base filter, so the
    // line edit still handles them itself.
    case QEvent::FocusIn:
        RefreshField(field);
        break;
    case QEvent::FocusOut: {
        // Only a move to another control of this window applies; another window taking the focus does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The popup reason covers the field's own context menu, after which editing goes on. The
        // step field has nothing to apply, because Move reads its text when it is needed.
        if (!stepField && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ValidateField(field);
        break;
    }
    case QEvent::KeyPress: {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        const Layouts::FieldKey key =
            stepField ? Layouts::StepFieldKey(field->text(), typed) : Layouts::NumberFieldKey(field->text(), typed);
        // Set before the apply step below, because ValidateField reads the text back from the
        // field.
        if (key.NewText)
            field->setText(*key.NewText);
        if (key.Outcome == Layouts::KeyOutcome::Apply)
            ValidateField(field);
        // Any outcome but Pass has been dealt with here; letting the key through as well would
        // make the line edit insert it a second time or take in a refused one.
        return key.Outcome != Layouts::KeyOutcome::Pass;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
