// Option marks, "Always on top", and the menu items that open the program's other windows.
#include "mainwindow/form1.h"

// The option marks come later.
void Form1::menu_appendcast_Click() {}
void Form1::check_append_Click() {}
void Form1::menu_twopaths_Click() {}
void Form1::menu_twosavepaths_Click() {}
void Form1::menu_alwaysontop_Click() {}
void Form1::menu_exportresetsflag_Click() {}
void Form1::menu_autosave_Click() {}
void Form1::menu_skipmiddlename_Click() {}
void Form1::menu_removespaces_Click() {}
void Form1::menu_saveboth_Click() {}
void Form1::m_AppendtoFilename_Click() {}

// The other windows come later.
void Form1::menu_about_Click() {}
void Form1::menu_changenotes_Click() {}
void Form1::menu_help_Click() {}
void Form1::menu_batchappend_Click() {}
void Form1::menu_charset_Click() {}
void Form1::menu_find_Click() {}
void Form1::menu_findNext_Click() {}
void Form1::menu_findreplace_Click() {}
void Form1::menu_crypt_Click() {}
void Form1::menu_setprofilerversion_Click() {}

// The About window comes later; start-up places it over the main window, loaded and not shown.
void Form1::PlaceAboutWindow() {}
