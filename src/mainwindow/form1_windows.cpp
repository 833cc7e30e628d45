// The items of the "?" menu and the editor tools that open a window of their own.
#include "mainwindow/form1.h"

#include "mainwindow/frm_about.h"
#include "mainwindow/frm_changenotes.h"
#include "mainwindow/frm_findreplace.h"
#include "mainwindow/frm_help.h"
#include "mainwindow/frm_inputkey.h"
#include "platform/prompts.h"
#include "platform/window_registry.h"

#include <QPointer>

void Form1::menu_about_Click() { WindowRegistry::Instance().show<frmAbout>(); }

void Form1::menu_changenotes_Click() { WindowRegistry::Instance().show<frm_changenotes>(); }

void Form1::menu_help_Click() { WindowRegistry::Instance().show<frm_help>(); }

void Form1::menu_findreplace_Click() { WindowRegistry::Instance().get<frmFindReplace>().FindnReplace(text_editor); }

void Form1::menu_crypt_Click()
{
    WindowRegistry& windows = WindowRegistry::Instance();
    // A fresh window each time, so its Load suspends "Always on top" again.
    windows.unload<frm_inputkey>();
    QPointer<frm_inputkey> key = &windows.get<frm_inputkey>();
    Prompts::RunModal(*key);
    // The dialog may be gone already: a modal run deletes a window that closes itself.
    if (key)
        windows.unload<frm_inputkey>();
}

// Start-up loads the About box, which places itself over the main window, and keeps it hidden.
void Form1::PlaceAboutWindow() { PlaceOverMainWindow(&WindowRegistry::Instance().get<frmAbout>()); }
