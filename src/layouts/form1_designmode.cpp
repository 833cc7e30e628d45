// The design mode of the main window: a left press on a layout control selects it in the layout
// configurator and drags it; the size handles around it size it; Delete hides it.
#include "mainwindow/form1.h"

#include "layouts/crect.h"
#include "layouts/design_mode.h"
#include "layouts/design_mode_selection.h"
#include "layouts/drag_band.h"
#include "platform/grid_keys.h"
#include "platform/grid_view.h"
#include "platform/numbers.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include <memory>

namespace {

// A control of the main window as the drag rectangle reaches it: twips as the truth, pixels through its
// container, the window's client area.
class WidgetRectControl final : public Layouts::CRectControl {
public:
    explicit WidgetRectControl(QWidget* control) : control_(control) {}

    QWidget* Widget() const { return control_; }

    double Left() const override { return control_ ? Twips::Left(control_) : 0; }
    double Top() const override { return control_ ? Twips::Top(control_) : 0; }
    double Width() const override { return control_ ? Twips::Width(control_) : 0; }
    double Height() const override { return control_ ? Twips::Height(control_) : 0; }
    void Move(int left, int top, int width, int height) override
    {
        if (control_)
            Twips::Move(control_, left, top, width, height);
    }
    double TwipsPerPixelX() const override { return Twips::TwipsPerPixelX(control_); }
    double TwipsPerPixelY() const override { return Twips::TwipsPerPixelY(control_); }
    QPoint ClientToScreen(QPoint client) const override
    {
        const QWidget* container = Container();
        return container ? container->mapToGlobal(client) : client;
    }
    QPoint ScreenToClient(QPoint screen) const override
    {
        const QWidget* container = Container();
        return container ? container->mapFromGlobal(screen) : screen;
    }

private:
    const QWidget* Container() const { return control_ ? control_->parentWidget() : nullptr; }

    QPointer<QWidget> control_;
};

Qt::CursorShape CursorOfPointer(int pointer)
{
    switch (pointer) {
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
    }
}

bool IsMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove
        || type == QEvent::MouseButtonRelease;
}

} // namespace

namespace Layouts {

// The window side of the drag: the band, the pointer grab, the handles' widgets, and the events that reach
// them. While design mode is on it watches the application's events, for the pointer's place at every press
// and for the handles' presses, and while a drag runs it takes every mouse event the grab brings the window.
class DesignModeDriver final : public QObject, public DragSurface {
public:
    explicit DesignModeDriver(Form1& form) : QObject(&form), form_(form), band_(new DragBand(&form)), drag_(*this) {}
    ~DesignModeDriver() override
    {
        // A band of its own on the screen has no parent to take it.
        if (band_ && !band_->parent())
            delete band_;
    }

    DesignDrag& Drag() { return drag_; }

    void Listen(bool on)
    {
        if (on == listening_)
            return;
        listening_ = on;
        if (on)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

    // Where the pointer is, from the last mouse event: on Wayland the screen position of the pointer is not
    // told, but events give it in the same coordinates as the window's own mapping.
    QPoint CursorPos() const { return pointerKnown_ ? pointer_ : QCursor::pos(); }

    QRect OuterRect() const override { return form_.frameGeometry(); }
    void ShowBand(const QRect& band) override { band_->ShowAt(band); }
    void HideBand() override { band_->hide(); }
    void CaptureMouse(bool capture) override
    {
        if (capture == captured_)
            return;
        captured_ = capture;
        if (capture) {
            // A handle drag begun with another button goes on without any button held.
            trackedBefore_ = form_.hasMouseTracking();
            form_.setMouseTracking(true);
            form_.grabMouse();
        } else {
            form_.releaseMouse();
            form_.setMouseTracking(trackedBefore_);
        }
    }
    QSize HandleSizeTwips() const override
    {
        const QWidget* handle = form_.picHandle[0];
        return QSize(Twips::Width(handle), Twips::Height(handle));
    }
    void PlaceHandle(int index, QPointF twips) override
    {
        QWidget* handle = form_.picHandle[size_t(index)];
        if (!handle)
            return;
        handle->move(Numbers::RoundHalfEven(twips.x() / Twips::TwipsPerPixelX(handle)),
                     Numbers::RoundHalfEven(twips.y() / Twips::TwipsPerPixelY(handle)));
    }
    void ShowHandles(bool show) override
    {
        for (QWidget* handle : form_.picHandle) {
            if (!handle)
                continue;
            handle->setVisible(show);
            // Above controls that a layout brought forward since.
            if (show)
                handle->raise();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        const QEvent::Type type = event->type();
        if (IsMouseEvent(type))
            return MouseEvent(watched, static_cast<QMouseEvent*>(event));
        if (type == QEvent::ContextMenu)
            return drag_.DragState != DragIdle;
        if (type == QEvent::KeyPress)
            return KeyPress(watched, static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    bool MouseEvent(QObject* watched, QMouseEvent* mouse)
    {
        pointer_ = mouse->globalPosition().toPoint();
        pointerKnown_ = true;
        const QEvent::Type type = mouse->type();
        const int shift = Grid::ShiftState(mouse->modifiers());
        const QPoint at = mouse->position().toPoint();
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (drag_.DragState == DragIdle) {
            const int handle = HandleIndex(watched);
            if (handle < 0 || !press)
                return false;
            form_.picHandle_MouseDown(handle, Grid::MouseButtonCode(mouse->button()), shift, at.x(), at.y());
            return true;
        }
        // The grab brings the window every mouse event; where it cannot (a window system that refuses grabs),
        // the drag takes them from whichever control they reach. None reaches a control until the drag ends.
        if (press)
            return true;
        if (type == QEvent::MouseMove)
            form_.Form1_MouseMove(ButtonsCode(mouse->buttons()), shift, at.x(), at.y());
        else
            form_.Form1_MouseUp(Grid::MouseButtonCode(mouse->button()), shift, at.x(), at.y());
        return true;
    }

    bool KeyPress(QObject* watched, QKeyEvent* key)
    {
        // Only the window's own client area: Delete in a grid cell or a text box is theirs.
        QWidget* focus = QApplication::focusWidget();
        if (watched != focus || (focus != form_.ClientArea() && focus != &form_))
            return false;
        const int code = Grid::KeyCodeOf(*key);
        if (code != Grid::Key::Delete && !(code == Grid::Key::Escape && drag_.DragState != DragIdle))
            return false;
        form_.Form1_KeyDown(code, Grid::ShiftStateOf(*key));
        return true;
    }

    int HandleIndex(const QObject* watched) const
    {
        for (int i = 0; i < SizeHandleCount; ++i)
            if (form_.picHandle[size_t(i)] && form_.picHandle[size_t(i)] == watched)
                return i;
        return -1;
    }

    static int ButtonsCode(Qt::MouseButtons buttons)
    {
        int code = 0;
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (buttons & button)
                code |= Grid::MouseButtonCode(button);
        return code;
    }

    Form1& form_;
    QPointer<DragBand> band_;
    DesignDrag drag_;
    bool listening_ = false;
    bool captured_ = false;
    bool trackedBefore_ = false;
    bool pointerKnown_ = false;
    QPoint pointer_;
};

} // namespace Layouts

Layouts::DesignModeDriver& Form1::DesignDriver()
{
    if (!designMode_)
        designMode_ = new Layouts::DesignModeDriver(*this);
    return *designMode_;
}

const Layouts::DesignDrag& Form1::Drag() { return DesignDriver().Drag(); }

QWidget* Form1::DragControl() const
{
    if (!designMode_ || !designMode_->Drag().DragControl)
        return nullptr;
    // The drag holds only controls that StartMoveDrag gave it.
    return static_cast<const WidgetRectControl&>(*designMode_->Drag().DragControl).Widget();
}

void Form1::SetDesignMode(bool state)
{
    DesignMode = state;
    DesignDriver().Listen(state);
    if (state) {
        activateWindow();
        clientArea_->setFocus(Qt::OtherFocusReason);
    } else {
        ClearDragSelection();
    }
}

void Form1::CreateSizeHandles()
{
    const QLabel* first = qobject_cast<QLabel*>(picHandle[0]);
    for (int i = 0; i < Layouts::SizeHandleCount; ++i) {
        if (i > 0 && !picHandle[size_t(i)]) {
            auto* handle = new QLabel(clientArea_);
            handle->setObjectName(first->objectName());
            handle->setProperty("Index", i);
            handle->setFrameShape(first->frameShape());
            handle->setAutoFillBackground(true);
            handle->setBackgroundRole(first->backgroundRole());
            handle->hide();
            picHandle[size_t(i)] = handle;
        }
        QWidget* handle = picHandle[size_t(i)];
        Twips::Move(handle, Twips::Left(handle), Twips::Top(handle),
                    Numbers::RoundHalfEven(Layouts::SizeHandlePixels * Twips::TwipsPerPixelX(handle)),
                    Numbers::RoundHalfEven(Layouts::SizeHandlePixels * Twips::TwipsPerPixelY(handle)));
        handle->raise();
        handle->setCursor(CursorOfPointer(Layouts::HandlePointer(i)));
    }
    DesignDriver().Drag().DragControl.reset();
}

QString Form1::DesignSelectText(QWidget* control) const
{
    if (control == cb_moveup)
        return shared.DisplayNameMoveUp;
    if (control == cb_movedown)
        return shared.DisplayNameMoveDown;
    if (control == list_crewroles)
        return shared.DisplayNameCrewRoleList;
    if (const auto* grid = qobject_cast<const Grid::GridView*>(control))
        return grid->DisplayText();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return QString();
}

QString Form1::DesignListText(QWidget* control) const
{
    const std::array<QGroupBox*, 10> frames = Frames();
    for (size_t i = 0; i < frames.size(); ++i)
        if (control == frames[i])
            return shared.DisplayNameFrame[i];
    return DesignSelectText(control);
}

void Form1::DesignModePress(QWidget* control)
{
    // A disabled control cannot be pressed, in design mode as ever.
    if (!DesignMode || !control || !control->isEnabled())
        return;
    if (DesignSelection) {
        DesignSelection->SelectControl(DesignSelectText(control));
        DesignSelection->ShowInControlList(DesignListText(control));
    }
    StartMoveDrag(control);
}

void Form1::StartMoveDrag(QWidget* control)
{
    // The press is the window's, not the control's: Delete afterwards reaches the window.
    clientArea_->setFocus(Qt::MouseFocusReason);
    Layouts::DesignModeDriver& driver = DesignDriver();
    driver.Drag().StartMoveDrag(std::make_unique<WidgetRectControl>(control), driver.CursorPos());
}

void Form1::ClearDragSelection() { DesignDriver().Drag().ClearDragSelection(); }

void Form1::ShowSizeHandles(bool show) { DesignDriver().Drag().ShowSizeHandles(show); }

void Form1::DrawDragRect() { DesignDriver().Drag().DrawDragRect(); }

void Form1::picHandle_MouseDown(int index, int, int, int, int)
{
    clientArea_->setFocus(Qt::MouseFocusReason);
    DesignDriver().Drag().HandleMouseDown(index);
}

void Form1::Form1_MouseMove(int, int, int, int)
{
    Layouts::DesignModeDriver& driver = DesignDriver();
    driver.Drag().MouseMove(driver.CursorPos());
}

void Form1::Form1_MouseUp(int button, int, int, int)
{
    if (!DesignDriver().Drag().MouseUp(button))
        return;
    // The configurator's fields show the control as the drag left it.
    if (DesignSelection && DragControl())
        DesignSelection->ShowInControlList(DesignListText(DragControl()));
}

void Form1::Form1_KeyDown(int keyCode, int)
{
    if (!DesignMode)
        return;
    Layouts::DesignDrag& drag = DesignDriver().Drag();
    if (keyCode == Grid::Key::Escape) {
        drag.CancelDrag();
        return;
    }
    // Not in the middle of a drag. The configurator's selection, which a pick in its list may have moved
    // away from the control pressed last, is what goes.
    if (keyCode != Grid::Key::Delete || drag.DragState != Layouts::DragIdle || !DesignSelection)
        return;
    QWidget* hidden = DesignSelection->HideSelectedControl();
    if (hidden && hidden == DragControl())
        ShowSizeHandles(false);
}
