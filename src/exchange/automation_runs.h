#pragma once
// Import from and Export to DVD Profiler: runs that drive DVD Profiler's main window and its cast and crew
// editors through the window automation and carry the cast/crew XML on the clipboard. Their steps, time-outs
// and step codes are fixed; how DVD Profiler reacts to them cannot be checked on this system, only that
// exactly these steps are sent and their results acted on.

#include <QString>

namespace AutoItControl {

// What a run reads of the main window and asks of it.
class RunHost {
public:
    virtual ~RunHost() = default;
    virtual bool CastSelected() const = 0;  // ob_cast
    virtual bool CrewSelected() const = 0;  // ob_crew
    virtual bool BothSheets() const = 0;    // DisplayBothSheets: both lists in one run
    virtual QString& XmlBuffer() = 0;
    virtual void ImportXml() = 0;
    // Writes the active list into XmlBuffer.
    virtual void ExportXml() = 0;
    virtual void Change2Cast() = 0;
    virtual void Change2Crew() = 0;
    virtual void ActivateOwnWindow() = 0;
    virtual void StopAutosaveTimer() = 0;
    // Sets the timer as the window's rule says now: menu_autosave's mark, the batch window.
    virtual void UpdateAutosaveTimer() = 0;
};

// Each runs to its end or to its first failing step, which it reports by its step code. A failure of the
// automation itself ends the run and offers the control's registration. The autosave timer is off for the
// whole run and set back as its rule says on every way out.
void GetData(RunHost& host);
void PutData(RunHost& host);

// Asks whether to register the automation control and, on Yes, starts its registration.
void RegisterAutoItX3();

} // namespace AutoItControl
