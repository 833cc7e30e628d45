// The window settings ("Save Window Settings", "Reset Window Settings") and the whole key table: what one
// run stores, the next start restores.
#include "form1_fixture.h"

#include "languages/language.h"
#include "platform/forms.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the main window through its menu items, then checks the stored text and what a second
// window started on the same store shows. Size and column widths are written by the save and reset
// commands, while the window's place is written when the window closes, so the tests look at those
// keys at different moments. Values meant for the start are stored before OpenedForm1 is
// constructed. A second OpenedForm1 within one TestEnvironment plays the next run.
const QString kSettings = QStringLiteral("Settings");
const QString kWindow = QStringLiteral("Settings\\Window");

QString Stored(const char* key)
{
    return StoredSetting(kWindow, QString::fromLatin1(key));
}

// Counts from column 1 in screen order, so the same list lands on other logical columns once the
// role switch has moved the role to the front.
void SetWidths(Grid::GridView* sheet, std::initializer_list<double> widths)
{
    int column = 1;
    for (double width : widths)
        sheet->Model().SetColumnWidth(column++, width);
}

} // namespace

// The four widths differ so that a column stored under the wrong key shows up. With the role
// first, screen column 1 holds 41, yet ColumnWidth_Cast_4 must get it, because the keys number the
// columns in name-first order whatever the screen shows.
TEST(SettingsWindow, SaveStoresTheSizeAndTheCastWidthsInLogicalOrder)
{
    TestEnvironment env;
    OpenedForm1 form;
    WindowTwips::Of(&*form)->SetSizeTwips(10500, 9000);
    // First, middle, last name, role.
    SetWidths(form->SheetCast, {21, 22, 23, 41});
    form->menu_roleswitch_Click();
    ASSERT_TRUE(form->shared.RoleSwitch);
    ASSERT_EQ(form->SheetCast->Model().ColumnWidth(1), 41);
    form->menu_savewindowsettings->click();
    EXPECT_EQ(Stored("Width"), QStringLiteral("10500"));
    EXPECT_EQ(Stored("Height"), QStringLiteral("9000"));
    EXPECT_EQ(Stored("ColumnWidth_Cast_1"), QStringLiteral("21"));
    EXPECT_EQ(Stored("ColumnWidth_Cast_2"), QStringLiteral("22"));
    EXPECT_EQ(Stored("ColumnWidth_Cast_3"), QStringLiteral("23"));
    EXPECT_EQ(Stored("ColumnWidth_Cast_4"), QStringLiteral("41"));
    // The place is not part of it.
    EXPECT_EQ(Stored("Top"), QStringLiteral("<none>"));
    EXPECT_EQ(Stored("Left"), QStringLiteral("<none>"));

    // The next start begins in name-first order, gives the role column its width, then switches back.
    ASSERT_TRUE(form->close());
    // Set only after the closing, which writes RoleSwitch itself and would replace the 0 with the
    // mark of the switched window.
    StoreSetting(kSettings, QStringLiteral("RoleSwitch"), QStringLiteral("0"));
    OpenedForm1 next;
    EXPECT_EQ(next->SheetCast->Model().ColumnWidth(1), 21);
    EXPECT_EQ(next->SheetCast->Model().ColumnWidth(4), 41);
}

// Later rounds start from the size the round before stored. If the start or the save counted the
// frame wrongly, the window would grow or shrink from round to round, so three rounds must give
// the same client size and the same stored numbers.
TEST(SettingsWindow, SaveAndRestartRoundsKeepTheOuterSizeAndPlace)
{
    for (const QSize stored : {QSize(11580, 9780), QSize(10500, 8400)}) {
        SCOPED_TRACE(testing::Message() << stored.width() << "x" << stored.height());
        TestEnvironment env;
        StoreSetting(kWindow, QStringLiteral("Width"), QString::number(stored.width()));
        StoreSetting(kWindow, QStringLiteral("Height"), QString::number(stored.height()));
        QSize firstClient;
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            OpenedForm1 form;
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&*form));
            // The size is set before the window is framed; without a frame this would show nothing.
            ASSERT_NE(form->frameGeometry().size(), form->size());
            // The stored size includes the frame and counts 15 twips to the pixel: 11580 x 9780
            // must give 772 x 652 pixels outside, and 10500 x 8400 must give 700 x 560.
            EXPECT_EQ(form->frameGeometry().size(), stored / 15);
            if (round == 1)
                firstClient = form->size();
            EXPECT_EQ(form->size(), firstClient);
            form->menu_savewindowsettings->click();
            EXPECT_EQ(Stored("Width"), QString::number(stored.width()));
            EXPECT_EQ(Stored("Height"), QString::number(stored.height()));
            ASSERT_TRUE(form->close());
            // The place is written by the closing, so it is read only after close(). 500 and 2000
            // are not multiples of 15: a place worked out again from whole pixels, such as 33 x 15
            // = 495 or 133 x 15 = 1995, would drift away from them.
            EXPECT_EQ(Stored("Top"), QStringLiteral("500"));
            EXPECT_EQ(Stored("Left"), QStringLiteral("2000"));
        }
    }
}

// Halves go to the even neighbour, so 20.5 gives 20 but 21.5 gives 22. A width of 0.4 would round
// to 0 and is raised to 1, because a stored 0 makes the next start use the default width instead
// of a narrow column.
TEST(SettingsWindow, WidthsAreRoundedHalfToEvenAndNeverStoredAsZero)
{
    struct Case {
        double width;
        const char* stored;
    };
    const Case cases[] = {{20.5, "20"}, {21.5, "22"}, {20.49, "20"}, {20.51, "21"}, {0.4, "1"}, {255, "255"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        TestEnvironment env;
        OpenedForm1 form;
        form->SheetCast->Model().SetColumnWidth(2, c.width);
        form->SheetCrew->Model().SetColumnWidth(3, c.width);
        form->menu_savewindowsettings_Click();
        EXPECT_EQ(Stored("ColumnWidth_Cast_2"), QString::fromLatin1(c.stored));
        EXPECT_EQ(Stored("ColumnWidth_Crew_3"), QString::fromLatin1(c.stored));
    }
}

// The crew sheet has two credit columns, D and E, but one key for both, ColumnWidth_Crew_4. The
// tick of menu_localizedcrew picks the column, not which one is on screen: in the second and
// fourth case the width comes from the hidden column, so hiding must not lose it.
TEST(SettingsWindow, TheCreditWidthIsTheKeptWidthOfItsColumnAlsoWhileHidden)
{
    struct Case {
        const char* name;
        bool localized;
        bool dHidden;
        const char* stored;
    };
    // D holds 33, E 44: E's width while the localized roles are ticked, else D's.
    const Case cases[] = {
        {"English roles in D", false, false, "33"},
        {"translated roles in E, D hidden", false, true, "33"},
        {"localized roles in E, D hidden", true, true, "44"},
        {"localized ticked but D shown, E hidden", true, false, "44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnvironment env;
        OpenedForm1 form;
        Grid::GridModel& crew = form->SheetCrew->Model();
        crew.SetColumnWidth(4, 33);
        crew.SetColumnWidth(5, 44);
        crew.SetColumnHidden(4, c.dHidden);
        crew.SetColumnHidden(5, !c.dHidden);
        form->menu_localizedcrew->setChecked(c.localized);
        form->menu_savewindowsettings_Click();
        EXPECT_EQ(Stored("ColumnWidth_Crew_4"), QString::fromLatin1(c.stored));
    }
}

// The role column gets 40 and the name columns 20 wherever they stand, so role first means 40 in
// column 1 and 20 in column 4. Of the two credit columns only the one in use goes back to 40; the
// other keeps the 33 it was given.
TEST(SettingsWindow, ResetPutsTheDefaultsBackAndStoresSizeAndWidths)
{
    struct Case {
        const char* name;
        bool localized;
        bool roleFirst;
        double castA, castD, crewD, crewE;
    };
    const Case cases[] = {
        {"name first, English roles", false, false, 20, 40, 40, 33},
        {"role first, localized roles", true, true, 40, 20, 33, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnvironment env;
        StoreSetting(kWindow, QStringLiteral("Top"), QStringLiteral("750"));
        StoreSetting(kWindow, QStringLiteral("Left"), QStringLiteral("900"));
        OpenedForm1 form;
        if (c.roleFirst)
            form->menu_roleswitch_Click();
        // The English interface offers no localized roles.
        if (c.localized) {
            form->menu_german_Click();
            Forms::SetCheck(form->check_crewroleslocalized, true);
        }
        WindowTwips& window = *WindowTwips::Of(&*form);
        window.SetSizeTwips(9000, 7500);
        window.MoveTwips(300, 150);
        // None of these widths equals a default, so a column the reset did not touch can be
        // recognised by its old number.
        SetWidths(form->SheetCast, {11, 12, 13, 14});
        SetWidths(form->SheetCrew, {11, 12, 13, 33, 33});
        ASSERT_EQ(form->menu_localizedcrew->isChecked(), c.localized);

        form->menu_resetwindowsettings->click();
        EXPECT_EQ(window.Width(), 11580);
        EXPECT_EQ(window.Height(), 9780);
        EXPECT_EQ(window.Top(), 500);
        EXPECT_EQ(window.Left(), 2000);
        const Grid::GridModel& cast = form->SheetCast->Model();
        const Grid::GridModel& crew = form->SheetCrew->Model();
        EXPECT_EQ(cast.ColumnWidth(1), c.castA);
        EXPECT_EQ(cast.ColumnWidth(2), 20);
        EXPECT_EQ(cast.ColumnWidth(3), 20);
        EXPECT_EQ(cast.ColumnWidth(4), c.castD);
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(crew.ColumnWidth(column), 20);
        EXPECT_EQ(crew.ColumnWidth(4), c.crewD);
        EXPECT_EQ(crew.ColumnWidth(5), c.crewE);

        EXPECT_EQ(Stored("Width"), QStringLiteral("11580"));
        EXPECT_EQ(Stored("Height"), QStringLiteral("9780"));
        for (const char* key : {"ColumnWidth_Cast_1", "ColumnWidth_Cast_2", "ColumnWidth_Cast_3",
                                "ColumnWidth_Crew_1", "ColumnWidth_Crew_2", "ColumnWidth_Crew_3"})
            EXPECT_EQ(Stored(key), QStringLiteral("20")) << key;
        EXPECT_EQ(Stored("ColumnWidth_Cast_4"), QStringLiteral("40"));
        EXPECT_EQ(Stored("ColumnWidth_Crew_4"), QStringLiteral("40"));
        // The reset moves the window to 500 and 2000 but leaves the stored place alone; that is
        // written when the window closes.
        EXPECT_EQ(Stored("Top"), QStringLiteral("750"));
        EXPECT_EQ(Stored("Left"), QStringLiteral("900"));
    }
}

// A stored width of zero or less is not taken over. The column must come up visible at its
// default: 40 for the role and credit columns, 20 for the first crew column.
TEST(SettingsWindow, AStoredWidthOfZeroStartsTheColumnAtItsDefault)
{
    TestEnvironment env;
    StoreSetting(kWindow, QStringLiteral("ColumnWidth_Cast_4"), QStringLiteral("0"));
    StoreSetting(kWindow, QStringLiteral("ColumnWidth_Crew_4"), QStringLiteral("0"));
    StoreSetting(kWindow, QStringLiteral("ColumnWidth_Crew_1"), QStringLiteral("-5"));
    OpenedForm1 form;
    EXPECT_FALSE(form->SheetCast->Model().ColumnHidden(4));
    EXPECT_EQ(form->SheetCast->Model().ColumnWidth(4), 40);
    EXPECT_FALSE(form->SheetCrew->Model().ColumnHidden(4));
    EXPECT_EQ(form->SheetCrew->Model().ColumnWidth(4), 40);
    EXPECT_EQ(form->SheetCrew->Model().ColumnWidth(1), 20);
}

// Every option mark, the language, the window's place and size and the column widths, closed and started
// again, in both states of each mark.
TEST(SettingsRoundTrip, AFreshStartRestoresWhatTheClosingStored)
{
    // The value lists below are positional, so a new field needs its value at the same place in
    // both of them.
    struct Marks {
        bool append, twoPaths, twoSavePaths, exportResets, onTop, autosave, colorNames, skipMiddle,
            removeSpaces, saveBoth, profiler3, appendToFilename, localized, roleSwitch;
    };
    // Each mark against its default, then each the other way; two save paths need separate paths.
    const Marks rounds[] = {
        {true, true, true, false, true, true, false, true, false, true, false, true, true, true},
        {false, false, false, true, false, false, true, false, true, false, true, false, false, false},
    };
    for (const Marks& m : rounds) {
        SCOPED_TRACE(m.append ? "first round" : "second round");
        TestEnvironment env;
        {
            // The first window lives in a block of its own so that it is gone before the second
            // one opens on the same store.
            OpenedForm1 form;
            form->menu_german_Click();
            Forms::SetCheck(form->check_append, m.append);
            form->menu_twopaths->setChecked(m.twoPaths);
            form->menu_twosavepaths->setChecked(m.twoSavePaths);
            form->menu_exportresetsflag->setChecked(m.exportResets);
            form->menu_alwaysontop->setChecked(m.onTop);
            form->menu_autosave->setChecked(m.autosave);
            form->menu_colornames->setChecked(m.colorNames);
            form->menu_skipmiddlename->setChecked(m.skipMiddle);
            form->menu_removespaces->setChecked(m.removeSpaces);
            form->menu_saveboth->setChecked(m.saveBoth);
            form->mProfiler3Mode->setChecked(m.profiler3);
            form->m_AppendtoFilename->setChecked(m.appendToFilename);
            Forms::SetCheck(form->check_crewroleslocalized, m.localized);
            // Comes before the widths, because the switch moves the role column. In the first
            // round screen column 1 is the role, so its 21 is stored as ColumnWidth_Cast_4, and
            // the next start needs the RoleSwitch mark to bring it back to column 1.
            if (m.roleSwitch)
                form->menu_roleswitch_Click();
            SetWidths(form->SheetCast, {21, 22, 23, 44});  // in the order on screen
            SetWidths(form->SheetCrew, {25, 26, 27, 31, 32});
            WindowTwips& window = *WindowTwips::Of(&*form);
            window.SetSizeTwips(10500, 8400);
            window.MoveTwips(2400, 900);
            // The closing stores the marks and the place but not the size and the widths, so
            // without this command the checks of those would meet defaults.
            form->menu_savewindowsettings_Click();
            ASSERT_TRUE(form->close());
            ASSERT_EQ(env.lifetime.ends(), 1);
        }

        OpenedForm1 form;
        EXPECT_EQ(Languages::Language, QStringLiteral("German"));
        EXPECT_EQ(form->menu_appendcast->isChecked(), m.append);
        EXPECT_EQ(form->check_append->isChecked(), m.append);
        EXPECT_EQ(form->menu_twopaths->isChecked(), m.twoPaths);
        EXPECT_EQ(form->menu_twosavepaths->isChecked(), m.twoSavePaths);
        EXPECT_EQ(form->menu_exportresetsflag->isChecked(), m.exportResets);
        EXPECT_EQ(form->menu_alwaysontop->isChecked(), m.onTop);
        // A restored tick is not enough; the mark must also have been applied to the window
        // itself.
        EXPECT_EQ(env.windowOrder.isTopmost(&*form), m.onTop);
        EXPECT_EQ(form->menu_autosave->isChecked(), m.autosave);
        EXPECT_EQ(form->menu_colornames->isChecked(), m.colorNames);
        EXPECT_EQ(form->menu_skipmiddlename->isChecked(), m.skipMiddle);
        EXPECT_EQ(form->menu_removespaces->isChecked(), m.removeSpaces);
        EXPECT_EQ(form->menu_saveboth->isChecked(), m.saveBoth);
        EXPECT_EQ(form->mProfiler3Mode->isChecked(), m.profiler3);
        EXPECT_EQ(form->m_AppendtoFilename->isChecked(), m.appendToFilename);
        EXPECT_EQ(form->menu_localizedcrew->isChecked(), m.localized);
        EXPECT_EQ(form->shared.RoleSwitch, m.roleSwitch);

        const WindowTwips& window = *WindowTwips::Of(&*form);
        EXPECT_EQ(window.Width(), 10500);
        EXPECT_EQ(window.Height(), 8400);
        EXPECT_EQ(window.Left(), 2400);
        EXPECT_EQ(window.Top(), 900);
        const Grid::GridModel& cast = form->SheetCast->Model();
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(cast.ColumnWidth(column), std::vector<double>({21, 22, 23, 44})[column - 1]) << column;
        const Grid::GridModel& crew = form->SheetCrew->Model();
        EXPECT_EQ(crew.ColumnWidth(1), 25);
        EXPECT_EQ(crew.ColumnWidth(2), 26);
        EXPECT_EQ(crew.ColumnWidth(3), 27);
        // The credit column shown: E with the localized roles of the German interface, else D.
        const int shown = m.localized ? 5 : 4;
        EXPECT_FALSE(crew.ColumnHidden(shown));
        // 9 - shown names the other credit column: 4 for 5, and 5 for 4.
        EXPECT_TRUE(crew.ColumnHidden(9 - shown));
        // Only the shown column is compared, because D and E share one key: the first round stored
        // E's 32, the second D's 31, and the other width was not kept.
        EXPECT_EQ(crew.ColumnWidth(shown), m.localized ? 32 : 31);
    }
}
