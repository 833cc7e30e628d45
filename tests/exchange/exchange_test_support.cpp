/*
 * Turns what a run showed and what a sheet holds into plain values that tests can compare.
 * ShownMessages reads the boxes back from the scripted prompts, and Expected builds the matching
 * title and text from a message key, so the two can be set side by side. LoadSheet fills a sheet
 * from a JSON fixture read by FixtureBytes.
 */
#include "exchange_test_support.h"

#include "platform/grid_model.h"
#include "sheets/reference_tables.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

// Other prompts, such as file dialogs, are dropped, so an index here can differ from the index in
// prompts.asked().
std::vector<ShownMessage> ShownMessages(const ScriptedPrompts& prompts)
{
    std::vector<ShownMessage> shown;
    for (const AskedPrompt& p : prompts.asked())
        if (p.kind == AskedPrompt::Message)
            shown.push_back({p.title, p.text});
    return shown;
}

ShownMessage Expected(const QString& key, const QString& A, const QString& B)
{
    if (key == u"CharacterNotFound")
        return {QStringLiteral("Character not found"), A};
    if (key == u"MergeRoles")
        return {QStringLiteral("Merge of roles"), QStringLiteral("Merged roles for actor ") + A + "\r\n to " + B};
    // The surplus is counted from A, the full role: 43 characters are reported as 3 too long.
    if (key == u"ShortenRole")
        return {QStringLiteral("RoleName too long"),
                QStringLiteral("RoleName '") + A + "'\r\nof actor " + B + " is " + QString::number(A.size() - 40)
                    + " character(s) too long!\r\nIt has been shortened to 40 characters!"};
    if (key == u"MissingCredit")
        return {QStringLiteral("CreditType missing"), QStringLiteral("CreditType for crew member ") + A
                    + " is missing.\r\nImport in DVDProfiler will not be possible!"};
    // Here B, the credit type, comes before A, the crew member, in the text.
    if (key == u"InvalidCreditType")
        return {QStringLiteral("Invalid Credit Type"), QStringLiteral("The credit type ") + B + " for crew member " + A
                    + " is invalid!\r\nImport in DVD Profiler will not be possible."};
    // An unknown key fails the test at this point, and the empty message returned keeps the test
    // running.
    ADD_FAILURE() << "no expected text for " << key.toStdString();
    return {};
}

void AnswerOk(ScriptedPrompts& prompts, int n)
{
    for (int i = 0; i < n; ++i)
        prompts.answerMessage(Prompts::vbOK);
}

QByteArray FixtureBytes(const QString& name)
{
    QFile file(QStringLiteral(MARVANE_FIXTURES "/exchange/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no fixture " << name.toStdString();
        return {};
    }
    return file.readAll();
}

void LoadSheet(Grid::GridModel& sheet, const QString& fixtureName)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(FixtureBytes(fixtureName), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << fixtureName.toStdString();
    const QJsonObject cells = doc.object().value(QStringLiteral("cells")).toObject();
    // Single cells are set before the rows, so a row value wins where both name the same cell.
    for (auto it = cells.begin(); it != cells.end(); ++it)
        sheet.SetValue(sheet.At(it.key()), it.value().toString());
    const QJsonArray rows = doc.object().value(QStringLiteral("rows")).toArray();
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonArray row = rows[i].toArray();
        // Data starts at row 4 and columns count from 1: the first value of the second array goes
        // to row 5, column 1. An empty array sets nothing.
        for (int column = 0; column < row.size(); ++column)
            sheet.SetValue(4 + i, column + 1, row[column].toString());
    }
}

QStringList RowCells(const Grid::GridModel& sheet, int row)
{
    return {sheet.Value(row, 1), sheet.Value(row, 2), sheet.Value(row, 3), sheet.Value(row, 4)};
}

const Grid::GridModel& CrewRoles()
{
    // Built on the first call and then shared by all callers for the rest of the program; it is
    // handed out as const because a change would reach every later test.
    static const Grid::GridModel* table = [] {
        auto* model = new Grid::GridModel(30, 8);
        Sheets::FillSheetCrewRoles(*model);
        return model;
    }();
    return *table;
}
