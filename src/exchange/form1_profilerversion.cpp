// The DVD Profiler version: the start-up's read of it and the opener of the dialog that sets it.
#include "mainwindow/form1.h"

#include "exchange/frm_setprofilerversion.h"
#include "mainwindow/stored_settings.h"
#include "platform/prompts.h"
#include "platform/window_registry.h"

#include <QPointer>

void Form1::ReadProfilerVersion()
{
    using StoredSettings::Item;
    shared.ProfilerVersion = StoredSettings::ReadText(Item::ProfilerVersion);
    if (shared.ProfilerVersion != QLatin1String("2.4") && shared.ProfilerVersion != QLatin1String("2.5"))
        shared.ProfilerVersion = StoredSettings::DefaultOf(Item::ProfilerVersion);
}

void Form1::menu_setprofilerversion_Click()
{
    WindowRegistry& windows = WindowRegistry::Instance();
    // A fresh dialog each time, so that it shows what is stored now.
    windows.unload<frmSetProfilerVersion>();
    QPointer<frmSetProfilerVersion> dialog = &windows.get<frmSetProfilerVersion>();
    Prompts::RunModal(*dialog);
    // A dialog that ended itself is deleted only at the event loop's next turn, and until then the
    // registry would hand it out again, stale texts and all.
    if (dialog)
        windows.unload<frmSetProfilerVersion>();
    delete dialog.data();
}
