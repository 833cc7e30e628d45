/*
 * Copies a fixture tree into a temporary folder, where a run can write freely, and supplies the
 * bytes its results are compared with. FixtureTree::path names both the copy targets and the files
 * a test asks for later, so the two agree. The host and UseElementForm fit the main window to what
 * the runs expect.
 */
#include "batch_test_support.h"
#include "common/test_files.h"

#include "mainwindow/form1.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/sheet_model.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kFixtures = QStringLiteral(MARVANE_FIXTURES "/batch/");

} // namespace

FixtureTree::FixtureTree(const QString& name)
{
    const QDir source(kFixtures + name);
    EXPECT_TRUE(source.exists()) << name.toStdString();
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = path(source.relativeFilePath(file));
        // QFile::copy does not create folders, so a file such as A/A1/x.xml needs its folder made
        // first.
        QDir().mkpath(QFileInfo(target).path());
        EXPECT_TRUE(QFile::copy(file, target)) << target.toStdString();
    }
}

QString FixtureTree::path(const QString& relative) const
{
    return relative.isEmpty() ? dir_.path() : QDir(dir_.path()).filePath(relative);
}

QByteArray ExpectedBytes(const QString& name)
{
    const QByteArray bytes = FileBytes(kFixtures + QStringLiteral("expected/") + name);
    // FileBytes marks a missing file with this text. Unchecked, a missing result would equal a
    // missing expected file.
    EXPECT_NE(bytes, QByteArrayLiteral("<no file>")) << name.toStdString();
    return bytes;
}

void TestBatchHost::ClearSheet()
{
    Grid::GridModel& sheet = (form_.shared.CastViewActive ? form_.SheetCast : form_.SheetCrew)->Model();
    sheet.SetValue(Sheets::DataArea, QString());
    // The title returns to its placeholder, not to an empty cell.
    sheet.SetValue(Sheets::TitleCell, form_.shared.TitlePlaceholder);
    sheet.SetValue(Sheets::OriginalTitleCell, QString());
}

void UseElementForm(Form1& form)
{
    if (form.mProfiler3Mode->isChecked())
        form.mProfiler3Mode_Click();
    ASSERT_FALSE(form.mProfiler3Mode->isChecked());
}
