#pragma once
// Small helpers that the main window and the other subsystems share.

#include <QString>
#include <QVariant>

class Form1;

namespace functions {

// Booleans are stored as "1" and "0": true gives 1, false gives 0. As a variant, a Boolean or a number equal
// to one of them (True being -1) converts the same way; anything else gives an invalid (empty) value.
int BoolToNumber(bool value);
QVariant BoolToNumber(const QVariant& value);

// DefaultWindowTitle := "Marvane v1.5.5", the program's title and version; the caption is not changed.
void BuildWindowTitle(Form1& form);
// The main window's caption := DefaultWindowTitle.
void ApplyWindowTitle(Form1& form);

// Shows or hides the hidden-feature menu items and sets HiddenFeaturesEnabled. "Layout Configurator" is
// hidden either way; the grid view shows it again while the mode is on.
void ShowHiddenFeatures(Form1& form, bool show);

// The interface language that a Windows language identifier stands for: a German or Dutch primary language,
// Portuguese (Portugal) or Portuguese (Brazil); "English" for every other.
QString LanguageForLangId(int langId);

// The guard before a list is thrown away: for each list asked for whose changed flag is set, asks whether to
// save it, and on Yes saves it through the save dialog. True means go on; false (Cancel, or a save that
// did not happen) means stop.
bool AskSaveChanges(Form1& form, bool checkCast, bool checkCrew);

} // namespace functions
