/*
 * Ties plain handlers to Qt's change signals and wraps the setters that set them off. For most
 * controls the signal alone carries a change to the handler. A list's click handler instead lives
 * in a named child object of the list, where both the signal and SetListText can reach it.
 */
#include "platform/forms.h"

#include "platform/text_editor_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace Forms {

namespace {

// The Click handler of a list, kept with the list so that SetListText can run it.
class ListClick final : public QObject {
public:
    ListClick(QComboBox* list, Handler handler) : QObject(list), handler_(std::move(handler))
    {
        // ClickOf searches by this same string, so the two must stay equal. The class declares no
        // Q_OBJECT, so its type alone would not tell it from the list's other children.
        setObjectName(QStringLiteral("_marvane_list_click"));
    }
    void Run() const
    {
        if (handler_)
            handler_();
    }

private:
    Handler handler_;
};

ListClick* ClickOf(const QComboBox* list)
{
    return list->findChild<ListClick*>(QStringLiteral("_marvane_list_click"), Qt::FindDirectChildrenOnly);
}

// The exact pass comes first so that entries differing only in case stay apart: with "abc" and
// "ABC" in the list, "ABC" finds index 1, where the second, case-blind pass alone would stop at 0.
int FindEntry(const QComboBox* list, const QString& text)
{
    const int exact = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return exact >= 0 ? exact : list->findText(text, Qt::MatchFixedString);
}

} // namespace

void OnClick(QCheckBox* box, Handler handler)
{
    // The box is also the context object, so the connection ends with it. A second OnClick adds a
    // handler and does not replace the first.
    QObject::connect(box, &QCheckBox::toggled, box, [h = std::move(handler)](bool) {
        if (h)
            h();
    });
}

void OnClick(QRadioButton* option, Handler handler)
{
    QObject::connect(option, &QRadioButton::toggled, option, [h = std::move(handler)](bool on) {
        if (on && h)
            h();
    });
}

void OnClick(QComboBox* list, Handler handler)
{
    // The old object is the context of its connection, so deleting it also disconnects it and the
    // list keeps one click handler at a time. Deleting null, on the first call, does nothing.
    delete ClickOf(list);
    auto* click = new ListClick(list, std::move(handler));
    QObject::connect(list, &QComboBox::activated, click, [click](int) { click->Run(); });
}

void OnChange(QLineEdit* box, Handler handler)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [h = std::move(handler)](const QString&) {
        if (h)
            h();
    });
}

void OnChange(TextEditorBox* box, Handler handler)
{
    QObject::connect(box, &TextEditorBox::changed, box, [h = std::move(handler)] {
        if (h)
            h();
    });
}

void OnChange(QComboBox* editableList, Handler handler)
{
    QObject::connect(editableList, &QComboBox::editTextChanged, editableList, [h = std::move(handler)](const QString&) {
        if (h)
            h();
    });
}

void SetCheck(QCheckBox* box, bool checked) { box->setChecked(checked); }

void SelectOption(QRadioButton* option) { option->setChecked(true); }

bool SetListText(QComboBox* list, const QString& text)
{
    const int index = FindEntry(list, text);
    if (list->isEditable()) {
        list->setEditText(text);
        return index >= 0;
    }
    if (index < 0)
        return false;
    // Selecting from code does not emit activated, so the handler is run by hand, after the index
    // is set so that it sees the new entry.
    list->setCurrentIndex(index);
    if (ListClick* click = ClickOf(list))
        click->Run();
    return true;
}

void SetText(QLineEdit* box, const QString& text) { box->setText(text); }

void SetText(TextEditorBox* box, const QString& text) { box->setText(text); }

bool HasFocusWithin(const QWidget* control)
{
    const QWidget* focus = QApplication::focusWidget();
    return control && focus && (focus == control || control->isAncestorOf(focus));
}

} // namespace Forms
