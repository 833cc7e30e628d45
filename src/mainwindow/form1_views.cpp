// The grid view and the text editor view, and the editor's commands.
#include "mainwindow/form1.h"

#include "languages/language.h"
#include "platform/forms.h"
#include "platform/menu_item.h"
#include "platform/shell.h"
#include "platform/text_editor_box.h"

void Form1::menu_dvdprofiler_Click() { ProfilerMode(); }
void Form1::menu_editor_Click() { EditorMode(); }
void Form1::menu_import2profiler_Click() {}

// The editor commands come later.
void Form1::menu_cut_Click() {}
void Form1::menu_copy_Click() {}
void Form1::menu_paste_Click() { Paste(); }
void Form1::Paste() {}
void Form1::menu_markall_Click() {}
// A second copy of the program with no file and no command-line word; this one goes on as it was.
void Form1::menu_newwindow_Click() { Shell::StartNewInstance({}); }

// Closing runs the ask-to-save check; a cancelled check keeps the window open.
void Form1::menu_exit_Click() { close(); }
