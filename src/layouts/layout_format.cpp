/*
 * Defines the content of a layout file and converts between its INI text and the settings types.
 * ReadLayoutFile looks up the keys through INIfile::IniGet and decides what a missing or
 * non-numeric value means; LayoutFileKeys turns a snapshot into the list of keys to store. A
 * control's name is also its section, and the control table says which names are read and which of
 * them have a caption. Line breaks are stored as "//", because a value ends with its line. Other
 * functions settle layout names, their paths and the overwrite question. Nothing here touches a
 * widget.
 */
#include "layouts/layout_format.h"

#include "languages/language.h"
#include "layouts/layouts.h"
#include "platform/numbers.h"
#include "platform/program_info.h"

#include <QDir>

#include <algorithm>

namespace Layouts {

namespace {

// Each name serves as the widget's object name and as its section in the file, so renaming one
// cuts it off from the layouts already saved. The flag says whether a Caption key is read and
// written. A new entry is hidden by older files, because ReadControl takes a missing Visibility as
// not visible.
constexpr LayoutControlEntry kLayoutControls[] = {
    {u"cb_import", true},
    {u"cb_export", true},
    {u"SheetCast", false},
    {u"SheetCrew", false},
    {u"check_append", true},
    {u"ob_cast", true},
    {u"ob_crew", true},
    {u"cb_roleswitch", true},
    {u"cb_insertline", true},
    {u"cb_deleteline", true},
    {u"cb_clearall", true},
    {u"cb_loadxml", true},
    {u"cb_savexml", true},
    {u"cb_printpreview", true},
    {u"cb_print", true},
    {u"cb_copyabove", true},
    {u"cb_cut", true},
    {u"cb_copy", true},
    {u"cb_paste", true},
    {u"cb_appenduncredited", true},
    {u"cb_appendvoice", true},
    {u"cb_appendpuppeteer", true},
    {u"cb_styleconfigurator", true},
    {u"cb_adopttitle", true},
    {u"list_crewroles", false},
    {u"cb_moveup", false},
    {u"cb_movedown", false},
    {u"cb_exit", true},
    {u"cb_clear", true},
    {u"cb_appendvoicegerman", true},
    {u"cb_appendvoicedutch", true},
    {u"cb_appendvoiceportuguese", true},
    {u"cb_sortactors", true},
    {u"cb_find", true},
    {u"cb_himself", true},
    {u"cb_herself", true},
    {u"cb_themselves", true},
    {u"check_crewroleslocalized", true},
    {u"cb_appendcustom", true},
    {u"combo_layoutname", false},
    {u"cb_markline", true},
    {u"cb_getdata", true},
    {u"cb_putdata", true},
    {u"cb_setcustomappend", true},
};

const QString kMain = QStringLiteral("Main");
// These two sections hold the column widths of a sheet as well as the position and size of its
// control.
const QString kSheetCast = QStringLiteral("SheetCast");
const QString kSheetCrew = QStringLiteral("SheetCrew");

// Prompt lines and title per language; Brazilian Portuguese follows the catalogue's "arquivo".
struct QuestionTexts {
    // Views of string literals, which live as long as the program, so nothing has to own the text.
    QStringView First, Second, Title;
};
// Indexed by language number: the rows must keep that order, with one for every number below
// LanguageCount. Row 0 also serves numbers out of range.
constexpr QuestionTexts kOverwrite[] = {
    {u"File doesn't seem to be a valid Editor Layout file!", u"Overwrite file?", u"Invalid File"},
    {u"Datei scheint keine gültige Layoutdatei zu sein!", u"Datei überschreiben?", u"Ungültige Datei"},
    {u"Bestand lijkt niet een geldig bewerkersopmaakbestand!", u"Bestand overschrijven?", u"Ongeldig bestand"},
    {u"O ficheiro não é um ficheiro do Editor de Disposição válido!", u"Substituir o ficheiro existente?",
     u"Ficheiro Inválido"},
    {u"O arquivo não é um arquivo do Editor de Disposição válido!", u"Substituir o arquivo existente?",
     u"Arquivo Inválido"},
};

// The file counts columns from 1 and the width arrays from 0, so callers pass i + 1.
QString CastKey(int logical) { return QStringLiteral("ColumnWidth_Cast_%1").arg(logical); }
QString CrewKey(int logical) { return QStringLiteral("ColumnWidth_Crew_%1").arg(logical); }

// Empty both for a missing value and for one that is no number. Where the two differ in meaning,
// the caller tests for the key first, as ReadLayoutFile does for Width and Height.
std::optional<int> IntOf(const std::optional<QString>& value)
{
    return value ? Numbers::TextToInt(*value) : std::nullopt;
}

// Unlike a control's geometry, a width that is no number also takes the fallback, so a column is
// never left without one.
double WidthOf(QStringView text, const QString& section, const QString& key, double fallback)
{
    const std::optional<QString> value = INIfile::IniGet(text, section, key);
    return value ? Numbers::TextToNumber(*value).value_or(fallback) : fallback;
}

// Reads the section that bears the control's name. Without that section the control comes out
// hidden, at 0, 0 and 1000 by 100, so a file hides what it does not mention. With "Top=abc" Top
// stays empty, and ApplyControl leaves the upper edge where it is.
ControlSettings ReadControl(QStringView text, const QString& name)
{
    const auto get = [&](const char* key) { return INIfile::IniGet(text, name, QString::fromLatin1(key)); };
    // A missing key takes its default; one that is there but no number skips its step.
    const auto geometry = [&](const char* key, int fallback) -> std::optional<int> {
        const std::optional<QString> value = get(key);
        return value ? IntOf(value) : fallback;
    };
    ControlSettings control;
    control.Name = name;
    control.Top = geometry("Top", 0);
    control.Left = geometry("Left", 0);
    control.Width = geometry("Width", 1000);
    control.Height = geometry("Height", 100);
    // A number other than 0 shows the control and 0 hides it; text that is no number leaves it as
    // it is, and a missing key hides it.
    if (const std::optional<QString> visible = get("Visibility")) {
        if (const std::optional<double> number = Numbers::TextToNumber(*visible))
            control.Visible = *number != 0;
    } else {
        control.Visible = false;
    }
    const std::optional<QString> caption = HasCaptionKey(name) ? get("Caption") : std::nullopt;
    if (caption)
        control.Caption = LineBreaksFromFile(*caption);
    return control;
}

} // namespace

std::span<const LayoutControlEntry> LayoutControls()
{
    return kLayoutControls;
}

QString FrameName(int number)
{
    return QStringLiteral("Frame%1").arg(number);
}

// Compares with the names that FrameName makes instead of parsing digits, so "Frame01" and
// "frame1" are not frames.
std::optional<int> FrameNumber(QStringView name)
{
    for (int number = 1; number <= FrameMax; ++number)
        if (name == FrameName(number))
            return number;
    return std::nullopt;
}

// The count in a file can be negative or too large: -5 gives 0, and anything above FrameMax gives
// FrameMax. Loops over frame names rely on this to stay within the frames there are.
int FramesInUse(int frameCount)
{
    return std::clamp(frameCount, 0, FrameMax);
}

// A name in the table is answered by its flag; any other has a caption only if it is a frame's
// name.
bool HasCaptionKey(QStringView control)
{
    for (const LayoutControlEntry& entry : kLayoutControls)
        if (entry.Name == control)
            return entry.HasCaption;
    return FrameNumber(control).has_value();
}

// Windows allows none of these in a file name, and a slash or backslash would also turn the name
// into a path to another folder.
bool IsRefusedNameCharacter(QChar c)
{
    return QStringView(u"?:\\/*<>|\"").contains(c);
}

bool IsSavableLayoutName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    // Control characters, such as a tab or a line break, are refused here on top of the listed
    // ones.
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return IsRefusedNameCharacter(c) || c.category() == QChar::Other_Control;
    });
}

// Joins the parts without checking the name; IsSavableLayoutName is the test for one that a user
// typed.
QString LayoutFilePath(const QString& name)
{
    return ProgramInfo::ProgramFolder() + QLatin1Char('/') + name + QStringLiteral(".ini");
}

QStringList LayoutNames()
{
    // The folder gives no stable order of its own.
    const QStringList files =
        QDir(ProgramInfo::ProgramFolder()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList names;
    // Only the lower-case ending counts: "Wide.ini" is listed as "Wide", "Wide.INI" is not listed.
    // The files are not opened, so an ".ini" file that is no layout appears as well, and
    // LoadCostum refuses it when it has no main section.
    for (const QString& file : files)
        if (file.endsWith(QLatin1String(".ini"), Qt::CaseSensitive))
            names.append(file.chopped(4));
    return names;
}

QString LastChangeText(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString LineBreaksToFile(const QString& text)
{
    QString result = text;
    // The pair goes first, so that CR LF becomes one "//"; replacing CR and LF singly before it
    // would give "////", which reads back as two breaks.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("//"));
    result.replace(QLatin1Char('\r'), QStringLiteral("//"));
    result.replace(QLatin1Char('\n'), QStringLiteral("//"));
    return result;
}

// Each "//" becomes CR LF, so a lone CR or LF that was saved comes back as CR LF.
QString LineBreaksFromFile(const QString& text)
{
    QString result = text;
    return result.replace(QStringLiteral("//"), QStringLiteral("\r\n"));
}

OverwriteQuestion OverwriteQuestionIn(int language)
{
    const QuestionTexts& texts = kOverwrite[language >= 0 && language < Languages::LanguageCount ? language : 0];
    return {texts.First.toString() + QStringLiteral("\r\n") + texts.Second.toString(), texts.Title.toString()};
}

// The order matters for a new file, where INIfile::IniSet adds a section when its first key
// arrives and later keys at the end of their section. Header is read from a file but not listed
// here, so an existing one is left alone when these keys are set in its text.
QList<INIfile::IniValue> LayoutFileKeys(const LayoutFileContent& content)
{
    QList<INIfile::IniValue> keys;
    const auto add = [&keys](const QString& section, const char* key, const QString& value) {
        keys.append({section, QString::fromLatin1(key), value});
    };
    const auto number = [](qint64 value) { return QString::number(value); };

    add(kMain, "Valid", QStringLiteral("1"));
    add(kMain, "Version", content.Version);
    add(kMain, "LastChange", content.LastChange);
    add(kMain, "Creator", LineBreaksToFile(content.Creator));
    add(kMain, "Description", LineBreaksToFile(content.Description));
    add(kMain, "FrameCount", number(content.FrameCount));
    add(kMain, "CustomAppend", LineBreaksToFile(content.CustomAppend));
    if (content.Width)
        add(kMain, "Width", number(*content.Width));
    if (content.Height)
        add(kMain, "Height", number(*content.Height));
    // Widths are fractional in memory but stored as whole numbers.
    for (int i = 0; i < 4; ++i)
        keys.append({kSheetCast, CastKey(i + 1), number(Numbers::RoundHalfEven(content.CastWidths[size_t(i)]))});
    for (int i = 0; i < 4; ++i)
        keys.append({kSheetCrew, CrewKey(i + 1), number(Numbers::RoundHalfEven(content.CrewWidths[size_t(i)]))});
    add(kMain, "DisplayBothSheets", number(content.DisplayBothSheets ? 1 : 0));

    // The two sheets are among these controls, so their geometry joins the column widths in the
    // same sections.
    for (const SavedControl& control : content.Controls) {
        add(control.Name, "Top", number(control.Top));
        add(control.Name, "Left", number(control.Left));
        add(control.Name, "Width", number(control.Width));
        add(control.Name, "Height", number(control.Height));
        add(control.Name, "Visibility", number(control.Visible ? 1 : 0));
        if (control.Caption)
            add(control.Name, "Caption", LineBreaksToFile(*control.Caption));
    }
    return keys;
}

bool HasMainSection(QStringView text)
{
    // A line of its own, not "[Main]" inside some other program's value. Blanks around it and a byte-order
    // mark do not hinder the reading; lines that do not end in CR LF do (no key would be read).
    const QString header = QLatin1Char('[') + kMain + QLatin1Char(']');
    for (QStringView line : text.tokenize(u"\r\n")) {
        if (line.startsWith(QChar(0xFEFF)))
            line = line.sliced(1);
        if (line.trimmed().compare(header, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

LayoutFileSettings ReadLayoutFile(QStringView text)
{
    // Each call searches the text again from the start, and the first matching key in the section
    // counts.
    const auto main = [text](const char* key) { return INIfile::IniGet(text, kMain, QString::fromLatin1(key)); };
    LayoutFileSettings layout;
    // A size that is no number is skipped; a missing one is the design size.
    layout.Width = main("Width") ? IntOf(main("Width")) : 11580;
    layout.Height = main("Height") ? IntOf(main("Height")) : 9780;
    // Save writes a line break in these as "//".
    layout.Creator = LineBreaksFromFile(main("Creator").value_or(QString()));
    layout.Description = LineBreaksFromFile(main("Description").value_or(QString()));
    layout.LastChange = main("LastChange").value_or(QString());
    // A count beyond 16 bits or no number at all counts as none, as a missing one does.
    layout.FrameCount = qint16(Numbers::TextToInt(main("FrameCount").value_or(QString()), -32768, 32767).value_or(0));
    // Left unset when the key is missing, so that ApplyLayoutFile can tell that from an empty
    // text.
    if (const std::optional<QString> append = main("CustomAppend"))
        layout.CustomAppend = LineBreaksFromFile(*append);
    // An empty header makes ApplyLayoutFile build the window title instead.
    layout.Header = main("Header").value_or(QString());
    // The first three columns of each sheet fall back to 20, the fourth, role or credit, to 40.
    for (int i = 0; i < 4; ++i) {
        const double fallback = i == 3 ? 40 : 20;
        layout.CastWidths[size_t(i)] = WidthOf(text, kSheetCast, CastKey(i + 1), fallback);
        layout.CrewWidths[size_t(i)] = WidthOf(text, kSheetCrew, CrewKey(i + 1), fallback);
    }
    layout.DisplayBothSheets = Numbers::TextToNumber(main("DisplayBothSheets").value_or(QString())).value_or(0) != 0;

    // The sheets are put first, ahead of the table's order, and the loop below passes over them so
    // that they are not applied twice.
    layout.Controls.push_back(ReadControl(text, kSheetCrew));
    layout.Controls.push_back(ReadControl(text, kSheetCast));
    for (const LayoutControlEntry& entry : kLayoutControls)
        if (entry.Name != kSheetCast && entry.Name != kSheetCrew)
            layout.Controls.push_back(ReadControl(text, entry.Name.toString()));
    // Frames beyond the count get no entry, even if the file has sections for them.
    for (int number = 1; number <= FramesInUse(layout.FrameCount); ++number)
        layout.Controls.push_back(ReadControl(text, FrameName(number)));
    return layout;
}

} // namespace Layouts
