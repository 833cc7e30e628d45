// Whole files: safe writes, reads that never block or swallow a huge file, names kept as the system's
// bytes, and the code page with its UTF-8 exceptions.
#include "platform/safe_file.h"
#include "platform/text_files.h"

#include "common/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TextFiles;
using SafeFile::ReadStatus;

namespace {

// Gives each test a folder of its own that goes away with the fixture. The helpers use plain
// QFile, so the results do not depend on the code being tested.
class Files : public ::testing::Test {
protected:
    QString File(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // The marker text keeps a file that cannot be opened from looking like an empty one in a
    // comparison.
    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    // The ASSERT macros need a function that returns void; a failure ends Put, but not the test
    // that called it.
    static void Put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(Files, WholeFileTextIsByteExactInTheCodePage)
{
    const QString path = File("t.txt");
    ASSERT_TRUE(WriteTextFile(path, "abc"));
    EXPECT_EQ(Bytes(path), QByteArray("abc"));
    // An empty text is a real write: it cuts the existing file to zero bytes.
    ASSERT_TRUE(WriteTextFile(path, ""));
    EXPECT_EQ(QFileInfo(path).size(), 0);

    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Each of the 256 bytes must become one character and come back as the same byte. 0x80 is the
    // euro sign as in Windows-1252; 0x81 has no character there and becomes U+0081, since a common
    // replacement character could not be turned back.
    Put(path, all);
    const QString text = ReadTextFile(path);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0xE9), QChar(0x00E9));
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x81), QChar(0x0081));
    const QString copy = File("copy.txt");
    ASSERT_TRUE(WriteTextFile(copy, text));
    EXPECT_EQ(Bytes(copy), all);

    // The text alone does not tell a missing file from an empty one; SafeFile::Read does so by its
    // status.
    EXPECT_EQ(ReadTextFile(File("missing.txt")), "");
    // U+0100 has no byte in the code page and is written as a question mark, without the write
    // failing.
    ASSERT_TRUE(WriteTextFile(path, QString::fromUtf16(u"a\u0100b\r\n")));
    EXPECT_EQ(Bytes(path), QByteArray("a?b\r\n"));
}

TEST(DecodeText, UtfEightOnlyWhenTheTextSaysSo)
{
    const QString jose = QString::fromUtf16(u"Jos\u00E9");
    // The two UTF-8 bytes C3 A9 of the accented letter, read as one code page character each.
    const QString mangled = QString::fromUtf16(u"Jos\u00C3\u00A9");
    struct Case {
        const char* what;
        QByteArray bytes;
        QString expected;
    };
    // A byte order mark is dropped from the result, even when the code page is used after all,
    // while a declaration stays in the text. The declaration counts only at the very first byte
    // and only through its own encoding attribute: the same words inside the version value or
    // behind the closing "?>" change nothing. Quotes, blanks around the equals sign and case may
    // vary.
    const std::vector<Case> cases = {
        {"byte order mark", "\xEF\xBB\xBFJos\xC3\xA9", jose},
        {"byte order mark alone", "\xEF\xBB\xBF", ""},
        {"declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>Jos\xC3\xA9",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + jose},
        {"declaration, single quotes, blanks, lower case",
         "<?xml version='1.0' encoding = 'utf-8' standalone='yes'?>Jos\xC3\xA9",
         "<?xml version='1.0' encoding = 'utf-8' standalone='yes'?>" + jose},
        {"no sign of UTF-8", "Jos\xC3\xA9", mangled},
        {"code page byte", "Jos\xE9", jose},
        {"declaration of another encoding", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>Jos\xC3\xA9",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + mangled},
        {"declaration without encoding", "<?xml version=\"1.0\"?>Jos\xC3\xA9", "<?xml version=\"1.0\"?>" + mangled},
        {"declaration not at the start", " <?xml version=\"1.0\" encoding=\"UTF-8\"?>Jos\xC3\xA9",
         " <?xml version=\"1.0\" encoding=\"UTF-8\"?>" + mangled},
        {"encoding only named in a value", "<?xml version=\"encoding='UTF-8'\"?>Jos\xC3\xA9",
         "<?xml version=\"encoding='UTF-8'\"?>" + mangled},
        {"encoding after the declaration", "<?xml version=\"1.0\"?><a encoding=\"UTF-8\"/>\xC3\xA9",
         "<?xml version=\"1.0\"?><a encoding=\"UTF-8\"/>" + QString::fromUtf16(u"\u00C3\u00A9")},
        // A claim the bytes do not keep: the code page keeps every byte instead of replacing it.
        {"declaration over code page bytes", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>Jos\xE9",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + jose},
        {"byte order mark over code page bytes", "\xEF\xBB\xBFJos\xE9", jose},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeText(c.bytes), c.expected) << c.what;
}

TEST_F(Files, AUtfEightFileIsReadAsSuchAndWrittenInTheCodePage)
{
    const QString path = File("bom.xml");
    Put(path, "\xEF\xBB\xBF<CastInformation>Jos\xC3\xA9</CastInformation>");
    const QString text = ReadTextFile(path);
    EXPECT_EQ(text, QString::fromUtf16(u"<CastInformation>Jos\u00E9</CastInformation>"));
    // Such a file does not keep its bytes: the mark goes and C3 A9 becomes E9. With neither mark
    // nor declaration left, the next read uses the code page and gives the same text.
    ASSERT_TRUE(WriteTextFile(path, text));
    EXPECT_EQ(Bytes(path), QByteArray("<CastInformation>Jos\xE9</CastInformation>"));
}

TEST_F(Files, OnlyRegularFilesOfAtMostTheLimitAreRead)
{
    const QString small = File("small.xml");
    Put(small, "abc");
    const QString folder = File("folder.xml");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = File("x.xml");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString huge = File("huge.xml");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte more than the largest size accepted, so this tests the limit itself.
        ASSERT_TRUE(f.resize(SafeFile::MaxReadSize + 1));  // sparse: costs no disk
    }

    struct Case {
        QString path;
        ReadStatus status;
        QByteArray bytes;
    };
    // Missing means that no file is behind the name, which includes the empty name and paths that
    // lead through an absent folder or through a regular file. Unreadable means that something is
    // there, but it is no regular file within the limit. /dev/zero has no end, so reading it to
    // the end would never return.
    const std::vector<Case> cases = {
        {small, ReadStatus::Read, "abc"},
        {File("missing.xml"), ReadStatus::Missing, ""},
        {File("missing/below.xml"), ReadStatus::Missing, ""},
        {small + "/below.xml", ReadStatus::Missing, ""},
        {"", ReadStatus::Missing, ""},
        {folder, ReadStatus::Unreadable, ""},
        {pipe, ReadStatus::Unreadable, ""},  // with no writer: opening it the usual way waits for ever
        {"/dev/zero", ReadStatus::Unreadable, ""},
        {huge, ReadStatus::Unreadable, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const SafeFile::ReadResult result = SafeFile::Read(c.path);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.bytes, c.bytes);
        // ReadTextFile has no status to give, so each case but the first comes out as empty text.
        EXPECT_EQ(ReadTextFile(c.path), QString::fromLatin1(c.bytes));
    }
}

TEST_F(Files, AWriteCutShortLeavesTheOldFileWholeAndSaysSo)
{
    EXPECT_FALSE(SafeFile::Write(File("no such folder/t.txt"), "abc"));
    // The failed write must not create the missing folder on its way.
    EXPECT_FALSE(QFileInfo::exists(File("no such folder")));

    const QString path = File("old.txt");
    Put(path, "old content");
    // Both start as true, so a false after the block can only come from the writes.
    bool written = true, smallWritten = true;
    QString error;
    {
        // 64 bytes are less than either new content but more than the 11 bytes of the old file.
        const FileSizeLimit limit(64);
        ASSERT_TRUE(limit.armed());
        // A content larger than Qt's write buffer, and one that fits in it (cut short only when flushed).
        written = WriteTextFile(path, QString(100000, QLatin1Char('x')));
        smallWritten = SafeFile::Write(path, QByteArray(1000, 'y'), &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(smallWritten);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Bytes(path), QByteArray("old content"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.txt"}) << "no temporary file left";
}

TEST(FileNames, TheSystemsBytesSurviveTheRoundTrip)
{
    struct Case {
        const char* what;
        QByteArray native;
        QString name;
    };
    // Valid UTF-8 becomes ordinary characters; any other byte is kept as a lone surrogate, U+DC00
    // plus the byte, so E9 becomes U+DCE9 and can be given back. Cut-short, overlong and
    // out-of-range sequences are kept byte by byte. ED B3 A9 would decode to U+DCE9 itself, and if
    // it were accepted it could not be told from a kept E9.
    const std::vector<Case> cases = {
        {"plain", "/tmp/a b.xml", "/tmp/a b.xml"},
        {"UTF-8", "caf\xC3\xA9.xml", QString::fromUtf16(u"caf\u00E9.xml")},
        {"four-byte character", "\xF0\x9F\x8E\xAC.xml", QString::fromUtf16(u"\U0001F3AC.xml")},
        {"Latin-1 byte", "caf\xE9.xml", QString::fromUtf16(u"caf\xDCE9.xml")},
        {"cut-short sequence at the end", "a\xE2\x82", QString::fromUtf16(u"a\xDCE2\xDC82")},
        {"overlong slash", "\xC0\xAF", QString::fromUtf16(u"\xDCC0\xDCAF")},
        {"encoded surrogate", "\xED\xB3\xA9", QString::fromUtf16(u"\xDCED\xDCB3\xDCA9")},
        {"past U+10FFFF", "\xF4\x90\x80\x80", QString::fromUtf16(u"\xDCF4\xDC90\xDC80\xDC80")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Checked in both directions, because two native names with the same text form could not
        // be told apart afterwards.
        EXPECT_EQ(SafeFile::NameFromNative(c.native), c.name);
        EXPECT_EQ(SafeFile::NativeName(c.name), c.native);
    }
    // A name with no kept byte is named as Qt names it.
    const QString ordinary = QString::fromUtf16(u"caf\u00E9 \U0001F3AC.xml");
    // Both must give the same bytes, or the same name would lead to different files depending on
    // whether SafeFile or QFile opens it.
    EXPECT_EQ(SafeFile::NativeName(ordinary), QFile::encodeName(ordinary));
}

TEST_F(Files, AFileNamedInAnotherEncodingIsReadButNotWrittenUnderAnotherName)
{
    // The name is put together from raw bytes and opened by the system call, because QFile takes a
    // QString and encodes it itself.
    const QByteArray native = QFile::encodeName(dir.path()) + "/caf\xE9.xml";
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "abc", 3), 3);
    ::close(fd);

    const QString name = SafeFile::NameFromNative(native);
    EXPECT_EQ(ReadTextFile(name), "abc");
    // Qt would write it as "caf\uFFFD.xml": a different file.
    QString error;
    // The write has to be refused with an error text; the reads after it show that the file under
    // the kept byte still has its old content.
    EXPECT_FALSE(WriteTextFile(name, "new", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadTextFile(name), "abc");
    EXPECT_FALSE(QFileInfo::exists(File(QString::fromUtf16(u"caf\uFFFD.xml"))));
    // Qt cannot name this file to remove it.
    EXPECT_EQ(::unlink(native.constData()), 0);
}
