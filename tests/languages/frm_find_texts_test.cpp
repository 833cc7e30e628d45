// The Find dialog's texts, read back from the dialog as each language's Load leaves it.
#include "common/test_environment.h"
#include "languages/language.h"
#include "languages/print_qstring.h"
#include "languages/window_texts.h"
#include "platform/window_registry.h"
#include "sheets/frm_find.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The defaulted comparison covers all five texts, so one EXPECT_EQ checks the whole dialog.
struct FindTexts {
    QString caption, label, ok, cancel, caseBox;
    bool operator==(const FindTexts&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FindTexts. Without it a mismatch would be reported as raw bytes.
void PrintTo(const FindTexts& t, std::ostream* os)
{
    *os << (QStringList{t.caption, t.label, t.ok, t.cancel, t.caseBox}.join(QStringLiteral(" | "))).toStdString();
}

FindTexts Shown(const frmFind& dialog)
{
    return {dialog.windowTitle(), dialog.label_find->text(), dialog.cb_OK->text(), dialog.cb_cancel->text(),
            dialog.check_casesense->text()};
}

// The current language is copied when the object is declared, so declare it before the first
// assignment to Languages::Language.
struct LanguageRestorer {
    QString previous = Languages::Language;
    ~LanguageRestorer() { Languages::Language = previous; }
};

} // namespace

TEST(FindTexts, EachLanguageFromTheDialogsLoad)
{
    // The last row differs from the first in the check box alone: "case sensitive" is the design
    // text, "Case-sensitive" the English one. That one text tells an untouched dialog from a
    // translated one.
    const std::pair<const char*, FindTexts> cases[] = {
        {"English", {"Find", "Search for", "OK", "Cancel", "Case-sensitive"}},
        {"German", {"Suchen", "Suche nach", "OK", "Abbrechen", "Groß-/Kleinschreibung"}},
        {"Dutch", {"Zoeken", "Zoeken naar", "OK", "Annuleren", "Hoofdlettergevoelig"}},
        {"Portuguese", {"Localizar", "Insira texto a localizar", "OK", "Cancelar", "Sensível a Maiúsculas/Minúsculas"}},
        {"BrazilPortuguese", {"Localizar", "Insira texto a localizar", "OK", "Cancelar", "Sensível a Maiúsculas/Minúsculas"}},
        // No language of the five: the design texts stay.
        {"english", {"Find", "Search for", "OK", "Cancel", "case sensitive"}},
    };
    TestEnvironment env;
    LanguageRestorer restore;
    for (const auto& [language, expected] : cases) {
        Languages::Language = QString::fromLatin1(language);
        const frmFind& dialog = WindowRegistry::Instance().get<frmFind>();
        EXPECT_EQ(Shown(dialog), expected) << language;
        // Each language needs a dialog loaded afresh. The last row depends on it most: it expects
        // the design texts, not the Portuguese ones of the round before.
        WindowRegistry::Instance().unload<frmFind>();
    }
}

TEST(FindTexts, SetterRefusesNamesThatLeadToNoCaptionedControl)
{
    frmFind dialog;
    const Languages::TextSetter set = Languages::WindowTextSetter(dialog);
    EXPECT_TRUE(set(QStringLiteral("frmFind"), QStringLiteral("Caption")));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Caption"));
    EXPECT_TRUE(set(QStringLiteral("label_find"), QStringLiteral("Label")));
    EXPECT_EQ(dialog.label_find->text(), QStringLiteral("Label"));
    // A refused name is reported by the return value, for a control that exists as well as for one
    // that doesn't.
    EXPECT_FALSE(set(QStringLiteral("text_find"), QStringLiteral("typed")));
    EXPECT_FALSE(set(QStringLiteral("no_such_control"), QStringLiteral("x")));
}
