// The main window's construction: its controls with their start-up states, the command buttons that run
// menu commands, the drop targets, and the pop-up of the File menu on the window background.
#include "mainwindow/form1.h"

#include "languages/form1_texts.h"
#include "platform/command_button.h"
#include "platform/forms.h"
#include "platform/grid_keys.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/option_button.h"
#include "platform/prompts.h"
#include "platform/text_editor_box.h"
#include "platform/twips.h"
#include "sheets/reference_tables.h"
#include "sheets/sheet_model.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace {

// The command buttons: each runs the Click handler of its menu item. "focusBack" buttons then give the focus
// back to the view (Find leaves it in its dialog, for the search text); "shown" ones are visible from the
// start (the others only in custom layouts); four buttons are no drop targets of their own.
struct ButtonRow {
    // A pointer to the Form1 member, not the button itself: the table belongs to no window, and
    // BuildCommandButtons fills the member of the window it runs on.
    QPushButton* Form1::*member;
    const char* name;
    MenuItem* Form1::*command;
    bool focusBack;
    bool shown;
    bool acceptsDrops;
};

// Takes the object name from the member name, so the two cannot drift apart. SetTextOf finds the
// controls by that object name.
#define BUTTON(n, command, focusBack, shown, drops) {&Form1::n, #n, &Form1::command, focusBack, shown, drops}

const ButtonRow kButtons[] = {
    BUTTON(cb_import, menu_import, true, true, true),
    BUTTON(cb_export, menu_export, true, true, true),
    BUTTON(cb_insertline, menu_insertline, true, true, true),
    BUTTON(cb_deleteline, menu_deleteline, true, true, true),
    BUTTON(cb_roleswitch, menu_roleswitch, true, true, true),
    BUTTON(cb_clearall, menu_clearall, true, false, true),
    BUTTON(cb_print, menu_print, false, false, true),
    BUTTON(cb_paste, menu_paste, true, false, true),
    BUTTON(cb_styleconfigurator, menu_styleconfigurator, true, false, true),
    BUTTON(cb_loadxml, menu_loadxml, false, false, true),
    BUTTON(cb_copyabove, menu_copyabove, false, false, true),
    BUTTON(cb_appenduncredited, menu_appenduncredited, true, false, true),
    BUTTON(cb_savexml, menu_savexml, true, false, true),
    BUTTON(cb_cut, menu_cut, true, false, true),
    BUTTON(cb_appendvoice, menu_appendvoice, true, false, true),
    BUTTON(cb_printpreview, menu_printpreview, true, false, true),
    BUTTON(cb_copy, menu_copy, true, false, true),
    BUTTON(cb_appendpuppeteer, menu_appendpuppeteer, true, false, true),
    BUTTON(cb_adopttitle, menu_adopttitle, true, false, true),
    BUTTON(cb_exit, menu_exit, false, false, true),
    BUTTON(cb_clear, menu_clear, true, false, true),
    BUTTON(cb_appendvoicegerman, menu_appendvoicegerman, true, false, true),
    BUTTON(cb_appendvoicedutch, menu_appendvoicedutch, true, false, true),
    BUTTON(cb_appendvoiceportuguese, menu_appendvoiceportuguese, true, false, true),
    BUTTON(cb_appendcustom, menu_appendcustomized, true, false, true),
    BUTTON(cb_sortactors, menu_sortactors, true, false, true),
    BUTTON(cb_find, menu_find, false, false, true),
    BUTTON(cb_himself, menu_himself, true, false, true),
    BUTTON(cb_herself, menu_herself, true, false, true),
    BUTTON(cb_themselves, menu_themselves, true, false, true),
    BUTTON(cb_markline, menu_markline, true, false, false),
    BUTTON(cb_getdata, menu_getdata, true, false, false),
    BUTTON(cb_putdata, menu_putdata, true, false, false),
    BUTTON(cb_setcustomappend, menu_setappendcustomized, true, false, false),
};

#undef BUTTON

// The arrow buttons have no flags: BuildCommandButtons gives both the focus return and the drop
// handling, and does not hide them.
struct ArrowButtonRow {
    QToolButton* Form1::*member;
    const char* name;
    Qt::ArrowType arrow;
    MenuItem* Form1::*command;
};

const ArrowButtonRow kArrowButtons[] = {
    {&Form1::cb_moveup, "cb_moveup", Qt::UpArrow, &Form1::menu_moveup},
    {&Form1::cb_movedown, "cb_movedown", Qt::DownArrow, &Form1::menu_movedown},
};

// Items no wider than the list, so that a long role name elides instead of asking for a horizontal scroll
// bar, which would cost one of the few rows the list shows.
class FitToListDelegate final : public QStyledItemDelegate {
public:
    // The list is also the parent, so it deletes the delegate, and list_ stays valid as long as
    // the list uses it.
    explicit FitToListDelegate(QAbstractItemView* list) : QStyledItemDelegate(list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only narrows: in a viewport 150 pixels wide, an item asking for 220 gets 150, while one
        // asking for 90 keeps 90. The height stays as the base class computed it.
        size.setWidth(std::min(size.width(), list_->viewport()->width()));
        return size;
    }

private:
    QAbstractItemView* list_;
};

// The settings depend on each other: the delegate keeps the items inside the viewport, eliding
// shows that a name was cut, and with the scroll bar off no row is lost to it.
void FitItemsToWidth(QListWidget* list)
{
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    list->setResizeMode(QListView::Adjust);  // lays the items out again when the layout resizes the list
    list->setItemDelegate(new FitToListDelegate(list));
}

} // namespace

Form1::Form1(const QString& commandLine, QWidget* parent)
    : QMainWindow(parent), commandLine_(commandLine)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Marvane"));
    // No maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The order of these steps matters. BuildCommandButtons copies the menu item pointers into
    // commands_, WireControls walks commands_ and connects the controls, and ApplyDesignTexts
    // looks the controls up by name, so each needs the earlier steps done.
    BuildMenus();
    BuildControls();
    BuildCommandButtons();
    WireControls();
    ApplyDesignTexts();

    // The design size; Resize belongs to the start-up and later, not to the construction.
    auto* window = new WindowTwips(this);
    // At 15 twips to a pixel (96 dpi) this is 764 by 554 pixels. The resize handler is set only
    // afterwards, so this call finds none to run.
    window->SetSizeTwips(11460, 8310);
    window->SetResizeHandler([this] { Form1_Resize(); });
}

Form1::~Form1() = default;

// Index 0 is Frame1. The pointers are copied at the time of the call, so the result is of use only
// after BuildControls has created the frames.
std::array<QGroupBox*, 10> Form1::Frames() const
{
    return {Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7, Frame8, Frame9, Frame10};
}

// Creates the controls as children of clientArea_, which SetTextOf relies on: it searches only the
// direct children, by object name. The handlers are connected later in WireControls, so the
// start-up states set here do not run them.
void Form1::BuildControls()
{
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    // The controls' font; the grids and the text editor set their own.
    clientArea_->setFont(CommandButton::FormFont());
    clientArea_->setAcceptDrops(true);
    clientArea_->installEventFilter(this);
    setCentralWidget(clientArea_);

    // First in the tab order, so it holds the focus when the window first shows. Each grid gets its design
    // place before its start-up state, so that selecting B1 does not scroll column A out of a tiny view.
    SheetCast = new Grid::GridView(clientArea_);
    SheetCast->setObjectName(QStringLiteral("SheetCast"));
    Twips::Move(SheetCast, 0, 0, 11340, 6900);
    Sheets::SetUpSheetCast(*SheetCast);
    SheetCrew = new Grid::GridView(clientArea_);
    SheetCrew->setObjectName(QStringLiteral("SheetCrew"));
    Twips::Move(SheetCrew, 0, 0, 11340, 6900);
    Sheets::SetUpSheetCrew(*SheetCrew);
    SheetCrew->hide();

    // A model without a view here, used as a table in memory; the window is its parent and deletes
    // it. The roles start at row FirstCrewRoleRow, hence the sum, and there is one column more
    // than there are languages.
    SheetCrewRoles = new Grid::GridModel(Sheets::FirstCrewRoleRow + Sheets::CrewRoleCount,
                                         1 + Sheets::CrewRoleLanguageCount, this);
    SheetCrewRoles->setObjectName(QStringLiteral("SheetCrewRoles"));
    Sheets::FillSheetCrewRoles(*SheetCrewRoles);
    CharSet = new Grid::GridModel(Sheets::CharSetCount + 1, 2, this);
    CharSet->setObjectName(QStringLiteral("CharSet"));
    Sheets::FillCharSet(*CharSet);

    text_editor = new TextEditorBox(clientArea_);
    text_editor->setObjectName(QStringLiteral("text_editor"));
    text_editor->hide();

    ob_cast = new OptionButton(clientArea_);
    ob_cast->setObjectName(QStringLiteral("ob_cast"));
    ob_crew = new OptionButton(clientArea_);
    ob_crew->setObjectName(QStringLiteral("ob_crew"));
    // Matches the grids above, where SheetCrew is the hidden one. ActiveListSheet and
    // FocusActiveGrid go by this button.
    ob_cast->setChecked(true);

    check_append = new QCheckBox(clientArea_);
    check_append->setObjectName(QStringLiteral("check_append"));
    check_crewroleslocalized = new QCheckBox(clientArea_);
    check_crewroleslocalized->setObjectName(QStringLiteral("check_crewroleslocalized"));
    check_crewroleslocalized->hide();

    list_crewroles = new QListWidget(clientArea_);
    list_crewroles->setObjectName(QStringLiteral("list_crewroles"));
    FitItemsToWidth(list_crewroles);
    list_crewroles->hide();
    list_crewrolescontext = new QListWidget(clientArea_);
    list_crewrolescontext->setObjectName(QStringLiteral("list_crewrolescontext"));
    list_crewrolescontext->hide();

    combo_layoutname = new QComboBox(clientArea_);
    combo_layoutname->setObjectName(QStringLiteral("combo_layoutname"));
    combo_layoutname->setEditable(false);
    combo_layoutname->hide();
    label_layoutname = new QLabel(clientArea_);
    label_layoutname->setObjectName(QStringLiteral("label_layoutname"));
    label_layoutname->hide();

    // Pointers to the members, so that the loop can assign them; Frames() returns copies and could
    // not be used for that.
    QGroupBox** frames[] = {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5,
                            &Frame6, &Frame7, &Frame8, &Frame9, &Frame10};
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("Frame%1").arg(i + 1);
        auto* frame = new QGroupBox(clientArea_);
        frame->setObjectName(name);
        frame->hide();
        *frames[i] = frame;
    }

    // Only the first picHandle is made here. Filling its background with the WindowText colour
    // draws it as a solid block in the text colour.
    auto* handle = new QLabel(clientArea_);
    handle->setObjectName(QStringLiteral("picHandle"));
    handle->setProperty("Index", 0);
    handle->setFrameShape(QFrame::NoFrame);
    handle->setAutoFillBackground(true);
    handle->setBackgroundRole(QPalette::WindowText);
    handle->hide();
    picHandle[0] = handle;

    Timer_autosave = new QTimer(this);
    Timer_autosave->setObjectName(QStringLiteral("Timer_autosave"));
    // In milliseconds, so one timeout a minute once the timer runs; it is not started here.
    Timer_autosave->setInterval(60000);
}

void Form1::BuildCommandButtons()
{
    for (const ButtonRow& row : kButtons) {
        auto* button = new CommandButton(clientArea_);
        button->setObjectName(QString::fromLatin1(row.name));
        // Copies the pointer as it is now; a menu item created later would not reach this entry.
        // RunCommandButton looks the entry up on a click.
        commands_.insert(button, {this->*row.command, row.focusBack});
        button->setVisible(row.shown);
        if (row.acceptsDrops)
            AcceptDropsOn(button);
        this->*row.member = button;
    }
    for (const ArrowButtonRow& row : kArrowButtons) {
        auto* button = new QToolButton(clientArea_);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setArrowType(row.arrow);
        commands_.insert(button, {this->*row.command, true});
        AcceptDropsOn(button);
        this->*row.member = button;
    }
}

void Form1::WireControls()
{
    // Covers both the text and the arrow buttons, as BuildCommandButtons entered both in
    // commands_. Each lambda captures its button, so one handler serves them all.
    for (auto it = commands_.cbegin(); it != commands_.cend(); ++it) {
        QAbstractButton* button = it.key();
        connect(button, &QAbstractButton::clicked, this, [this, button] { RunCommandButton(button); });
        PressInDesignModeOn(button);
    }

    // Option buttons and check boxes run their Click on every change, also one made by code.
    Forms::OnClick(ob_cast, [this] { ob_cast_Click(); });
    Forms::OnClick(ob_crew, [this] { ob_crew_Click(); });
    Forms::OnClick(check_append, [this] { check_append_Click(); });
    Forms::OnClick(check_crewroleslocalized, [this] { check_crewroleslocalized_Click(); });
    Forms::OnClick(combo_layoutname, [this] { combo_layoutname_Click(); });
    connect(list_crewroles, &QListWidget::itemClicked, this, [this] { list_crewroles_Click(); });
    connect(list_crewrolescontext, &QListWidget::itemClicked, this, [this] { list_crewrolescontext_Click(); });
    // Enter on an entry picks it too; a list refilled by code picks nothing.
    connect(list_crewroles, &QListWidget::itemActivated, this, [this] { list_crewroles_Click(); });
    connect(list_crewrolescontext, &QListWidget::itemActivated, this, [this] { list_crewrolescontext_Click(); });
    connect(Timer_autosave, &QTimer::timeout, this, [this] { Timer_autosave_Timer(); });

    // The element type is spelled out because pointers to different widget classes give no common
    // type to deduce. The command buttons are not listed: BuildCommandButtons has already
    // registered those that take drops.
    for (QWidget* target : std::initializer_list<QWidget*>{this, ob_cast, ob_crew, text_editor, check_append,
                                                            check_crewroleslocalized, list_crewroles,
                                                            combo_layoutname})
        AcceptDropsOn(target);
    for (QGroupBox* frame : Frames())
        AcceptDropsOn(frame);
    for (QWidget* pressable : std::initializer_list<QWidget*>{check_append, check_crewroleslocalized, list_crewroles,
                                                               ob_cast, ob_crew, SheetCast, SheetCrew})
        PressInDesignModeOn(pressable);
    for (QGroupBox* frame : Frames())
        PressInDesignModeOn(frame);

    SheetCast->BeforeContextMenu = [this](int, int, bool& cancel) { SheetCast_BeforeContextMenu(cancel); };
    SheetCrew->BeforeContextMenu = [this](int, int, bool& cancel) { SheetCrew_BeforeContextMenu(cancel); };
    SheetCast->BeforeKeyDown = [this](int key, int shift, bool& cancel) {
        SheetCast_BeforeKeyDown(key, shift, cancel);
    };
    SheetCrew->BeforeKeyDown = [this](int key, int shift, bool& cancel) {
        SheetCrew_BeforeKeyDown(key, shift, cancel);
    };
    WireSheetKeys();
    WireSheetEdits();
}

// All four tables go through SetTextOf, which finds the target from the name alone, so an entry
// may sit in any of them.
void Form1::ApplyDesignTexts()
{
    const auto setter = [this](const QString& name, const QString& text) { return SetTextOf(name, text); };
    for (const Languages::TextTable table : {Languages::Form1Captions(), Languages::Form1MenuCaptions(),
                                             Languages::Form1FrameCaptions(), Languages::Form1UntextedCaptions()})
        Languages::ApplyDesignTexts(table, setter);
}

// A scroll area takes its drops and presses in its viewport, so both lead to the control.
void Form1::AcceptDropsOn(QWidget* control)
{
    // The map leads from the part that receives the event back to the control, so eventFilter can
    // compare with text_editor even when its viewport was hit. Installing the same filter twice on
    // a widget, as for ob_cast here and in PressInDesignModeOn, still calls it once per event.
    for (QWidget* part : PartsOf(control)) {
        part->setAcceptDrops(true);
        part->installEventFilter(this);
        dropTargets_.insert(part, control);
    }
}

// Registers the control in advance; whether a press selects it is decided in eventFilter by
// DesignMode at that moment, so the mode can change without new wiring.
void Form1::PressInDesignModeOn(QWidget* control)
{
    for (QWidget* part : PartsOf(control)) {
        part->installEventFilter(this);
        designPressTargets_.insert(part, control);
    }
}

// Gives one widget for a button and two for a list, for example list_crewroles and its viewport.
QList<QWidget*> Form1::PartsOf(QWidget* control)
{
    QList<QWidget*> parts{control};
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        parts << area->viewport();
    return parts;
}

// Tries the kinds of target in turn and stops at the first match: menu item, grid cell, whole
// grid, shared display name, frame display name, then a control of the client area. Returns false
// when the name fits none of them, and no text is set.
bool Form1::SetTextOf(const QString& name, const QString& text)
{
    if (MenuItem* item = MenuItemNamed(name)) {
        item->setCaption(text);
        return true;
    }
    QString gridName, cell;
    if (Languages::SplitCellName(name, &gridName, &cell)) {
        Grid::GridView* grid = gridName == QLatin1String("SheetCast")   ? SheetCast
                               : gridName == QLatin1String("SheetCrew") ? SheetCrew
                                                                         : nullptr;
        // The name had the form of a cell, so an unknown grid ends the search rather than being
        // tried as a control.
        if (!grid)
            return false;
        grid->Model().SetValue(grid->Model().At(cell), text);
        return true;
    }
    if (name == QLatin1String("SheetCast") || name == QLatin1String("SheetCrew")) {
        (name == QLatin1String("SheetCast") ? SheetCast : SheetCrew)->SetDisplayText(text);
        return true;
    }
    // These names stand for strings in shared, not for controls, so they are matched before the
    // search by object name.
    struct Value { const char* name; QString* value; };
    const Value values[] = {
        {"TitlePlaceholder", &shared.TitlePlaceholder},
        {"UntitledName", &shared.UntitledName},
        {"DisplayNameMoveUp", &shared.DisplayNameMoveUp},
        {"DisplayNameMoveDown", &shared.DisplayNameMoveDown},
        {"DisplayNameCrewRoleList", &shared.DisplayNameCrewRoleList},
        {"DisplayNameBothSheets", &shared.DisplayNameBothSheets},
        {"DisplayNameLayoutCombo", &shared.DisplayNameLayoutCombo},
    };
    for (const Value& value : values) {
        if (name == QLatin1String(value.name)) {
            *value.value = text;
            return true;
        }
    }
    if (name.startsWith(QLatin1String("DisplayNameFrame"))) {
        bool ok = false;
        // 16 is the length of "DisplayNameFrame". "DisplayNameFrame10" leaves "10" and fills
        // element 9; a bare "DisplayNameFrame" leaves an empty text, which does not convert, and 0
        // or 11 fall outside the range, so these return false.
        const int number = name.mid(16).toInt(&ok);
        if (!ok || number < 1 || number > 10)
            return false;
        shared.DisplayNameFrame[size_t(number - 1)] = text;
        return true;
    }
    QWidget* control = clientArea_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    // The cast passes a null pointer through as null, so a name that findChild did not find falls
    // past all three tests to the final false. QAbstractButton covers command buttons, arrow
    // buttons and check boxes alike.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
        return true;
    }
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(text);
        return true;
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        return true;
    }
    return false;
}

void Form1::RunCommandButton(QAbstractButton* button)
{
    const auto command = commands_.constFind(button);
    if (command == commands_.cend())
        return;
    // Goes by way of the menu item, so button and menu share one handler. The focus is dealt with
    // afterwards, because the command may have switched the list or the view.
    command->item->click();
    if (!command->focusBack)
        return;
    // Only to what the user can see: keys meant for the editor would otherwise edit the hidden grid.
    if (!text_editor->isHidden())
        text_editor->setFocus(Qt::OtherFocusReason);
    else
        FocusActiveGrid();
}

// Follows ob_cast alone, so any state other than cast counts as crew, whereas FocusActiveGrid
// tests each option by itself and focuses neither grid when both are off.
Grid::GridView& Form1::ActiveListSheet() const { return ob_cast->isChecked() ? *SheetCast : *SheetCrew; }

void Form1::FocusActiveGrid()
{
    // Both tests run after the command, so a command that switched the list sends the focus to the new one.
    if (ob_cast->isChecked())
        SheetCast->setFocus(Qt::OtherFocusReason);
    if (ob_crew->isChecked())
        SheetCrew->setFocus(Qt::OtherFocusReason);
}

// Serves all registered widgets with one function: dropTargets_ and designPressTargets_ say which
// control a widget stands for. Returning true keeps the event from the widget; returning false
// lets it go on.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* dropTarget = dropTargets_.value(watched);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (dropTarget) {
            // Only text and files lead anywhere; anything else is refused while it is dragged.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            const QMimeData* data = drag->mimeData();
            if (data && (data->hasText() || data->hasUrls())) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            // Also returned after a refusal, so the widget's own drag code cannot accept what was
            // just ignored.
            return true;
        }
        break;
    case QEvent::Drop:
        if (dropTarget) {
            auto* drop = static_cast<QDropEvent*>(event);
            // The source is told that nothing was copied or moved.
            drop->setDropAction(Qt::IgnoreAction);
            drop->accept();
            const QMimeData* data = drop->mimeData();
            if (!data)
                return true;
            // Three controls have drop handlers of their own; on the other targets, the window
            // included, the data is imported.
            if (dropTarget == text_editor)
                text_editor_OLEDragDrop(*data);
            else if (dropTarget == ob_cast)
                ob_cast_OLEDragDrop(*data);
            else if (dropTarget == ob_crew)
                ob_crew_OLEDragDrop(*data);
            else
                ImportDroppedData(*data);
            return true;
        }
        break;
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        // Only a press on the background itself; a child that passes a press on is not the background.
        if (watched == clientArea_) {
            // The search finds visible children only, so the area of a hidden control counts as
            // background.
            if (!clientArea_->childAt(press->position().toPoint()))
                Form1_MouseDown(Grid::MouseButtonCode(press->button()), Grid::ShiftState(press->modifiers()),
                                int(press->position().x()), int(press->position().y()));
            return false;
        }
        // In design mode a left press selects the control instead of running it.
        if (QWidget* control = designPressTargets_.value(watched); control && DesignMode
                                                                   && press->button() == Qt::LeftButton) {
            DesignModePress(control);
            // Since the widget never sees the press, a button is not pushed down and emits no
            // clicked, so its command does not run. Other mouse buttons, and left presses outside
            // design mode, pass through.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Called for whichever button is pressed on the background, but only the right one opens the menu.
// The menu is placed at the cursor's screen position, whereas x and y are relative to the client
// area.
void Form1::Form1_MouseDown(int button, int shift, int x, int y)
{
    if (button == Grid::MouseButton::Right)
        Prompts::PopupMenu(*PopupOf(menu_file), QCursor::pos());
}

void Form1::SheetCast_BeforeContextMenu(bool& cancel)
{
    // Tells the grid through the reference to leave out its own menu; the Edit menu takes its
    // place.
    cancel = true;
    Prompts::PopupMenu(*PopupOf(menu_edit), QCursor::pos());
}

void Form1::SheetCrew_BeforeContextMenu(bool& cancel)
{
    cancel = true;
    Prompts::PopupMenu(*PopupOf(menu_edit), QCursor::pos());
}
