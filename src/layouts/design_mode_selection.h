#pragma once
// What the layout configurator offers the design mode: a control pressed on the main window becomes the
// configurator's selected control. The configurator registers itself while it is open (Form1::DesignSelection).

#include <QString>

class QWidget;

namespace Layouts {

class DesignModeSelection {
public:
    virtual ~DesignModeSelection() = default;
    // Selects the control whose current caption or display name is the text; the first match in the
    // configurator's order wins, no match leaves the selection as it was.
    virtual void SelectControl(const QString& displayText) = 0;
    // Sets the control list's text to the entry, whose pick fills the configurator's fields from the control.
    virtual void ShowInControlList(const QString& listText) = 0;
    // Unticks the Visibility box, whose own step hides the selected control. Returns that control, or none
    // when the box offers no hiding (no control selected, a grid, a list rebuilt since the pick).
    virtual QWidget* HideSelectedControl() = 0;
};

} // namespace Layouts
