// Every caption the built-in layouts show, in every language, has room in its control: measured with the
// control's own font against the room its style gives the text, on a real main window.
#include "mainwindow/form1_fixture.h"

#include "platform/command_button.h"
#include "platform/forms.h"
#include "platform/menu_item.h"
#include "platform/option_button.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

#include <set>

namespace {

// Describes the button to the style much as its own painting would. The contents rectangle can
// depend on these values, so a missing one could give a room that differs from the one on screen.
QStyleOptionButton ButtonOption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // Radio buttons and check boxes come through here too; they have no such features and keep the
    // defaults. For a push button the style may reserve a margin for the default mark, which
    // narrows the room.
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    return option;
}

// The room a control gives its caption and the rectangle the caption takes when laid out in that room.
struct CaptionRoom {
    QRect room;
    QRect taken;
};

// Returns nothing for a control without a caption to measure: a type not handled below, such as a
// list or a grid, or a frame or label whose text is empty. The caller skips those.
std::optional<CaptionRoom> RoomOf(const QWidget* control)
{
    const QFontMetrics metrics(control->font());
    QStyle* style = control->style();
    if (const auto* button = qobject_cast<const CommandButton*>(control)) {
        const QStyleOptionButton option = ButtonOption(button);
        // The button keeps a pixel free each side and wraps at blanks.
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).adjusted(1, 0, -1, 0);
        // The result may be larger than the room passed in, and the test relies on that. Wrapped
        // text grows downwards: in a room 20 high, two lines of 14 take 28 and stick out.
        // TextShowMnemonic keeps the & of a shortcut from being measured as a letter.
        return CaptionRoom{room, metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                                      button->text())};
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
        const QStyleOptionButton styleOption = ButtonOption(option);
        const QRect room = style->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
        // A plain QRadioButton draws its text on one line, so wrapping is allowed for OptionButton
        // alone. Otherwise a caption that is too wide would be measured as fitting on two lines.
        const int wrap = dynamic_cast<const OptionButton*>(option) ? int(Qt::TextWordWrap) : 0;
        return CaptionRoom{room, metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | wrap,
                                                      option->text())};
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
        const QStyleOptionButton option = ButtonOption(box);
        const QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return CaptionRoom{room, metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                                      box->text())};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        // Layout 1 empties the caption of Frame1, so that frame is skipped here and is missing
        // from the names checked at the end.
        if (frame->title().isEmpty())
            return std::nullopt;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // The label's own rectangle must hold the title, and the frame the label.
        const QRect title = metrics.boundingRect(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                                 frame->title());
        // The intersection cuts off any part of the label that lies outside the frame, so a title
        // reaching past the frame's edge fails even if its label is wide enough.
        return CaptionRoom{label & frame->rect(), title};
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return std::nullopt;
        const QRect room = label->contentsRect();
        // The label's own alignment and wrapping are used, since both decide where the text lands
        // and whether it grows in width or in height.
        const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
        return CaptionRoom{room, metrics.boundingRect(room, int(label->alignment()) | wrap, label->text())};
    }
    return std::nullopt;
}

// A layout or a language, chosen by its menu item.
struct MenuChoice {
    const char* name;
    // A pointer to a member lets the tables name the menu items without a form; the loops apply it
    // to the opened one.
    MenuItem* Form1::*item;
};

} // namespace

TEST(CaptionFit, EveryShownCaptionOfEveryBuiltInLayoutHasRoomInEveryLanguage)
{
    TestEnvironment env;
    OpenedForm1 form;
    const MenuChoice layouts[] = {{"Standard", &Form1::menu_layoutstandard},
                                  {"Layout 1", &Form1::menu_layout1},
                                  {"List only", &Form1::menu_layoutlistonly}};
    const MenuChoice languages[] = {{"English", &Form1::menu_english},
                                      {"German", &Form1::menu_german},
                                      {"Dutch", &Form1::menu_dutch},
                                      {"Portuguese", &Form1::menu_portuguese},
                                      {"BrazilPortuguese", &Form1::menu_brazilPortuguese}};
    std::set<QString> measured;
    // Five languages, three layouts and two views make 30 rounds on the same window, so each
    // layout is also reached from another one, as in real use.
    for (const MenuChoice& language : languages) {
        (*form.*language.item)->click();
        for (const MenuChoice& layout : layouts) {
            (*form.*layout.item)->click();
            // Both views are needed because some controls show in one of them: cb_roleswitch, for
            // example, appears in the cast view.
            for (QRadioButton* view : {form->ob_cast, form->ob_crew}) {
                Forms::SelectOption(view);
                for (QWidget* control : form->ClientArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                    // isHidden looks at the control's own state, whether or not the window is on
                    // screen, so it follows what the layout set.
                    if (control->isHidden())
                        continue;
                    const std::optional<CaptionRoom> caption = RoomOf(control);
                    if (!caption)
                        continue;
                    SCOPED_TRACE(testing::Message() << language.name << ", " << layout.name << ", "
                                                    << view->objectName().toStdString() << ": "
                                                    << control->objectName().toStdString());
                    // QFontInfo tells which font is really used, not which was asked for. With a
                    // substitute font the widths would differ and the room check would say nothing
                    // about the intended one.
                    EXPECT_EQ(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
                    // The whole rectangle must lie inside: a left-aligned caption 110 wide in a
                    // room 100 wide covers x 0 to 109, while the room ends at 99.
                    EXPECT_TRUE(caption->room.contains(caption->taken))
                        << "room " << caption->room.width() << "x" << caption->room.height() << " at "
                        << caption->room.x() << "," << caption->room.y() << ", caption takes "
                        << caption->taken.width() << "x" << caption->taken.height() << " at "
                        << caption->taken.x() << "," << caption->taken.y();
                    // Names from all rounds gather in one set, so the final check shows that the
                    // loops did measure the band and did not pass by skipping it.
                    measured.insert(control->objectName());
                }
            }
        }
    }
    // The band's captions were all looked at, the frames of "Layout 1" among them.
    for (const char* name : {"cb_import", "cb_export", "check_append", "ob_cast", "ob_crew", "cb_roleswitch",
                             "cb_insertline", "cb_deleteline", "Frame2"})
        EXPECT_TRUE(measured.count(QString::fromLatin1(name))) << name;
}
