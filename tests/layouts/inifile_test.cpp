/*
 * Checks how INI text is read and edited, first on strings and then on real files. The tables for
 * IniGet and IniSet fix the rules of the text: CRLF alone ends a line, names ignore letter case,
 * and a section begins at the first place its bracketed name occurs. The file tests build on the
 * same rules through ReadIniValue and WriteIniValue and compare raw bytes, because a write must
 * leave the rest of the file as it was. They also fix what happens when the old content cannot be
 * read: a read gives the default and a write is refused.
 */
#include "layouts/inifile.h"
#include "common/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace INIfile;

namespace {

// Makes line ends visible in a failure message, CR and LF apart, as several cases differ in
// nothing else. It works on a copy because QString::replace changes the string in place.
std::string Show(const QString& s)
{
    return QString(s).replace("\r", "<CR>").replace("\n", "<LF>").toStdString();
}

} // namespace

TEST(IniGet, FindsValuesByTheTextRules)
{
    struct Case {
        const char* what;
        QString text, section, key;
        // std::nullopt stands for a key that was not found, an empty string for a key with nothing
        // after its =; the two must stay distinct.
        std::optional<QString> expected;
    };
    // For the bracketed name in a value, the search for [B] first hits the text after x=, so the
    // section starts there and the next line, k=fake, is found. The CRLF and [ of the real header
    // already end it, and k=real is not reached.
    const std::vector<Case> cases = {
        {"empty text", "", "Main", "Valid", std::nullopt},
        {"other letter case", "[Main]\r\nValid=1", "main", "VALID", "1"},
        {"longer key and key not at line start", "[M]\r\nWidthX=5\r\n Width=6", "M", "Width", std::nullopt},
        {"nothing after =", "[M]\r\nKey=\r\nNext=1", "M", "Key", ""},
        {"blanks kept", "[M]\r\nKey=  a b  \r\n", "M", "Key", "  a b  "},
        {"first of two", "[M]\r\nK=1\r\nK=2", "M", "K", "1"},
        {"header anywhere", "junk[Main]\r\nValid=1", "Main", "Valid", "1"},
        {"key on the header line", "[Main]Valid=1", "Main", "Valid", std::nullopt},
        {"bracketed name in an earlier value starts the section", "[A]\r\nx=[B]\r\nk=fake\r\n[B]\r\nk=real", "B",
         "k", "fake"},
        {"second header of the name never reached", "[M]\r\na=1\r\n[N]\r\nb=2\r\n[M]\r\nc=3", "M", "c",
         std::nullopt},
        {"a line starting with [ ends the section", "[M]\r\na=1\r\n[not a header\r\nb=2", "M", "b", std::nullopt},
        {"line feeds alone end no line", "[Main]\nValid=1\n", "Main", "Valid", std::nullopt},
        {"missing section", "[A]\r\nx=1", "B", "x", std::nullopt},
        {"value ends at the section's end", "[A]\r\nx=1\r\n[B]\r\ny=2", "A", "x", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IniGet(c.text, c.section, c.key), c.expected) << c.what;
}

TEST(IniSet, EditsTheTextByTheTextRules)
{
    struct Case {
        const char* what;
        QString text, section, key, value, expected;
    };
    // An added key brings its own CRLF in front. In a middle section the CRLF before the next
    // header is not part of the section, so z=3 fits in without a gap; after a last section that
    // ends in CRLF an empty line appears. A new section, in contrast, gets a CRLF in front only if
    // the text lacks one.
    const std::vector<Case> cases = {
        {"empty text", "", "Main", "Valid", "1", "[Main]\r\nValid=1"},
        {"other case: the caller's spelling", "[Main]\r\nvalid=0", "main", "Valid", "1", "[Main]\r\nValid=1"},
        {"longer key untouched", "[M]\r\nWidthX=5", "M", "Width", "7", "[M]\r\nWidthX=5\r\nWidth=7"},
        {"key not at line start untouched", "[M]\r\n Width=1", "M", "Width", "2", "[M]\r\n Width=1\r\nWidth=2"},
        {"every duplicate set", "[M]\r\nK=1\r\nx=2\r\nK=3", "M", "K", "9", "[M]\r\nK=9\r\nx=2\r\nK=9"},
        {"append to a last section ending in CRLF", "[M]\r\na=1\r\n", "M", "b", "2", "[M]\r\na=1\r\n\r\nb=2"},
        {"replace in a last section ending in CRLF", "[M]\r\na=1\r\n", "M", "a", "5", "[M]\r\na=5\r\n"},
        {"new section after text without CRLF", "[A]\r\nx=1", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2"},
        {"new section after text with CRLF", "[A]\r\nx=1\r\n", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2"},
        {"key added to a middle section", "[A]\r\nx=1\r\n[B]\r\ny=2", "A", "z", "3",
         "[A]\r\nx=1\r\nz=3\r\n[B]\r\ny=2"},
        {"line feeds alone", "[Main]\nValid=1\n", "Main", "Valid", "1", "[Main]\nValid=1\n\r\nValid=1"},
        {"a line starting with [ ends the section", "[M]\r\na=1\r\n[junk\r\nb=2", "M", "b", "5",
         "[M]\r\na=1\r\nb=5\r\n[junk\r\nb=2"},
        {"bracketed name in an earlier value", "[A]\r\nx=[B]\r\n[B]\r\nk=1", "B", "k", "2",
         "[A]\r\nx=[B]\r\nk=2\r\n[B]\r\nk=1"},
        {"only the first header of a name", "[M]\r\na=1\r\n[M]\r\na=2", "M", "a", "3", "[M]\r\na=3\r\n[M]\r\na=2"},
        {"value with CRLF written unchanged", "", "M", "k", "x\r\ny=2", "[M]\r\nk=x\r\ny=2"},
    };
    for (const Case& c : cases) {
        const QString result = IniSet(c.text, c.section, c.key, c.value);
        EXPECT_EQ(result, c.expected) << c.what << ": got " << Show(result);
    }
}

TEST(IniSet, WhatIsWrittenIsReadBack)
{
    // With line feeds alone the old Valid=0 starts no line and cannot be replaced. The new entry
    // goes to the end behind a CRLF, where IniGet finds it.
    QString text = IniSet("[Main]\nValid=0\n", "Main", "Valid", "1");
    EXPECT_EQ(IniGet(text, "Main", "Valid"), "1");

    // Values are not escaped: what follows the CRLF becomes a line of its own, so k reads back as
    // x alone and y turns into a key.
    text = IniSet(QString(), "M", "k", "x\r\ny=2");
    EXPECT_EQ(IniGet(text, "M", "k"), "x");
    EXPECT_EQ(IniGet(text, "M", "y"), "2");

    text = IniSet(IniSet(QString(), "A", "x", "1"), "B", "y", "2");
    EXPECT_EQ(text, "[A]\r\nx=1\r\n[B]\r\ny=2");
}

TEST(TextBetween, MarkersAndFallbacks)
{
    EXPECT_EQ(TextBetween(u"abc", u"x", u"c"), std::nullopt);
    // The start marker matches at the very end: nothing follows it, which gives an empty text and
    // not std::nullopt.
    EXPECT_EQ(TextBetween(u"abc", u"BC", u"z"), QString(""));
    EXPECT_EQ(TextBetween(u"key=value", u"KEY=", u";"), QString("value"));
    EXPECT_EQ(TextBetween(u"a=1\r\nb=2;", u"a=", u";"), QString("1\r\nb=2"));
    // Without the end marker the result stops at the line break; in the line above, where the
    // marker exists, it runs across it.
    EXPECT_EQ(TextBetween(u"a=1\r\nb=2", u"a=", u";"), QString("1"));
    EXPECT_EQ(TextBetween(u"<T>x</t>", u"<t>", u"</T>"), QString("x"));
}

// googletest builds a new fixture for each test, so each starts with an empty folder, which
// QTemporaryDir removes afterwards.
class IniFiles : public ::testing::Test {
protected:
    QString File(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

TEST_F(IniFiles, IniValuesInFiles)
{
    const QString path = File("layout.ini");
    EXPECT_EQ(ReadIniValue("Main", "Valid", "0", path), "0");
    // The form without a default tells a missing value apart from a stored one.
    EXPECT_EQ(ReadIniValue("Main", "Valid", path), std::nullopt);
    ASSERT_TRUE(WriteIniValue("Main", "Valid", "1", path));
    EXPECT_EQ(FileBytes(path), QByteArray("[Main]\r\nValid=1"));

    // An existing but empty file must give the same bytes as a file that did not exist.
    WriteBytes(path, QByteArray());
    ASSERT_TRUE(WriteIniValue("Main", "Valid", 1, path));
    EXPECT_EQ(FileBytes(path), QByteArray("[Main]\r\nValid=1"));

    ASSERT_TRUE(WriteIniValue("cb_import", "Left", 1440, path));
    EXPECT_EQ(ReadIniValue("CB_IMPORT", "left", "", path), "1440");
    ASSERT_TRUE(WriteIniValue("Main", "Description", QString::fromUtf16(u"caf\u00E9 \u20AC"), path));
    EXPECT_EQ(ReadIniValue("Main", "Description", "", path), QString::fromUtf16(u"caf\u00E9 \u20AC"));
    // The round trip above would hold in many encodings; the bytes show that it is Windows-1252,
    // where é is E9 and the euro sign is 80.
    EXPECT_TRUE(FileBytes(path).contains("\r\nDescription=caf\xE9 \x80"));

    // A hand-made file in UTF-8 keeps every byte through a rewrite: INI files are not decoded as UTF-8.
    const QByteArray utf8 = "\xEF\xBB\xBF[Main]\r\nName=caf\xC3\xA9";
    // The three bytes of the UTF-8 mark stand before [Main]; the section is still found, since a
    // header need not start a line.
    WriteBytes(path, utf8);
    ASSERT_TRUE(WriteIniValue("Main", "Valid", "1", path));
    EXPECT_EQ(FileBytes(path), utf8 + "\r\nValid=1");
    // C3 and A9 are read as one character each, so é in UTF-8 comes back as two characters.
    EXPECT_EQ(ReadIniValue("Main", "Name", "", path), QString::fromUtf16(u"caf\u00C3\u00A9"));
}

TEST_F(IniFiles, AFailedWriteReportsIt)
{
    EXPECT_FALSE(WriteIniValue("Main", "Valid", "1", File("no such folder/t.ini")));
    // The missing folder must not be created on the way either.
    EXPECT_FALSE(QFileInfo::exists(File("no such folder")));
}

TEST_F(IniFiles, AFolderOrPipeInTheFilesPlaceIsNotOverwritten)
{
    // Both exist and cannot be read as a file, for root too; the pipe must not block the read either.
    const QString folder = File("folder.ini");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = File("pipe.ini");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {folder, pipe}) {
        EXPECT_EQ(ReadIniValue("Main", "Valid", "0", path), "0");
        // The write needs the old text first; taking an unreadable file for an empty one would
        // replace it with this single entry.
        EXPECT_FALSE(WriteIniValue("Main", "Valid", "1", path));
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QFileInfo(pipe).size(), 0);
    // Still a pipe: had the write put a new file in its place, isFile() would be true.
    EXPECT_FALSE(QFileInfo(pipe).isFile());
}

TEST_F(IniFiles, AnUnreadableFileIsNotOverwritten)
{
    const QString path = File("locked.ini");
    WriteBytes(path, "[Main]\r\nValid=1\r\nKeep=this");
    QFile::setPermissions(path, QFileDevice::Permissions());
    // Some users, such as root, can open the file despite its permissions; the situation cannot be
    // set up for them, so the test is skipped.
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "permissions do not bind this user";
    EXPECT_EQ(ReadIniValue("Main", "Valid", "0", path), "0");
    // Writes another key than those in the file, so a write that started from empty text would
    // show by the loss of Valid and Keep.
    EXPECT_FALSE(WriteIniValue("Main", "Other", "1", path));
    // Reading has to be allowed again before the bytes can be compared.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(FileBytes(path), QByteArray("[Main]\r\nValid=1\r\nKeep=this"));
}
