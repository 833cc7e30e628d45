// The shared helpers of the main window.
#include "form1_fixture.h"

#include "mainwindow/functions.h"
#include "platform/menu_item.h"

#include <gtest/gtest.h>

TEST(Functions, BoolToNumberStoresBooleansAsOneAndZero)
{
    // There are two ways in: a plain bool gives a number directly, while a QVariant gives a
    // QVariant that may be invalid.
    EXPECT_EQ(functions::BoolToNumber(true), 1);
    EXPECT_EQ(functions::BoolToNumber(false), 0);
    struct Row {
        QVariant value;
        QVariant expected;
    };
    // Accepted are booleans, -1 as another form of true, and zero, also as 0.0. Everything else
    // gives an invalid result, even the number 1 and the texts "1" and "True".
    const Row rows[] = {
        {QVariant(true), QVariant(1)},   {QVariant(false), QVariant(0)},    {QVariant(-1), QVariant(1)},
        {QVariant(0), QVariant(0)},      {QVariant(0.0), QVariant(0)},      {QVariant(1), QVariant()},
        {QVariant(2), QVariant()},       {QVariant(QStringLiteral("1")), QVariant()},
        {QVariant(QStringLiteral("True")), QVariant()}, {QVariant(), QVariant()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value.toString().toStdString());
        const QVariant result = functions::BoolToNumber(row.value);
        // Validity is compared first, because toInt() on an invalid QVariant also returns 0 and
        // would look like a stored false.
        EXPECT_EQ(result.isValid(), row.expected.isValid());
        if (row.expected.isValid()) {
            EXPECT_EQ(result.toInt(), row.expected.toInt());
        }
    }
}

TEST(Functions, LanguageForLangIdLooksAtThePrimaryLanguageAndTwoExactIds)
{
    struct Row {
        int langId;
        const char* language;
    };
    // The low ten bits of a language id are the primary language: 0x0407, 0x0807 and 0x0C07 all
    // end in 0x07, German. Portuguese is matched by the full id instead, so 0x0816 and 0x0416
    // differ and the bare 0x0016 falls through to English.
    const Row rows[] = {
        {0x0407, "German"},     {0x0807, "German"},     {0x0C07, "German"},     {0x0413, "Dutch"},
        {0x0813, "Dutch"},      {0x0816, "Portuguese"}, {0x0416, "BrazilPortuguese"},
        {0x0016, "English"},    {0x0409, "English"},    {0x040C, "English"},    {0x0400, "English"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(functions::LanguageForLangId(row.langId), QString::fromLatin1(row.language)) << row.langId;
}

TEST(Functions, WindowTitleAndHiddenFeatures)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Both titles start with foreign values, so it shows which call changes which.
    // BuildWindowTitle renews only the shared default; the window keeps "Some film" until
    // ApplyWindowTitle copies the default to it.
    form->shared.DefaultWindowTitle = QStringLiteral("My layout");
    form->setWindowTitle(QStringLiteral("Some film"));
    functions::BuildWindowTitle(*form);
    EXPECT_EQ(form->shared.DefaultWindowTitle, QStringLiteral("Marvane v1.5.5"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Some film"));
    functions::ApplyWindowTitle(*form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Marvane v1.5.5"));

    for (bool show : {true, false}) {
        SCOPED_TRACE(show);
        // Made visible before each call, so that its being hidden afterwards is the work of
        // ShowHiddenFeatures. That call hides the configurator even when it shows the other three.
        form->menu_styleconfigurator->setVisible(true);
        functions::ShowHiddenFeatures(*form, show);
        EXPECT_EQ(form->menu_crypt->isVisible(), show);
        EXPECT_EQ(form->menu_setprofilerversion->isVisible(), show);
        EXPECT_EQ(form->menu_findreplace->isVisible(), show);
        EXPECT_FALSE(form->menu_styleconfigurator->isVisible());
        EXPECT_EQ(form->shared.HiddenFeaturesEnabled, show);
    }
}
