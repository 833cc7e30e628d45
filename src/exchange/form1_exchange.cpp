// The main window's handlers of the cast/crew exchange: clipboard, files, drops, the command line, autosave
// and DVD Profiler.
#include "mainwindow/form1.h"

#include "exchange/export_xml.h"
#include "platform/clipboard.h"

#include <QMimeData>

// Import from the clipboard comes with the XML reader.
void Form1::menu_import_Click() {}

void Form1::menu_export_Click()
{
    ImportExport::ExportXml(*this);
    Clipboard::Clear();
    Clipboard::SetText(shared.XmlBuffer);
}

// Files come with the XML reader and writer.
void Form1::menu_loadxml_Click() {}
void Form1::menu_savexml_Click() {}
void Form1::LoadData() {}
bool Form1::SaveDataFile() { return false; }

// The document opener comes with the XML reader; a command line that is only quotes must open nothing.
void Form1::LoadDataFile(const QString&, bool) {}

// Drops come with the XML reader.
void Form1::ImportDroppedData(const QMimeData&) {}
void Form1::text_editor_OLEDragDrop(const QMimeData&) {}
void Form1::ob_cast_OLEDragDrop(const QMimeData&) {}
void Form1::ob_crew_OLEDragDrop(const QMimeData&) {}

// The autosave comes later.
void Form1::Timer_autosave_Timer() {}

// The DVD Profiler automation comes later.
void Form1::menu_getdata_Click() {}
void Form1::menu_putdata_Click() {}
