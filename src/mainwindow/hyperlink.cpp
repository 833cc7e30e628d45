/*
 * Qt mouse events become the Click and MouseMove signals, which the constructor connects back to
 * the functions in basHyperlink. Those restyle the box through its palette and font and hand its
 * Tag to the shell service. No hover flag is kept: the look is worked out afresh from each
 * reported point. Tag is read at the moment of the click, so a changed target counts from then on.
 */
#include "mainwindow/hyperlink.h"

#include "platform/grid_palette.h"
#include "platform/shell.h"
#include "platform/twips.h"

#include <QMouseEvent>
#include <QPalette>

LinkBox::LinkBox(QWidget* parent) : QLineEdit(parent)
{
    // With tracking on, moves arrive with no button held, which the hover look depends on.
    setMouseTracking(true);
    connect(this, &LinkBox::Click, this, [this] { basHyperlink::HyperlinkClick(*this); });
    connect(this, &LinkBox::MouseMove, this, [this](double x, double y) { basHyperlink::HyperlinkMouseMove(*this, x, y); });
}

void LinkBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // The hit test measures the box in twips, so the pixel position is converted first: at 15
    // twips a pixel, x = 10 is sent as 150.
    Q_EMIT MouseMove(at.x() * Twips::TwipsPerPixelX(this), at.y() * Twips::TwipsPerPixelY(this));
    QLineEdit::mouseMoveEvent(event);
}

void LinkBox::mousePressEvent(QMouseEvent* event)
{
    // A read-only box would start a text selection; a link only waits for the release.
    event->accept();
}

void LinkBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // dragging off before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

void LinkBox::leaveEvent(QEvent* event)
{
    // A negative point fails IsInside whatever the size of the box, which brings the normal look
    // back.
    Q_EMIT MouseMove(-1, -1);
    QLineEdit::leaveEvent(event);
}

namespace basHyperlink {

namespace {

void SetLook(LinkBox& box, int color, bool underline)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Text, Grid::ColorFromBgr(color));
    box.setPalette(palette);
    QFont font = box.font();
    font.setUnderline(underline);
    box.setFont(font);
}

} // namespace

void MakeHyperlink(LinkBox& box, const QString& text, const QString& target, const QWidget* owner)
{
    box.setText(text);
    box.setCursorPosition(0);
    box.setReadOnly(true);
    box.Tag = target;
    box.setFocusPolicy(Qt::NoFocus);
    box.setFrame(false);
    if (owner) {
        QPalette palette = box.palette();
        palette.setColor(QPalette::Base, owner->palette().color(owner->backgroundRole()));
        box.setPalette(palette);
    }
}

void StyleHyperlink(LinkBox& box, int normalColor)
{
    SetLook(box, normalColor, false);
    box.setCursor(Qt::PointingHandCursor);
}

bool IsInside(double x, double y, double width, double height)
{
    return x >= 0 && x <= width && y >= 0 && y <= height;
}

void HyperlinkMouseMove(LinkBox& box, double x, double y, int normalColor, int hoverColor)
{
    if (IsInside(x, y, Twips::Width(&box), Twips::Height(&box)))
        SetLook(box, hoverColor, true);
    else
        SetLook(box, normalColor, false);
}

void HyperlinkClick(LinkBox& box, int normalColor)
{
    // Drops whatever state a press left, as disabling the box did.
    box.setEnabled(false);
    box.setEnabled(true);
    // The pointer is usually still over the box here; its next move brings the hover look back.
    HyperlinkMouseMove(box, -1, -1, normalColor);
    const QString& tag = box.Tag;
    if (tag.startsWith(QLatin1String("www.")) || tag.startsWith(QLatin1String("http://"))) {
        const QString url = tag.startsWith(QLatin1String("http://")) ? tag : QStringLiteral("http://") + tag;
        Shell::OpenUrl(url, true);
    } else if (tag.startsWith(QLatin1String("mailto:"))) {
        Shell::OpenUrl(tag, false);
    } else if (tag.startsWith(QLatin1String("App:"))) {
        OpenDocument(tag.mid(4));
    }
}

void OpenDocument(const QString& path)
{
    if (Shell::OpenDocument(path) == Shell::OpenResult::noAssociation)
        Shell::ShowOpenWith(path);
}

QColor ForeColor(const LinkBox& box) { return box.palette().color(QPalette::Text); }
bool IsUnderlined(const LinkBox& box) { return box.font().underline(); }

} // namespace basHyperlink
