// Qt's own texts follow the interface language: the catalogue chosen for each language, message boxes the
// prompts service builds, and the key names menus show.
#include "mainwindow/form1_fixture.h"

#include "languages/language.h"
#include "languages/message_catalog.h"
#include "languages/qt_translations.h"
#include "platform/menu_item.h"
#include "platform/prompts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>

using namespace Languages;

namespace {

// Asked from Qt, since the folder differs between installations.
const QString kQtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);

// Puts Qt back in English and in its own catalogue folder when a test ends.
struct QtTextsGuard {
    ~QtTextsGuard()
    {
        // English uses no catalogue, so it can be installed while the folder override still
        // stands.
        InstallQtTranslations(LangEnglish);
        SetQtCatalogueFolderOverride(std::nullopt);
    }
};

// Notes how each menu item is drawn: its text (caption, tab, shortcut) and the room kept for shortcuts.
class MenuRecorder final : public QProxyStyle {
public:
    // A fixed base style keeps the menu layout independent of the desktop's style. QProxyStyle
    // takes ownership of the style passed to it.
    MenuRecorder() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // Qt joins caption and shortcut with a tab, so "Clear &All\tCtrl+Shift+F12" is filed under
        // "Clear &All". The ampersand is part of the key, and drawing the item again overwrites
        // its entry.
        if (element == CE_MenuItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
                drawn[item->text.section(QLatin1Char('\t'), 0, 0)] = {item->text, item->reservedShortcutWidth};
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    struct Item {
        QString text;
        int shortcutRoom = 0;
    };
    // Mutable because drawControl is const in QStyle.
    mutable std::map<QString, Item> drawn;
};

// Opens the menu, draws it as it shows and closes it again.
void Draw(QMenu& menu)
{
    // popup() returns at once, where exec() would wait for the user. The grab() that follows
    // paints the menu immediately, which is what calls the recorder.
    menu.popup(QPoint(0, 0));
    (void)menu.grab();
    menu.hide();
}

// A button the box doesn't have leaves its text empty.
struct BoxSeen {
    QString yes, no, cancel;
    int buttons = 0;
};

// Runs one keyed message through Qt's own message box, reads its buttons and answers Cancel.
int AnswerThroughQt(const QString& key, BoxSeen& seen)
{
    // Kept so that the scripted backend can be put back; with none set, the message goes to Qt's
    // own box.
    Prompts::Backend* scripted = &Prompts::backend();
    Prompts::setBackend(nullptr);
    // The timer has to be set before the message is shown, because that call blocks until the box
    // closes. The lambda runs inside the box's own event loop, so seen is still alive when it is
    // written.
    QTimer::singleShot(0, [&seen] {
        QMessageBox* box = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<QMessageBox*>(window); candidate && candidate->isVisible())
                box = candidate;
        if (!box) {
            ADD_FAILURE() << "no message box open";
            // Some other modal window may be holding up the call; it is closed so that the test
            // fails instead of hanging.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        seen.buttons = int(box->buttons().size());
        for (auto [button, text] : {std::pair{QMessageBox::Yes, &seen.yes}, {QMessageBox::No, &seen.no},
                                    {QMessageBox::Cancel, &seen.cancel}})
            if (QAbstractButton* shown = box->button(button))
                *text = shown->text();
        // Clicking the button gives the result a user's click would give. Without a Cancel button
        // the box still has to be closed, or the call would never return.
        if (QAbstractButton* cancel = box->button(QMessageBox::Cancel))
            cancel->click();
        else
            box->close();
    });
    const int result = ShowLocalizedMessage(key);
    Prompts::setBackend(scripted);
    return result;
}

} // namespace

TEST(QtTranslations, EachLanguageTakesTheFirstCatalogueThatLoads)
{
    QtTextsGuard guard;
    // One real catalogue supplies the contents of every whole file below, whatever its name. An
    // unreadable file gives an empty array, which the ASSERT turns into a clear message.
    const QByteArray german = [] {
        QFile file(kQtFolder + QStringLiteral("/qtbase_de.qm"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(german.isEmpty()) << "Qt's German catalogue is missing";

    struct Case {
        std::map<QString, bool> files;  // catalogue name -> whole (else a broken file)
        // Language to the catalogue name expected from InstallQtTranslations, empty where none can
        // be loaded.
        std::map<int, QString> chosen;
    };
    // In the second case Portuguese prefers qtbase_pt_PT to the plain qtbase_pt, and German finds
    // nothing. In the third the broken qtbase_pt_PT is passed over for qtbase_pt, which also
    // serves Brazilian Portuguese for lack of its own. In the fourth the only file is broken, so
    // no catalogue is used.
    const Case cases[] = {
        // What Debian gives: one Portuguese catalogue, the Brazilian one, serves both.
        {{{"qtbase_de", true}, {"qtbase_nl", true}, {"qtbase_pt_BR", true}},
         {{LangEnglish, ""}, {LangGerman, "qtbase_de"}, {LangDutch, "qtbase_nl"},
          {LangPortuguese, "qtbase_pt_BR"}, {LangBrazilPortuguese, "qtbase_pt_BR"}}},
        {{{"qtbase_pt", true}, {"qtbase_pt_BR", true}, {"qtbase_pt_PT", true}},
         {{LangPortuguese, "qtbase_pt_PT"}, {LangBrazilPortuguese, "qtbase_pt_BR"}, {LangGerman, ""}}},
        {{{"qtbase_pt", true}, {"qtbase_pt_PT", false}},
         {{LangPortuguese, "qtbase_pt"}, {LangBrazilPortuguese, "qtbase_pt"}}},
        {{{"qtbase_de", false}}, {{LangGerman, ""}, {LangDutch, ""}}},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that no catalogue of an earlier case can be found.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        for (const auto& [name, whole] : c.files) {
            QFile file(folder.filePath(name + QStringLiteral(".qm")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(whole ? german : QByteArray("not a catalogue"));
        }
        SetQtCatalogueFolderOverride(folder.path());
        // Nothing here returns Qt to English between rounds. The third case ends with a catalogue
        // in use and the fourth expects English texts, so a language without a catalogue must not
        // keep the one before it.
        for (const auto& [language, expected] : c.chosen) {
            SCOPED_TRACE(testing::Message() << folder.path().toStdString() << " " << LanguageName(language).toStdString());
            EXPECT_EQ(InstallQtTranslations(language), expected);
            // Every catalogue here holds German texts: Qt speaks German exactly while one is in use.
            EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                      expected.isEmpty() ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"));
        }
    }
}

TEST(QtTranslations, MessageBoxesSpeakTheInterfaceLanguage)
{
    // Declared first and so destroyed last: Qt goes back to English after the form and the
    // environment are gone.
    QtTextsGuard guard;
    TestEnvironment env;
    OpenedForm1 form;
    struct Case {
        // A pointer to member, so that the table can name a menu item of the form without holding
        // the form.
        MenuItem* Form1::*item;
        const char* yes;
        const char* no;
        const char* cancel;
    };
    // English comes last, after four other languages, so its row checks the way back and not just
    // the starting state.
    for (const Case& c : {Case{&Form1::menu_german, "&Ja", "&Nein", "Abbrechen"},
                          Case{&Form1::menu_dutch, "&Ja", "&Nee", "Annuleren"},
                          Case{&Form1::menu_portuguese, "&Sim", "&Não", "Cancelar"},
                          Case{&Form1::menu_brazilPortuguese, "&Sim", "&Não", "Cancelar"},
                          Case{&Form1::menu_english, "&Yes", "&No", "Cancel"}}) {
        SCOPED_TRACE(c.yes);
        (*form.*c.item)->click();
        // New for each round, so that no text from the previous language can pass for this one.
        BoxSeen seen;
        EXPECT_EQ(AnswerThroughQt(QStringLiteral("SaveCastChanges"), seen), Prompts::vbCancel);
        EXPECT_EQ(seen.buttons, 3);
        EXPECT_EQ(seen.yes, QString::fromUtf8(c.yes));
        EXPECT_EQ(seen.no, QString::fromUtf8(c.no));
        EXPECT_EQ(seen.cancel, QString::fromUtf8(c.cancel));
    }
}

TEST(QtTranslations, MenusShowTheKeyNamesOfTheInterfaceLanguage)
{
    QtTextsGuard guard;
    TestEnvironment env;
    OpenedForm1 form;
    MenuRecorder recorder;
    QMenu* file = form->PopupOf(form->menu_file);
    QMenu* edit = form->PopupOf(form->menu_edit);
    ASSERT_TRUE(file && edit);
    // setStyle doesn't take ownership, so the menus must let go of the recorder before it is
    // destroyed at the end of the test.
    file->setStyle(&recorder);
    edit->setStyle(&recorder);
    Draw(*file);
    Draw(*edit);
    // If the item was never drawn, operator[] adds an empty entry and the check fails on an empty
    // text.
    EXPECT_TRUE(recorder.drawn[form->menu_export->caption()].text.endsWith(QStringLiteral("\tCtrl+E")));

    form->menu_german->click();
    // Entries of the first drawing are dropped, so only items drawn in German can satisfy the
    // checks. The captions are read anew below because the click may have changed them.
    recorder.drawn.clear();
    Draw(*file);
    Draw(*edit);
    const MenuRecorder::Item exportItem = recorder.drawn[form->menu_export->caption()];
    EXPECT_TRUE(exportItem.text.endsWith(QStringLiteral("\tStrg+E"))) << exportItem.text.toStdString();
    const MenuRecorder::Item clearAll = recorder.drawn[form->menu_clearall->caption()];
    EXPECT_TRUE(clearAll.text.endsWith(QStringLiteral("\tStrg+Umschalt+F12"))) << clearAll.text.toStdString();
    // The room must hold at least the full German key name in the menu's font, or the text would
    // be cut off or run into the caption.
    EXPECT_GE(clearAll.shortcutRoom, QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("Strg+Umschalt+F12")));
    // The recorder was declared after the form and is destroyed before it, so both menus are
    // detached while it still exists.
    file->setStyle(nullptr);
    edit->setStyle(nullptr);
}

// A menu whose captions stay as they were still makes room for longer key names.
TEST(QtTranslations, LanguageChangeResizesMenuShortcutsWithoutACaptionChange)
{
    QtTextsGuard guard;
    // Sets a known start, since the width measured next is the one to compare with.
    InstallQtTranslations(LangEnglish);
    MenuRecorder recorder;
    QMenu menu;
    menu.setStyle(&recorder);
    QAction* action = menu.addAction(QStringLiteral("Clear &All"));
    action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F12")));
    Draw(menu);
    // Copied now, because the German drawing overwrites the entry under the same caption.
    const int englishRoom = recorder.drawn[QStringLiteral("Clear &All")].shortcutRoom;

    // Fatal if Qt's German catalogue isn't installed, as the widths below would then mean nothing.
    ASSERT_EQ(InstallQtTranslations(LangGerman), QStringLiteral("qtbase_de"));
    Draw(menu);
    const MenuRecorder::Item german = recorder.drawn[QStringLiteral("Clear &All")];
    EXPECT_EQ(german.text, QStringLiteral("Clear &All\tStrg+Umschalt+F12"));
    // "Strg+Umschalt+F12" is longer than "Ctrl+Shift+F12", so a menu that kept its earlier layout
    // would fail here.
    EXPECT_GT(german.shortcutRoom, englishRoom);
    EXPECT_GE(german.shortcutRoom, QFontMetrics(menu.font()).horizontalAdvance(QStringLiteral("Strg+Umschalt+F12")));
    menu.setStyle(nullptr);
}

// A message before the window first shows (a file named on the command line) already speaks the language.
TEST(QtTranslations, StartUpTakesTheLanguageBeforeTheWindowShows)
{
    QtTextsGuard guard;
    TestEnvironment env;
    OpenedForm1 form(QStringLiteral("german"));
    // The check below counts only if the window hasn't been shown yet.
    ASSERT_FALSE(form->isVisible());
    // translate() returns the source text when no catalogue has it, so the German word shows that
    // one is already in use.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}
