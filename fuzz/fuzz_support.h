#pragma once
// What every fuzz target shares: a Qt application object, answers for the message boxes, and a stop that
// libFuzzer records as a crash with the input that caused it.

#include "platform/grid_model.h"
#include "platform/prompts.h"
#include "sheets/reference_tables.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

inline void InitQt(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    QCoreApplication::setApplicationName(QStringLiteral("Marvane"));
}

// The crew-role table, filled once.
inline Grid::GridModel& CrewRoles()
{
    static Grid::GridModel* table = [] {
        auto* t = new Grid::GridModel;
        Sheets::FillSheetCrewRoles(*t);
        return t;
    }();
    return *table;
}

[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void Check(bool condition, const char* what)
{
    if (!condition)
        Fail(what);
}

// Answers each message box with OK or Cancel as set; any other prompt is a fault, as the readers ask
// nothing else.
class Answers final : public Prompts::Backend {
public:
    Answers() { Prompts::setBackend(this); }
    ~Answers() override { Prompts::setBackend(nullptr); }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    bool ok = true;
    int messages = 0;

    int messageBox(const QString&, int, const QString&) override
    {
        ++messages;
        return ok ? Prompts::vbOK : Prompts::vbCancel;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { Fail("input box"); }
    std::optional<Prompts::FileDialogResult> openFile(const Prompts::FileDialogRequest&) override { Fail("open dialog"); }
    std::optional<Prompts::FileDialogResult> saveFile(const Prompts::FileDialogRequest&) override { Fail("save dialog"); }
    QAction* popupMenu(QMenu&, const QPoint&) override { Fail("pop-up menu"); }
    int runModal(QDialog&) override { Fail("modal window"); }
};

} // namespace Fuzz
