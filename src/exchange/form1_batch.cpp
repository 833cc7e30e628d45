// The main window's opener of the batch merge window.
#include "mainwindow/form1.h"

#include "exchange/frm_batchappend.h"
#include "platform/window_registry.h"

void Form1::menu_batchappend_Click()
{
    // An open window comes to the front; there is never a second one.
    WindowRegistry::Instance().show<frm_batchappend>();
}
