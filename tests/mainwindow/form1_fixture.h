#pragma once
// A real main window for a test: made through the window registry, as the program makes it, in a test
// environment (temporary program folder and settings, scripted prompts), and unloaded afterwards.

#include "common/test_environment.h"
#include "mainwindow/form1.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/program_info.h"
#include "platform/settings_store.h"
#include "platform/window_registry.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

#include <utility>

inline void StoreSetting(const QString& section, const QString& key, const QString& value)
{
    SettingsStore::SaveSetting(ProgramInfo::Title(), section, key, value);
}

inline QString StoredSetting(const QString& section, const QString& key)
{
    return SettingsStore::GetSetting(ProgramInfo::Title(), section, key, QStringLiteral("<none>"));
}

class OpenedForm1 {
public:
    explicit OpenedForm1(const QString& commandLine = QString())
    {
        WindowRegistry& windows = WindowRegistry::Instance();
        windows.setFactory<Form1>([commandLine] { return new Form1(commandLine); });
        form_ = &windows.get<Form1>();
    }
    // The end of a test is no user closing the window: nothing left unsaved is asked about.
    ~OpenedForm1()
    {
        if (Form1* form = WindowRegistry::Instance().ifLoaded<Form1>()) {
            // An abandoned edit still counts as a change, so the flags are cleared after it.
            form->SheetCast->AbandonEdit();
            form->SheetCrew->AbandonEdit();
            form->shared.CastChanged = false;
            form->shared.CrewChanged = false;
        }
        WindowRegistry::Instance().unload<Form1>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    OpenedForm1(const OpenedForm1&) = delete;
    OpenedForm1& operator=(const OpenedForm1&) = delete;

    Form1& operator*() const { return *form_; }
    Form1* operator->() const { return form_; }

private:
    Form1* form_;
};

// Puts a recorder in place of every menu item's handler: what a key, button or pop-up ran, by item name.
class HandlerLog {
public:
    explicit HandlerLog(Form1& form)
    {
        for (QAction* action : form.findChildren<QAction*>()) {
            MenuItem* item = MenuItem::Of(action);
            if (!item || action->objectName().isEmpty())
                continue;
            const QString name = action->objectName();
            item->setHandler([this, name] { ran_ << name; });
        }
    }
    QStringList Take() { return std::exchange(ran_, {}); }

private:
    QStringList ran_;
};
