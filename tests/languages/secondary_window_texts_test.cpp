// The texts of the Replace All, key and About windows and the credits caption, read back from their widgets in
// every language.
#include "mainwindow/form1_fixture.h"
#include "mainwindow/frm_about.h"
#include "mainwindow/frm_findreplace.h"
#include "mainwindow/frm_inputkey.h"
#include "mainwindow/frm_thanks.h"

#include "languages/language.h"

#include <QAbstractButton>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// What a window shows: its caption for its own name, a control's text for the control's.
QString ShownText(QWidget& window, const QString& name)
{
    // The window's own object name stands for its caption, so one table can hold the caption and
    // the control texts side by side.
    if (name == window.objectName())
        return window.windowTitle();
    QWidget* control = window.findChild<QWidget*>(name);
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    // A name that matches no child, or a child that is neither a label nor a button, ends here.
    // The failure does not stop the test: the null string returned differs from the expected text,
    // so the row's own comparison fails too and names the row.
    ADD_FAILURE() << "no control " << name.toStdString();
    return {};
}

// The index into texts is the position in the test's languages array, so both must keep the same
// order: column 2 is Dutch in each row and "Dutch" there.
struct Row {
    const char* name;
    // English, German, Dutch, Portuguese, Brazilian Portuguese, then the design text for any other language.
    std::array<const char*, 6> texts;
};

// The last row tells English from the design text: "Case-sensitive" in column 0, "Case sensitive"
// in column 5. A window that ran the English texts for an unknown language would fail on it.
const Row kFindReplace[] = {
    {"frmFindReplace", {"Replace All", "Alle ersetzen", "Alles vervangen", "Replace All", "Replace All", "Replace All"}},
    {"label_searchterm", {"Replace", "Ersetze", "Vervangen", "Replace", "Replace", "Replace"}},
    {"label_ReplaceWithString", {"With", "mit", "Met", "With", "With", "With"}},
    {"cb_cancel", {"Cancel", "Abbrechen", "Annuleren", "Cancel", "Cancel", "Cancel"}},
    {"cb_Replace", {"Replace All", "Alle ersetzen", "Alles vervangen", "Replace All", "Replace All", "Replace All"}},
    {"check_CaseSense", {"Case-sensitive", "Groß-/Kleinschreibung", "Hoofdlettergevoelig", "Case-sensitive",
                         "Case-sensitive", "Case sensitive"}},
};

const Row kInputKey[] = {
    {"frm_inputkey", {"Enter Key", "Schlüsseleingabe", "Sleutel opgeven", "Enter Key", "Enter Key", "Enter key"}},
    {"cb_cancel", {"Cancel", "Abbrechen", "Annuleren", "Cancel", "Cancel", "Cancel"}},
    {"cb_OK", {"OK", "OK", "OK", "OK", "OK", "OK"}},
    {"label_inputkey", {"Enter the encryption key:", "Geben Sie den Schlüssel ein:", "Geef de encryptiesleutel:",
                        "Enter the encryption key:", "Enter the encryption key:", "Enter the encryption key:"}},
};

const Row kAbout[] = {
    {"frmAbout", {"About Marvane", "Über Marvane", "Over Marvane", "Acerca Marvane", "Acerca Marvane", "About Marvane"}},
    {"lblDisclaimer", {"Contact:", "Kontakt:", "Contact:", "Contacto:", "Contacto:", "Contact:"}},
    {"cb_thanks", {"Credits", "Credits", "Medewerkers", "Créditos", "Créditos", "Credits"}},
    {"cmdOK", {"OK", "OK", "OK", "OK", "OK", "OK"}},
};

const Row kThanks[] = {
    {"frm_thanks", {"Special Thanks to", "Besonderen Dank an", "Speciale dank aan", "Agradecimentos a",
                    "Agradecimentos a", "Special Thanks to"}},
};

// The names are plain ASCII, but the texts hold letters such as ü and ß, so they are decoded as
// UTF-8.
void ExpectRows(QWidget& window, std::span<const Row> rows, int column)
{
    for (const Row& row : rows)
        EXPECT_EQ(ShownText(window, QString::fromLatin1(row.name)), QString::fromUtf8(row.texts[size_t(column)]))
            << row.name;
}

} // namespace

TEST(SecondaryWindowTexts, EachWindowShowsTheTextsOfTheLanguageCurrentWhenItLoads)
{
    const QString languages[] = {"English", "German", "Dutch", "Portuguese", "BrazilPortuguese", "Klingon"};
    for (int column = 0; column < 6; ++column) {
        SCOPED_TRACE(languages[column].toStdString());
        TestEnvironment env;
        OpenedForm1 form;
        // Start-up loaded About and the credits window in its own language; they take a new one when loaded anew.
        WindowRegistry::Instance().unload<frmAbout>();
        WindowRegistry::Instance().unload<frm_thanks>();
        // Deletions posted with deleteLater wait for the event loop; sending them here gets rid of
        // such windows before the language changes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Languages::Language = languages[column];

        form->menu_findreplace_Click();
        ExpectRows(*WindowRegistry::Instance().ifLoaded<frmFindReplace>(), kFindReplace, column);
        ExpectRows(WindowRegistry::Instance().get<frm_inputkey>(), kInputKey, column);
        form->menu_about_Click();
        ExpectRows(*WindowRegistry::Instance().ifLoaded<frmAbout>(), kAbout, column);
        frm_thanks* thanks = WindowRegistry::Instance().ifLoaded<frm_thanks>();
        // The five known languages run a text procedure that also loads the credits window, which
        // must stay hidden. "Klingon" runs none, so that window is absent until the button's
        // handler is called.
        if (column < 5) {
            ASSERT_NE(thanks, nullptr) << "the About texts load the credits window";
            EXPECT_TRUE(thanks->isHidden());
        } else {
            EXPECT_EQ(thanks, nullptr) << "no text procedure ran to load it";
            WindowRegistry::Instance().ifLoaded<frmAbout>()->cb_thanks_Click();
            thanks = WindowRegistry::Instance().ifLoaded<frm_thanks>();
            ASSERT_NE(thanks, nullptr);
        }
        ExpectRows(*thanks, kThanks, column);
        // The registry is shared by all passes, so the key window is unloaded here to keep this
        // language's texts out of the next pass.
        WindowRegistry::Instance().unload<frm_inputkey>();
    }
}
