#pragma once
// Control events as the program expects them: a window connects each handler once, here, and it then
// runs exactly once for each change, whether the user made it or code did, at once and in place.
//
// Check boxes, option buttons and text boxes run on every change of their value, by whichever hand;
// Qt's value signals (toggled, textChanged) match that, so plain Qt setters run the handler too and the
// setters below are only there to name the intent. A pick-only list has no Qt signal for "the current
// entry picked again", so its handler runs on the user's pick (activated) and from SetListText.

#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;
class TextEditorBox;

namespace Forms {

using Handler = std::function<void()>;

// Click of a check box: each change of its value.
void OnClick(QCheckBox* box, Handler handler);
// Click of an option button: each time it is switched on (not when it goes off, nor when clicked while on).
void OnClick(QRadioButton* option, Handler handler);
// Click of a list: each pick by the user, the current entry included, and each SetListText that matches.
void OnClick(QComboBox* list, Handler handler);
// Change of a text box or of an editable list's text: each change of the text.
void OnChange(QLineEdit* box, Handler handler);
void OnChange(TextEditorBox* box, Handler handler);
void OnChange(QComboBox* editableList, Handler handler);

void SetCheck(QCheckBox* box, bool checked);
void SelectOption(QRadioButton* option);
// A pick-only list: selects the entry of that text (the exact spelling first, else any letter case) and
// runs the list's Click, also when that entry is already the current one; a text that matches no entry
// changes nothing. An editable list takes the text as its own (its Change runs, no Click). Returns
// whether an entry matched.
bool SetListText(QComboBox* list, const QString& text);
void SetText(QLineEdit* box, const QString& text);
void SetText(TextEditorBox* box, const QString& text);

// True while the keyboard focus is on the control or on one of its children (a grid's cell editor).
bool HasFocusWithin(const QWidget* control);

} // namespace Forms
