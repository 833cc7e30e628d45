#pragma once
// The custom layout file `<name>.ini` of the program folder: which controls a layout places, the keys and
// their order as Save writes them, and what a file gives the loader key by key with its defaults.
//
// Free of the main window: saving takes a snapshot of it (LayoutFileContent) and loading returns what
// to set (LayoutFileSettings), so both can be checked against a text alone.

#include "layouts/inifile.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Layouts {

// One control of `LayoutControls`: its name (the object name and the file's section) and whether the file
// holds its caption.
struct LayoutControlEntry {
    QStringView Name;
    bool HasCaption;
};

// The 44 controls of a layout in the file's order; the frames follow as far as FrameCount reaches.
std::span<const LayoutControlEntry> LayoutControls();
// "Frame1" .. "Frame10".
QString FrameName(int number);
// The number of "Frame1" .. "Frame10"; none for any other name.
std::optional<int> FrameNumber(QStringView name);
// The frames in use for a FrameCount: none below 1, all ten from 10 on.
int FramesInUse(int frameCount);
// Whether the control takes the "Caption" key: a captioned control of the list or a frame.
bool HasCaptionKey(QStringView control);

// The characters the configurator's name box refuses when typed.
bool IsRefusedNameCharacter(QChar c);
// A name Save may write: not empty, none of the refused characters, no control character, not "." or "..";
// so a pasted name never reaches outside the program folder.
bool IsSavableLayoutName(const QString& name);
// program folder + "/" + name + ".ini".
QString LayoutFilePath(const QString& name);
// The custom layouts both layout lists offer: the program folder's files whose name ends in ".ini" in lower
// case, less that ending, sorted without regard to letter case.
QStringList LayoutNames();

// "yyyy-mm-dd hh:mm", the form of "LastChange" and of the configurator's date box.
QString LastChangeText(const QDateTime& time);

// The file's line-break form: every CR LF, and every lone CR or LF, as "//", so that no value splits its line.
QString LineBreaksToFile(const QString& text);
// "//" as CR LF, left to right and without rescanning: "a///b" gives "a", CR LF, "/b".
QString LineBreaksFromFile(const QString& text);

// The overwrite question before Save writes over a listed file that is not valid, in a language.
struct OverwriteQuestion {
    QString Prompt;
    QString Title;
};
OverwriteQuestion OverwriteQuestionIn(int language);

// ---- Saving ----

struct SavedControl {
    QString Name;
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = false;
    std::optional<QString> Caption;  // only for controls that have one
};

// What Save writes, as read from the window.
struct LayoutFileContent {
    QString Version;
    QString LastChange;
    QString Creator;
    QString Description;               // lines joined by CR LF
    qint16 FrameCount = 0;
    QString CustomAppend;
    std::optional<int> Width, Height;  // none while the window is minimised
    std::array<double, 4> CastWidths{};  // first, middle, last name, role
    std::array<double, 4> CrewWidths{};  // first, middle, last name, credit subtype
    bool DisplayBothSheets = false;
    std::vector<SavedControl> Controls;  // the 44, then the frames in use, in the file's order
};

// Every key of a Save in the order written; applied one after the other with IniSet, they give a file written
// from nothing its exact structure and change an existing one as the key-by-key writes would.
QList<INIfile::IniValue> LayoutFileKeys(const LayoutFileContent& content);

// ---- Loading ----

// One control's section; no value where the key is missing or does not read, so that step is skipped
// (Top and Left default to 0, Width to 1000, Height to 100, Visibility to hidden, the caption stays).
struct ControlSettings {
    QString Name;
    std::optional<int> Top, Left, Width, Height;
    std::optional<bool> Visible;
    std::optional<QString> Caption;
};

// Creator, Description, CustomAppend and the controls' captions come with every "//" turned into CR LF.
struct LayoutFileSettings {
    std::optional<int> Width, Height;     // the window's outer size; no value: not a number, left as it is
    QString Creator;
    QString Description;
    QString LastChange;
    qint16 FrameCount = 0;
    std::optional<QString> CustomAppend;  // no value: the key is missing and the current one stays
    QString Header;                       // empty: the standard title
    std::array<double, 4> CastWidths{};   // logical columns as in LayoutFileContent, defaults filled in
    std::array<double, 4> CrewWidths{};
    bool DisplayBothSheets = false;
    // SheetCrew, SheetCast, the other 42 in list order, then the frames in use.
    std::vector<ControlSettings> Controls;
};

// True when a line of the text is the header of the section "Main" (any case), as a layout file has it.
bool HasMainSection(QStringView text);
// Reads every key the loader applies from a layout file's text.
LayoutFileSettings ReadLayoutFile(QStringView text);

} // namespace Layouts
