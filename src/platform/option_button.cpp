/*
 * Paints a radio button in two steps: the style draws the indicator without text, then the caption
 * is drawn word-wrapped in the contents area beside it. Clicks count over the control's whole
 * rectangle.
 */
#include "platform/option_button.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {}

void OptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    const QRect textArea = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;

    // The style would draw the caption on one line and its focus frame around that line.
    const bool focused = option.state & QStyle::State_HasFocus;
    // Caption and focus flag were saved above; clearing them here leaves the style only the
    // indicator to draw.
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_RadioButton, option);
    painter.drawItemText(textArea, flags, option.palette, isEnabled(), caption, QPalette::WindowText);

    if (focused && !caption.isEmpty()) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(option);
        // The frame fits the wrapped text, one pixel wider on each side, and is cut to the control
        // so it cannot be drawn outside.
        frame.rect = fontMetrics().boundingRect(textArea, flags, caption).adjusted(-1, 0, 1, 0) & rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }
