// The layout configurator's openers on the main window, and what a loaded layout tells an open configurator.
#include "mainwindow/form1.h"

#include "layouts/frm_styleconfigurator.h"
#include "platform/window_registry.h"

void Form1::menu_styleconfigurator_Click() { WindowRegistry::Instance().show<frm_StyleConfigurator>(); }

void Form1::ShowLayoutInConfigurator()
{
    if (frm_StyleConfigurator* configurator = WindowRegistry::Instance().ifLoaded<frm_StyleConfigurator>()) {
        configurator->ShowLayoutFields();
        configurator->FillComboControl();
    }
}

void Form1::RetextShownConfigurator(int language)
{
    frm_StyleConfigurator* configurator = WindowRegistry::Instance().ifLoaded<frm_StyleConfigurator>();
    if (configurator && configurator->isVisible())
        configurator->SetTextsStyleConfigurator(language);
}
