#pragma once
// What a GUI test of a window needs around it, in one object made at the test's start:
//   - an empty temporary program folder (ProgramInfo::ProgramFolder), removed afterwards;
//   - an empty temporary settings file (SettingsStore::StorePath);
//   - TwipsPerPixel fixed (15 unless given, as at 96 DPI);
//   - scripted prompts (an unexpected prompt fails the test), an in-memory clipboard, and recording
//     stand-ins for the shell, always-on-top, sent keys and the program's end, so nothing reaches the
//     desktop and closing the main window does not stop the test run;
//   - the command line empty and the user's locale English (United States).
// Everything is put back when it goes.
//
//   TEST(Form1, Something) {
//       TestEnvironment env;
//       env.prompts.answerMessage(Prompts::vbYes);
//       WriteFile(env.programFile("BothSheets.ini"), ...);
//       ...
//   }

#include "common/fake_services.h"
#include "common/recording_lifetime.h"
#include "common/scripted_prompts.h"

#include <QString>
#include <QTemporaryDir>

struct TestEnvironment {
    explicit TestEnvironment(double twipsPerPixel = 15.0);
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    // A path inside the program folder.
    QString programFile(const QString& name) const;

    QTemporaryDir programFolder;
    QTemporaryDir configFolder;
    QString settingsFile;
    ScriptedPrompts prompts;
    MemoryClipboard clipboard;
    RecordingShell shell;
    RecordingWindowOrder windowOrder;
    RecordingKeySender keys;
    RecordingLifetime lifetime;
};
