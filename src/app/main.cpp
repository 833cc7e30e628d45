/*
 * Starts the Qt application, gives it its name, version and arguments, then tells the window
 * registry how to build Form1, shows it and stays in the event loop until the program ends.
 */
#include "mainwindow/form1.h"
#include "platform/program_info.h"
#include "platform/window_registry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgramInfo::Title());
    QApplication::setApplicationVersion(ProgramInfo::Version());
    // After QApplication has taken its own options out of argv.
    ProgramInfo::SetArguments(argc, argv);
    const QString commandLine = ProgramInfo::CommandLine();
    WindowRegistry& windows = WindowRegistry::Instance();
    windows.setFactory<Form1>([commandLine] { return new Form1(commandLine); });
    windows.show<Form1>();
    return app.exec();
}
