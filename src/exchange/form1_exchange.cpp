// The main window's handlers of the cast/crew exchange: clipboard, files, drops, the command line, autosave
// and DVD Profiler.
#include "mainwindow/form1.h"

#include "exchange/export_xml.h"
#include "platform/clipboard.h"

void Form1::menu_export_Click()
{
    ImportExport::ExportXml(*this);
    Clipboard::Clear();
    Clipboard::SetText(shared.XmlBuffer);
}

// The autosave comes later.
void Form1::Timer_autosave_Timer() {}

// The DVD Profiler automation comes later.
void Form1::menu_getdata_Click() {}
void Form1::menu_putdata_Click() {}
