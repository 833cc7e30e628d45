// The layout file's keys and their order, and what a file's text gives the loader, without a window.
#include "layouts/inifile.h"
#include "layouts/layout_format.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Layouts;

namespace {

// Applies the keys one by one in the order LayoutFileKeys gives them. An empty text stands for a
// new file; passing an earlier text shows what saving over it would do.
QString Written(const LayoutFileContent& content, QString text = QString())
{
    for (const INIfile::IniValue& value : LayoutFileKeys(content))
        text = INIfile::IniSet(text, value.section, value.key, value.value);
    return text;
}

// Creator and Description together contain the three kinds of line break, \n, \r\n and \r, and
// each has to become one pair of slashes.
LayoutFileContent SmallContent()
{
    LayoutFileContent content;
    content.Version = QStringLiteral("1.5.5");
    content.LastChange = QStringLiteral("2024-03-09 07:05");
    content.Creator = QStringLiteral("Ann\nLee");
    content.Description = QStringLiteral("one\r\ntwo\rthree");
    content.FrameCount = 1;
    content.CustomAppend = QStringLiteral(" (archive)");
    content.Width = 11580;
    content.Height = 9780;
    // The halves show the rounding: 20.5 is written as 20 and 21.5 as 22, so a half goes to the
    // even number, while 20.4 gives 20 and 20.6 gives 21.
    content.CastWidths = {20.5, 21.5, 20.4, 20.6};
    content.CrewWidths = {20, 20, 20, 40};
    // The numbers are top, left, width and height in that order. A control with no caption value
    // gets no Caption key at all, which is different from an empty one.
    content.Controls = {
        {QStringLiteral("cb_import"), -15, 480, 2055, 615, true, QStringLiteral("Two\r\nlines")},
        {QStringLiteral("list_crewroles"), 100, 6720, 2175, 1230, false, std::nullopt},
        {QStringLiteral("Frame1"), 0, 0, 1500, 450, true, QStringLiteral("Band")},
    };
    return content;
}

} // namespace

TEST(LayoutFormat, AFileFromNothingHasItsKeysInOrderWithoutAFinalLineEnd)
{
    // The %1 marks the place of the two size keys, so the same text serves for a normal and for a
    // minimised window.
    const QString expected = QStringLiteral(
        "[Main]\r\nValid=1\r\nVersion=1.5.5\r\nLastChange=2024-03-09 07:05\r\nCreator=Ann//Lee\r\n"
        "Description=one//two//three\r\nFrameCount=1\r\nCustomAppend= (archive)\r\n%1DisplayBothSheets=0\r\n"
        "[SheetCast]\r\nColumnWidth_Cast_1=20\r\nColumnWidth_Cast_2=22\r\nColumnWidth_Cast_3=20\r\nColumnWidth_Cast_4=21\r\n"
        "[SheetCrew]\r\nColumnWidth_Crew_1=20\r\nColumnWidth_Crew_2=20\r\nColumnWidth_Crew_3=20\r\nColumnWidth_Crew_4=40\r\n"
        "[cb_import]\r\nTop=-15\r\nLeft=480\r\nWidth=2055\r\nHeight=615\r\nVisibility=1\r\nCaption=Two//lines\r\n"
        "[list_crewroles]\r\nTop=100\r\nLeft=6720\r\nWidth=2175\r\nHeight=1230\r\nVisibility=0\r\n"
        "[Frame1]\r\nTop=0\r\nLeft=0\r\nWidth=1500\r\nHeight=450\r\nVisibility=1\r\nCaption=Band");
    EXPECT_EQ(Written(SmallContent()), expected.arg(QStringLiteral("Width=11580\r\nHeight=9780\r\n")));

    // Minimised: no size keys, and a file written before keeps the size it held.
    LayoutFileContent minimised = SmallContent();
    // An unset size leaves out its key; writing 0 instead would overwrite a usable size in an
    // earlier file.
    minimised.Width.reset();
    minimised.Height.reset();
    EXPECT_EQ(Written(minimised), expected.arg(QString()));
    const QString before = QStringLiteral("[Main]\r\nValid=1\r\nWidth=9000\r\nHeight=7000\r\nHeader=My title");
    const QString over = Written(minimised, before);
    // Existing keys keep their place and foreign ones like Header stay; keys the old text lacked
    // are added after them, still inside [Main].
    EXPECT_TRUE(over.startsWith(QStringLiteral("[Main]\r\nValid=1\r\nWidth=9000\r\nHeight=7000\r\nHeader=My title\r\n")));
    EXPECT_EQ(INIfile::IniGet(over, QStringLiteral("Main"), QStringLiteral("Creator")), QStringLiteral("Ann//Lee"));
}

TEST(LayoutFormat, AFileWithOnlyItsMainSectionGivesEveryDefault)
{
    const LayoutFileSettings layout = ReadLayoutFile(u"[Main]\r\nValid=1");
    EXPECT_EQ(layout.Width, 11580);
    EXPECT_EQ(layout.Height, 9780);
    EXPECT_EQ(layout.FrameCount, 0);
    // No value means the key is missing, which a caller can tell apart from a key that is present
    // but empty.
    EXPECT_FALSE(layout.CustomAppend.has_value());
    EXPECT_EQ(layout.Header, QString());
    EXPECT_EQ(layout.CastWidths, (std::array<double, 4>{20, 20, 20, 40}));
    EXPECT_EQ(layout.CrewWidths, (std::array<double, 4>{20, 20, 20, 40}));
    EXPECT_FALSE(layout.DisplayBothSheets);
    // With a frame count of 0, these are just the fixed controls; frames would follow after them.
    ASSERT_EQ(layout.Controls.size(), 44u);
    // The reading order puts the crew list before the cast list, although the file is written with
    // the cast section first. Other tests rely on these positions.
    EXPECT_EQ(layout.Controls[0].Name, QStringLiteral("SheetCrew"));
    EXPECT_EQ(layout.Controls[1].Name, QStringLiteral("SheetCast"));
    EXPECT_EQ(layout.Controls[2].Name, QStringLiteral("cb_import"));
    EXPECT_EQ(layout.Controls[43].Name, QStringLiteral("cb_setcustomappend"));
    for (const ControlSettings& control : layout.Controls) {
        SCOPED_TRACE(control.Name.toStdString());
        EXPECT_EQ(control.Top, 0);
        EXPECT_EQ(control.Left, 0);
        EXPECT_EQ(control.Width, 1000);
        EXPECT_EQ(control.Height, 100);
        EXPECT_EQ(control.Visible, false);
        EXPECT_FALSE(control.Caption.has_value());
    }
}

TEST(LayoutFormat, ValuesThatDoNotReadAreSkippedOrTakeTheirDefault)
{
    // A missing Width gives 11580, but one that is present and unreadable gives no value, so the
    // window keeps its size. Frame count and column widths fall back to their defaults instead;
    // 70000 does not fit into a qint16 and becomes 0.
    const LayoutFileSettings layout = ReadLayoutFile(
        u"[Main]\r\nWidth=wide\r\nHeight=99999999999\r\nFrameCount=70000\r\nDisplayBothSheets=yes\r\n"
        u"CustomAppend=\r\nHeader= \r\nDescription=a//b///c\r\n"
        u"[SheetCast]\r\nColumnWidth_Cast_4=x\r\nColumnWidth_Cast_1=12.5\r\n"
        u"[cb_import]\r\nTop=-2147483649\r\nLeft=12.5\r\nWidth=\r\nHeight=300\r\nVisibility=-1\r\nCaption=\r\n"
        u"[list_crewroles]\r\nVisibility=maybe\r\nCaption=Roles");
    EXPECT_FALSE(layout.Width.has_value());
    EXPECT_FALSE(layout.Height.has_value());
    EXPECT_EQ(layout.FrameCount, 0);
    EXPECT_FALSE(layout.DisplayBothSheets);
    EXPECT_EQ(layout.CustomAppend, QString());
    EXPECT_EQ(layout.Header, QStringLiteral(" "));
    // Slashes are paired from the left: of the three between b and c, the first two make a line
    // break and the third remains.
    EXPECT_EQ(layout.Description, QStringLiteral("a\r\nb\r\n/c"));
    EXPECT_EQ(layout.CastWidths, (std::array<double, 4>{12.5, 20, 20, 40}));

    const ControlSettings& import = layout.Controls[2];
    // One below the smallest 32-bit int, so it counts as unreadable and is not clamped.
    EXPECT_FALSE(import.Top.has_value());
    EXPECT_EQ(import.Left, 12);
    EXPECT_FALSE(import.Width.has_value());
    EXPECT_EQ(import.Height, 300);
    // Minus one counts as true, not just 1.
    EXPECT_EQ(import.Visible, true);
    EXPECT_EQ(import.Caption, QString());
    const ControlSettings& roles = layout.Controls[24];
    ASSERT_EQ(roles.Name, QStringLiteral("list_crewroles"));
    // Unset, where a missing Visibility key would give false and hide the control.
    EXPECT_FALSE(roles.Visible.has_value());
    EXPECT_FALSE(roles.Caption.has_value()) << "a control without a caption takes none";
}

TEST(LayoutFormat, ALineBreakWrittenAsTwoSlashesComesBackAsALineBreak)
{
    // The breaks are set to \r\n because reading turns every pair of slashes into exactly that;
    // the bare \n and \r of SmallContent would not compare equal.
    LayoutFileContent content = SmallContent();
    content.Creator = QStringLiteral("Ann\r\nLee");
    content.Description = QStringLiteral("one\r\ntwo");
    content.CustomAppend = QStringLiteral(" (a\r\nb)");
    content.Controls[2].Caption = QStringLiteral("Band\r\nTwo");
    const LayoutFileSettings layout = ReadLayoutFile(Written(content));
    EXPECT_EQ(layout.Creator, content.Creator);
    EXPECT_EQ(layout.Description, content.Description);
    EXPECT_EQ(layout.CustomAppend, content.CustomAppend);
    for (const SavedControl& saved : content.Controls) {
        // Looked up by name, as the reader returns the controls in its own order and includes
        // those the content never mentioned.
        const auto loaded = std::find_if(layout.Controls.begin(), layout.Controls.end(),
                                         [&](const ControlSettings& c) { return c.Name == saved.Name; });
        ASSERT_NE(loaded, layout.Controls.end()) << saved.Name.toStdString();
        EXPECT_EQ(loaded->Caption, saved.Caption) << saved.Name.toStdString();
    }
}

TEST(LayoutFormat, OnlyALineThatIsTheHeaderMakesAMainSection)
{
    // Letter case, a leading byte order mark and blanks around the header do not matter, and the
    // section may come after other lines.
    for (const char16_t* text : {u"[Main]", u"[main]\r\nValid=1", u"x=1\r\n[MAIN]\r\nValid=1",
                                 u"[Other]\r\nx=[Main]\r\n[Main]",
                                 u"\uFEFF[Main]\r\nValid=1", u"x=1\r\n [Main] \r\nValid=1"})
        EXPECT_TRUE(HasMainSection(text)) << QString::fromUtf16(text).toStdString();
    // Text behind the bracket spoils the header, and so does a bare \n: lines end with \r\n, so
    // "[Main]\nValid=1" is one single line.
    for (const char16_t* text : {u"", u"x=[Main]", u"[.ShellClassInfo]\r\nx=[Main]\r\ny=2", u"[Mainly]\r\n",
                                 u"; [Main]\r\n", u"[Main]x=1", u"[Main]\nValid=1"})
        EXPECT_FALSE(HasMainSection(text)) << QString::fromUtf16(text).toStdString();
}

TEST(LayoutFormat, FrameCountDecidesWhichFramesAreRead)
{
    // The count is reported as written, but the frames read are limited to the range from 0 to 10:
    // 12 gives ten frames and -1 gives none.
    const struct {
        const char16_t* value;
        qint16 count;
        int frames;
    } rows[] = {{u"3", 3, 3}, {u"12", 12, 10}, {u"-1", -1, 0}, {u"10", 10, 10}};
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.value).toStdString());
        const LayoutFileSettings layout =
            ReadLayoutFile(QStringLiteral("[Main]\r\nFrameCount=%1").arg(QString::fromUtf16(row.value)));
        EXPECT_EQ(layout.FrameCount, row.count);
        ASSERT_EQ(layout.Controls.size(), size_t(44 + row.frames));
        // Without frames the last entry is a fixed control, so there is no frame name to compare.
        if (row.frames > 0) {
            EXPECT_EQ(layout.Controls.back().Name, FrameName(row.frames));
        }
    }
}

TEST(LayoutFormat, ANameThatCouldLeaveTheProgramFolderIsNotSavable)
{
    // Dots are harmless inside a longer name: "..x" is an ordinary file name, while "." and ".."
    // on their own refer to folders.
    for (const char* name : {"Wide", "my layout", "v1.5", "..x", "Ünïcode"})
        EXPECT_TRUE(IsSavableLayoutName(QString::fromUtf8(name))) << name;
    // Besides path separators this covers the colon, wildcards, quotes and other characters
    // Windows does not allow in file names, and control characters such as tabs and line breaks.
    for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b", "a:b", "a?", "a*", "<a>", "a|b", "\"a\"",
                             "two\r\nlines", "tab\there"})
        EXPECT_FALSE(IsSavableLayoutName(QString::fromUtf8(name))) << name;
}
