#pragma once
// The XML writer as the main window's commands run it: over the active list, with the window's option
// marks, into the shared XmlBuffer.

class Form1;

namespace ImportExport {

// Runs the writer over the active list; the text is in form.shared.XmlBuffer afterwards. An open cell
// edit is committed first, so the text holds what was typed.
void ExportXml(Form1& form);

// True only while the batch window is open, visible and its voice box is ticked. Never loads the window.
bool BatchVoiceHandling();

} // namespace ImportExport
