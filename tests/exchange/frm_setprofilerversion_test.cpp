// The DVD Profiler version dialog: what it shows of the stored choice, what "Continue" stores, the ways
// out that store nothing, and its texts.
#include "exchange/frm_setprofilerversion.h"
#include "mainwindow/form1_fixture.h"

#include "platform/window_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

// The section and its two keys. The tests seed and read back the settings through these same
// names, so a renamed key in the dialog shows up as a failed comparison.
const QString kSettings = QStringLiteral("Settings");
const QString kVersion = QStringLiteral("ProfilerVersion");
const QString kDontAsk = QStringLiteral("ProfilerVersionDontAsk");

// Opens the dialog from its menu item and hands it to act, as the modal run would; returns its result.
int RunDialog(TestEnvironment& env, Form1& form, std::function<void(frmSetProfilerVersion&)> act)
{
    // Neither Accepted (1) nor Rejected (0), so if the menu item opens no dialog the caller's
    // check against either code fails.
    int result = -1;
    // Registered before the click, because the menu handler runs the dialog to its end before it
    // returns. The lambda holds result and act by reference, so it must have run by the time this
    // function returns.
    env.prompts.answerModal([&](QDialog& dialog) {
        // The cast is unchecked. It holds only while the first modal dialog the menu item opens is
        // this one.
        auto& version = static_cast<frmSetProfilerVersion&>(dialog);
        EXPECT_EQ(version.parentWidget(), &form);
        // Shown, as a modal run shows it: Enter reaches only a visible default button.
        version.show();
        act(version);
        // Read after act, since act is what ends the dialog by accepting, rejecting or closing it.
        result = version.result();
        return result;
    });
    form.menu_setprofilerversion_Click();
    return result;
}

} // namespace

TEST(SetProfilerVersion, OpensWithTheStoredChoice)
{
    // nullopt leaves the key out of the settings altogether, which is a different case from
    // storing an empty string: no version at all offers 2.4, an empty one offers 2.5.
    struct Case {
        std::optional<const char*> version;
        std::optional<const char*> dontAsk;
        bool offers24;
        Qt::CheckState remember;
    } cases[] = {
        {std::nullopt, std::nullopt, true, Qt::Unchecked},  // the dialog's own default, unlike start-up's
        {"2.4", "0", true, Qt::Unchecked},
        {"2.5", "1", false, Qt::Checked},
        {"3", "2", false, Qt::PartiallyChecked},
        {"", "x", false, Qt::Unchecked},
        {" 2.4", "7", false, Qt::Unchecked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version.value_or("<none>")) + " / " + c.dontAsk.value_or("<none>"));
        TestEnvironment env;
        // The settings have to be in place before the form is built, because start-up already
        // copies the stored version into the global.
        if (c.version)
            StoreSetting(kSettings, kVersion, QString::fromLatin1(*c.version));
        if (c.dontAsk)
            StoreSetting(kSettings, kDontAsk, QString::fromLatin1(*c.dontAsk));
        OpenedForm1 form;
        RunDialog(env, *form, [&](frmSetProfilerVersion& dialog) {
            // Only an exact "2.4" or a missing key selects the first button. " 2.4" with its
            // leading blank is some other text, so it ends at 2.5, just as "3" does.
            EXPECT_EQ(dialog.ob_profiler24->isChecked(), c.offers24);
            EXPECT_EQ(dialog.ob_profiler25->isChecked(), !c.offers24);
            EXPECT_EQ(dialog.check_remember->checkState(), c.remember);
            // The third state is available only when "2" was stored. With any other value the user
            // can switch the box just between on and off.
            EXPECT_EQ(dialog.check_remember->isTristate(), c.remember == Qt::PartiallyChecked);
            dialog.reject();
        });
    }
}

TEST(SetProfilerVersion, ContinueStoresBothSettingsAndTheGlobal)
{
    struct Case {
        bool pick24;
        Qt::CheckState remember;
        const char* version;
        const char* dontAsk;
    } cases[] = {
        {true, Qt::Unchecked, "2.4", "0"},
        {false, Qt::Checked, "2.5", "1"},
        {true, Qt::PartiallyChecked, "2.4", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version + std::string(" ") + c.dontAsk);
        TestEnvironment env;
        OpenedForm1 form;
        const int result = RunDialog(env, *form, [&](frmSetProfilerVersion& dialog) {
            // Clicked in each case, even where the button is already on: in a new environment the
            // dialog opens at 2.4, so only the second case really changes the selection.
            QTest::mouseClick(c.pick24 ? dialog.ob_profiler24 : dialog.ob_profiler25, Qt::LeftButton);
            dialog.check_remember->setTristate(c.remember == Qt::PartiallyChecked);
            // The stored digits are not Qt's enum values. Qt counts PartiallyChecked as 1 and
            // Checked as 2, while the settings hold "1" for checked and "2" for the third state,
            // so storing the enum as a number would swap the two.
            dialog.check_remember->setCheckState(c.remember);
            QTest::keyClick(&dialog, Qt::Key_Return);  // the default button
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(StoredSetting(kSettings, kVersion), c.version);
        EXPECT_EQ(StoredSetting(kSettings, kDontAsk), c.dontAsk);
        EXPECT_EQ(form->shared.ProfilerVersion, c.version);
        // Once the menu handler has returned, the registry must not hold the dialog any longer.
        EXPECT_EQ(WindowRegistry::Instance().ifLoaded<frmSetProfilerVersion>(), nullptr);
    }
}

TEST(SetProfilerVersion, EscAndTheCloseBoxStoreNothing)
{
    for (bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "close box");
        TestEnvironment env;
        // Both stored values differ from what the lambda selects below (2.4 and a ticked box,
        // which would be "1"), so a write on either way out cannot go unnoticed.
        StoreSetting(kSettings, kVersion, QStringLiteral("2.5"));
        StoreSetting(kSettings, kDontAsk, QStringLiteral("0"));
        OpenedForm1 form;
        const int result = RunDialog(env, *form, [&](frmSetProfilerVersion& dialog) {
            dialog.ob_profiler24->setChecked(true);
            dialog.check_remember->setChecked(true);
            if (esc)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        // Closing a visible QDialog goes through reject(), which is why the close box gives the
        // same result as Esc.
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(StoredSetting(kSettings, kVersion), "2.5");
        EXPECT_EQ(StoredSetting(kSettings, kDontAsk), "0");
        EXPECT_EQ(form->shared.ProfilerVersion, "2.5");
    }
}

// Start-up takes the version into the global with its own default and never asks; the choice and the
// ticked box are there at the next start, and the menu item still opens the dialog.
TEST(SetProfilerVersion, TheNextStartUpKeepsTheChoiceAndAsksNothing)
{
    // One environment spans both starts, so the settings written by the first form are what the
    // second one reads.
    TestEnvironment env;
    {
        // The inner block destroys the first form before the second is built, as a real restart
        // would.
        OpenedForm1 form;
        // With nothing stored the global starts at "2.5" while the dialog offers 2.4. Pressing
        // Continue without touching the buttons therefore changes the version, and the second
        // start below sees "2.4".
        EXPECT_EQ(form->shared.ProfilerVersion, "2.5");
        RunDialog(env, *form, [](frmSetProfilerVersion& dialog) {
            EXPECT_TRUE(dialog.ob_profiler24->isChecked());
            dialog.check_remember->setChecked(true);
            QTest::mouseClick(dialog.cb_continue, Qt::LeftButton);
        });
    }
    // Empties the log of the first run, so that the check after the next start speaks of that
    // start alone.
    env.prompts.clearLog();
    OpenedForm1 form;  // a question at start-up would fail here: no answer is queued
    EXPECT_TRUE(env.prompts.asked().empty());
    EXPECT_EQ(form->shared.ProfilerVersion, "2.4");
    RunDialog(env, *form, [](frmSetProfilerVersion& dialog) {
        EXPECT_TRUE(dialog.ob_profiler24->isChecked());
        EXPECT_EQ(dialog.check_remember->checkState(), Qt::Checked);
        dialog.reject();
    });
}

TEST(SetProfilerVersion, ShowsItsTextsInEnglishGermanAndDutchAndItsDesignOtherwise)
{
    struct Case {
        void (Form1::*language)();
        const char* caption;
        const char* question;
        const char* remember;
        const char* next;
    } cases[] = {
        {&Form1::menu_english_Click, "Set DVD Profiler Version",
         "With which version of DVD Profiler do you want to exchange data?", "Do not ask again", "Continue"},
        {&Form1::menu_german_Click, "DVD Profiler Version einstellen",
         "Mit welcher Version von DVD Profiler möchten Sie Daten austauschen?", "Nicht mehr fragen", "Weiter"},
        {&Form1::menu_dutch_Click, "Kies DVD Profiler versie",
         "Met welke versie van DVD Profiler wilt u gegevens uitwisselen?", "Niet nogmaals vragen", "Doorgaan"},
        {&Form1::menu_portuguese_Click, "Set DVD Profiler Version",
         "With which version of DVD Profiler do you want to exchange data?", "Do not ask again", "Continue"},
        {&Form1::menu_brazilPortuguese_Click, "Set DVD Profiler Version",
         "With which version of DVD Profiler do you want to exchange data?", "Do not ask again", "Continue"},
    };
    // The form is shared by all languages on purpose: texts left over from the previous language
    // can only show if the form lives on.
    TestEnvironment env;
    OpenedForm1 form;
    // German first, so that a language without texts of its own would show German ones if it kept any.
    for (int i : {1, 3, 0, 2, 4}) {
        // The order comes to German, Portuguese, English, Dutch, Brazilian Portuguese. Both
        // languages without texts of their own thus follow one that has them.
        const Case& c = cases[i];
        SCOPED_TRACE(c.caption);
        ((*form).*c.language)();
        RunDialog(env, *form, [&](frmSetProfilerVersion& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(dialog.label_versionquestion->text(), QString::fromUtf8(c.question));
            EXPECT_EQ(dialog.check_remember->text(), QString::fromUtf8(c.remember));
            EXPECT_EQ(dialog.cb_continue->text(), QString::fromUtf8(c.next));
            EXPECT_EQ(dialog.ob_profiler24->text(), "DVD Profiler 2.4");
            EXPECT_EQ(dialog.ob_profiler25->text(), "DVD Profiler 2.5");
            // Rejecting stores nothing, so each language opens the dialog with the same settings.
            dialog.reject();
        });
    }
}
