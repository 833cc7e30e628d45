// Import from the clipboard, the document opener and drops on a real main window.
#include "exchange/intake.h"
#include "layouts/layout_file.h"
#include "exchange_test_support.h"
#include "mainwindow/form1_fixture.h"

#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/program_info.h"
#include "platform/text_editor_box.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ImportExport;

namespace {

const ShownMessage InvalidDataBox{QStringLiteral("Invalid Data"),
                                  QStringLiteral("Data is not a valid Cast or Crew data!\r\nSwitching to Texteditor mode.")};

QString CastText(const QString& firstName)
{
    // The name goes into the attribute as it stands, without escaping, so callers must pass names
    // free of quotes and markup characters.
    return QStringLiteral("<CastInformation><Title>T</Title><Actors><Actor FirstName=\"%1\"/></Actors></CastInformation>")
        .arg(firstName);
}

QString CrewText(const QString& firstName)
{
    return QStringLiteral("<CrewInformation><Title>T</Title><Credits><Credit FirstName=\"%1\" CreditSubtype=\"Director\"/>"
                          "</Credits></CrewInformation>")
        .arg(firstName);
}

// A failed ASSERT leaves only this helper: the test is marked as failed but the caller runs on.
// The file is closed when the function returns, so its content is on disk for the next step.
// Characters outside Latin-1 would be lost.
void PutFile(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toLatin1());
}

// Row 4 is where the first entry of a list lands and column 1 holds the first name, on both
// sheets. An empty string means that no list was imported.
QString FirstCast(Form1& form) { return form.SheetCast->Model().Value(4, 1); }
QString FirstCrew(Form1& form) { return form.SheetCrew->Model().Value(4, 1); }

// Records where the ".ini" files go.
struct RecordingLayoutLoader {
    QStringList loaded;
    // The loader captures this, so the object has to stay where it was built. It answers true for
    // any path, which the program takes as a loaded layout.
    RecordingLayoutLoader()
    {
        Layouts::SetCustomLayoutLoader([this](Form1&, const QString& path) {
            loaded.append(path);
            return true;
        });
    }
    // Takes the loader out again, as it would otherwise point to a destroyed object in later
    // tests.
    ~RecordingLayoutLoader() { Layouts::SetCustomLayoutLoader({}); }
};

// The caller owns the result. A null text leaves the text format out completely, which is how a
// drop of files alone is made; an empty file list likewise adds no URLs.
QMimeData* Drop(const QString& text, const QStringList& files)
{
    auto* data = new QMimeData;
    if (!text.isNull())
        data->setText(text);
    QList<QUrl> urls;
    for (const QString& file : files)
        urls.append(QUrl::fromLocalFile(file));
    if (!urls.isEmpty())
        data->setUrls(urls);
    return data;
}

// Drops as the window system delivers them: enter, then drop, on the widget under the pointer.
Qt::DropAction DeliverDrop(QWidget* target, const QMimeData& data)
{
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(QPoint(5, 5), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Callers expect IgnoreAction although the drop was accepted: the source then learns of no
    // move and has no reason to delete its original.
    return drop.dropAction();
}

} // namespace

TEST(LoadDataFile, OpensByTheNamesEnding)
{
    TestEnvironment env;
    // Declared before the forms, so it is destroyed after them and the recording loader stays
    // installed for as long as a form exists.
    RecordingLayoutLoader layouts;
    const QString xml = env.programFile("a.xml");
    PutFile(xml, CastText("FromXml"));
    PutFile(env.programFile("B.XML"), CastText("FromUpperXml"));
    PutFile(env.programFile("c.txt"), CrewText("FromTxt"));
    PutFile(env.programFile("layout.ini"), "[Layout]\r\nValid=1");
    // Filled for all cases, not just for the plugin mode. A case that reads the clipboard without
    // being asked to would show "FromClipboard" in the cast list.
    env.clipboard.setText(CastText("FromClipboard"));

    struct Case {
        const char* name;
        QString commandLine;
        bool editorMode;
        const char* cast;    // first cast name afterwards
        const char* crew;
        const char* editor;  // the editor's text afterwards
        QStringList layouts;
        ImportExport::ImportResult result;
    };
    using R = ImportExport::ImportResult;
    const QString ini = env.programFile("layout.ini");
    const std::vector<Case> cases = {
        {"quoted path", '"' + xml + '"', false, "FromXml", "", "", {}, R::Imported},
        {"ending in capitals", env.programFile("B.XML"), false, "FromUpperXml", "", "", {}, R::Imported},
        {"unclosed quote", '"' + xml, false, "FromXml", "", "", {}, R::Imported},
        {"plugin mode with blanks", "  -PluginMode ", false, "FromClipboard", "", "", {}, R::Imported},
        {"plugin mode in the editor mode too", "-PluginMode", true, "FromClipboard", "", "", {}, R::Imported},
        {"plugin mode is exact", "-pluginmode", false, "", "", "", {}, R::NotCastCrewData},
        {"text file in the editor mode", env.programFile("c.txt"), true, "", "", "<CrewInformation>", {}, R::NotCastCrewData},
        {"layout in the editor mode", ini, true, "", "", "[Layout]", {}, R::NotCastCrewData},
        {"layout", ini, false, "", "", "", {ini}, R::NotCastCrewData},
        {"other ending", env.programFile("a.doc"), false, "", "", "", {}, R::NotCastCrewData},
        {"lone quote", "\"", false, "", "", "", {}, R::NotCastCrewData},
        {"two quotes", "\"\"", false, "", "", "", {}, R::NotCastCrewData},
        {"empty", "", false, "", "", "", {}, R::NotCastCrewData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case, so that a name found in the grid can only come from this
        // case's file.
        OpenedForm1 form;
        layouts.loaded.clear();
        // The result tells only whether a list was imported. A layout that was handed to its
        // loader, or a text that went into the editor, still gives NotCastCrewData.
        EXPECT_EQ(form->LoadDataFile(c.commandLine, c.editorMode), c.result);
        EXPECT_EQ(FirstCast(*form), c.cast);
        EXPECT_EQ(FirstCrew(*form), c.crew);
        // The expected text is just a beginning, and every string starts with the empty one. The
        // cases without editor text therefore need a check of their own.
        if (*c.editor)
            EXPECT_TRUE(form->text_editor->text().startsWith(QString::fromLatin1(c.editor)));
        else
            EXPECT_TRUE(form->text_editor->text().isEmpty());
        EXPECT_EQ(layouts.loaded, c.layouts);
        // No case may raise a box: an unknown ending or an empty name is passed over in silence.
        EXPECT_TRUE(env.prompts.asked().empty());
    }

    // A name that cannot be read, and two names taken as one, give empty text to the reader.
    for (const QString& commandLine : {env.programFile("missing.xml"), xml + " " + env.programFile("B.XML")}) {
        SCOPED_TRACE(commandLine.toStdString());
        OpenedForm1 form;
        env.prompts.clearLog();
        // The reader's box waits for an answer, so one is queued before the load. Two names in one
        // command line are looked up as a single path, which does not exist.
        env.prompts.answerMessage(Prompts::vbCancel);
        EXPECT_EQ(form->LoadDataFile(commandLine, false), ImportExport::ImportResult::NotCastCrewData);
        EXPECT_EQ(ShownMessages(env.prompts), std::vector<ShownMessage>({InvalidDataBox}));
        EXPECT_EQ(form->shared.XmlBuffer, "");
    }
}

TEST(LoadDataFile, TheCommandLineIsOpenedAtStartUp)
{
    TestEnvironment env;
    const QString path = env.programFile("start up.xml");  // blanks arrive unquoted
    PutFile(path, CrewText("Michael"));
    OpenedForm1 form(path);
    EXPECT_EQ(FirstCrew(*form), "Michael");
    EXPECT_EQ(form->SheetCrew->Model().Value(4, 5), "Director");
    // Importing a crew list also switches the view to it.
    EXPECT_FALSE(form->shared.CastViewActive);
}

TEST(LoadDataFile, WhatIsNoPlainFileOrTooLargeCountsAsUnreadable)
{
    TestEnvironment env;
    const QString pipe = env.programFile("x.xml");  // no writer: an ordinary open would wait for ever
    // mkfifo takes the name in the file system's own encoding, hence encodeName.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = env.programFile("folder.xml");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString huge = env.programFile("huge.xml");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write(CastText("Huge").toLatin1()) > 0);
        // One byte more than 64 MiB, that is 67108865 bytes. The file begins with a valid cast
        // list, so "Huge" in the grid would show that its content was read after all.
        ASSERT_TRUE(file.resize(qint64(64) * 1024 * 1024 + 1));  // sparse
    }
    for (const QString& path : {pipe, folder, huge}) {
        SCOPED_TRACE(path.toStdString());
        OpenedForm1 form;
        env.prompts.clearLog();
        env.prompts.answerMessage(Prompts::vbCancel);
        form->LoadDataFile(path, false);
        EXPECT_EQ(ShownMessages(env.prompts), std::vector<ShownMessage>({InvalidDataBox}));
        EXPECT_EQ(FirstCast(*form), "");
        // In the editor mode the same path gives an empty editor and no box. Only one answer was
        // queued above, and the first load has used it.
        form->LoadDataFile(path, true);
        EXPECT_EQ(form->text_editor->text(), "");
    }
}

TEST(LoadDataFile, AUtf8FileIsReadAsUtf8WhenItSaysSo)
{
    TestEnvironment env;
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // The escape in a UTF-16 literal keeps the accented letter independent of this source file's
    // encoding.
    const QString jose = QString::fromUtf16(u"Jos\u00E9");
    // The last letter is the two bytes C3 A9 in UTF-8 but the single byte E9 in Latin-1. UTF-8
    // read as Latin-1 would give a name of five characters instead of four, so each case fails if
    // the wrong decoding is chosen.
    const QByteArray cast = CastText(jose).toUtf8();
    const std::vector<Case> cases = {
        {"byte order mark", "\xEF\xBB\xBF" + cast},
        {"declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + cast},
        {"code page", CastText(jose).toLatin1()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = env.programFile("list.xml");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closed before the load, since QFile may still hold the written bytes in its buffer.
        file.close();
        OpenedForm1 form;
        form->LoadDataFile(path, false);
        EXPECT_EQ(FirstCast(*form), jose);
        EXPECT_TRUE(env.prompts.asked().empty());
    }
}

TEST(LoadDataFile, ANameThatIsNotUtf8OpensTheFileTheSystemNamed)
{
    TestEnvironment env;
    const QByteArray folder = QFile::encodeName(env.programFolder.path());
    // A lone E9 followed by a full stop is not valid UTF-8, so the name is kept as bytes
    // throughout.
    const QByteArray native = folder + "/caf\xE9.xml";
    // Created with the system call because QFile takes its name as a QString, which cannot carry
    // this byte through a UTF-8 encoding.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray text = CastText("Latin").toLatin1();
    ASSERT_EQ(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
    ::close(fd);

    const char* argv[] = {"marvane", native.constData()};
    // Built from argv as at a real start, so the test covers the whole way from the system's bytes
    // through the command line to the opened file.
    const QString commandLine = ProgramInfo::CommandLineOf(2, argv);
    {
        OpenedForm1 form(commandLine);
        EXPECT_EQ(FirstCast(*form), "Latin");
        EXPECT_TRUE(env.prompts.asked().empty());
    }
    {
        // A file manager's drop names it by its percent-encoded bytes.
        OpenedForm1 form;
        QMimeData data;
        // The slash is excluded from the encoding so that the path keeps its folders, while the
        // byte E9 becomes %E9.
        data.setUrls({QUrl::fromEncoded("file://" + native.toPercentEncoding("/"))});
        EXPECT_EQ(DeliverDrop(form->cb_import, data), Qt::IgnoreAction);
        EXPECT_EQ(FirstCast(*form), "Latin");
        EXPECT_TRUE(env.prompts.asked().empty());
    }
    // Qt cannot name this file to remove it with the folder.
    EXPECT_EQ(::unlink(native.constData()), 0);
}

TEST(ImportFromClipboard, ReadsTheClipboardAndNothingWhenItIsEmpty)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Any earlier content will do. It shows that an import from an empty clipboard clears the
    // buffer and does not just leave it alone.
    form->shared.XmlBuffer = QStringLiteral("old");
    form->menu_import->click();
    EXPECT_EQ(form->shared.XmlBuffer, "") << "no text: no reader and no box";
    EXPECT_TRUE(env.prompts.asked().empty());

    env.clipboard.setText(CastText("Al"));
    form->cb_import->click();
    EXPECT_EQ(FirstCast(*form), "Al");
    // The buffer keeps the text exactly as it was on the clipboard, not a form rebuilt from the
    // grid.
    EXPECT_EQ(form->shared.XmlBuffer, CastText("Al"));
}

TEST(Drops, FilesOpenInTheirOrderAndTextIsImported)
{
    TestEnvironment env;
    OpenedForm1 form;
    PutFile(env.programFile("crew.xml"), CrewText("Crew1"));
    PutFile(env.programFile("cast.xml"), CastText("Cast2"));
    // A drop with files is a file drop, also when it carries their names as text, as file managers do.
    std::unique_ptr<QMimeData> files(Drop(env.programFile("crew.xml") + "\n" + env.programFile("cast.xml"),
                                          {env.programFile("crew.xml"), env.programFile("cast.xml")}));
    // The crew file comes first and the cast file second. Each fills its own sheet, so both names
    // are there afterwards, and the view that is active tells which file was last.
    EXPECT_EQ(DeliverDrop(form->cb_import, *files), Qt::IgnoreAction);
    EXPECT_EQ(FirstCrew(*form), "Crew1");
    EXPECT_EQ(FirstCast(*form), "Cast2");
    EXPECT_TRUE(form->shared.CastViewActive) << "the last file's list";

    // Text alone is imported; on an option button just the same.
    std::unique_ptr<QMimeData> text(Drop(CrewText("Crew3"), {}));
    EXPECT_EQ(DeliverDrop(form->ob_cast, *text), Qt::IgnoreAction);
    EXPECT_EQ(FirstCrew(*form), "Crew3");
    // Had the first drop's file names been imported as text, the reader's box would be in this
    // log.
    EXPECT_TRUE(env.prompts.asked().empty());

    // Text that is no list gets the reader's box.
    env.prompts.answerMessage(Prompts::vbCancel);
    std::unique_ptr<QMimeData> words(Drop(QStringLiteral("hello"), {}));
    // The target here is the main window itself, after a button and an option button.
    EXPECT_EQ(DeliverDrop(&*form, *words), Qt::IgnoreAction);
    EXPECT_EQ(ShownMessages(env.prompts), std::vector<ShownMessage>({InvalidDataBox}));
}

TEST(Drops, OnTheEditorTextReplacesItsTextAndFilesOnlyFillIt)
{
    TestEnvironment env;
    RecordingLayoutLoader layouts;
    OpenedForm1 form;
    form->EditorMode();
    form->text_editor->setText(QStringLiteral("before"));
    // A marker that no dropped text contains, so the checks below can tell which drops write to
    // the buffer.
    form->shared.XmlBuffer = QStringLiteral("buffer");

    std::unique_ptr<QMimeData> text(Drop(CastText("Al"), {}));
    // The editor's viewport is where the pointer is.
    EXPECT_EQ(DeliverDrop(form->text_editor->viewport(), *text), Qt::IgnoreAction);
    EXPECT_EQ(form->text_editor->text(), CastText("Al")) << "replaced, not inserted";
    EXPECT_EQ(form->shared.XmlBuffer, "buffer");
    // Dropped text stays in the editor: it is a valid cast list, yet the grid remains empty.
    EXPECT_EQ(FirstCast(*form), "");

    PutFile(env.programFile("list.xml"), CrewText("Crew1"));
    PutFile(env.programFile("layout.ini"), "[Layout]");
    std::unique_ptr<QMimeData> files(Drop(QString(), {env.programFile("list.xml"), env.programFile("layout.ini")}));
    EXPECT_EQ(DeliverDrop(form->text_editor->viewport(), *files), Qt::IgnoreAction);
    // The XML file fills editor and buffer, then the layout file replaces the editor's text and
    // leaves the buffer as it was.
    EXPECT_EQ(form->text_editor->text(), "[Layout]") << "the last file's text";
    EXPECT_EQ(form->shared.XmlBuffer, CrewText("Crew1")) << "only the XML file sets the buffer";
    EXPECT_EQ(FirstCrew(*form), "");
    // In the editor mode a layout file is text like any other and does not reach the loader.
    EXPECT_TRUE(layouts.loaded.isEmpty());
}

TEST(Drops, ALayoutFileOnTheWindowGoesToTheLayoutLoader)
{
    TestEnvironment env;
    RecordingLayoutLoader layouts;
    OpenedForm1 form;
    PutFile(env.programFile("layout.ini"), "[Layout]");
    // The second name has an unknown ending and no file behind it. It must be passed over without
    // a box and without keeping the layout from being loaded.
    std::unique_ptr<QMimeData> files(Drop(QString(), {env.programFile("layout.ini"), env.programFile("notes.doc")}));
    EXPECT_EQ(DeliverDrop(form->Frame1, *files), Qt::IgnoreAction);
    EXPECT_EQ(layouts.loaded, QStringList({env.programFile("layout.ini")}));
}
