#include "exchange_test_support.h"

#include <QFile>
#include <gtest/gtest.h>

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
    if (key == u"ShortenRole")
        return {QStringLiteral("RoleName too long"),
                QStringLiteral("RoleName '") + A + "'\r\nof actor " + B + " is " + QString::number(A.size() - 40)
                    + " character(s) too long!\r\nIt has been shortened to 40 characters!"};
    if (key == u"MissingCredit")
        return {QStringLiteral("CreditType missing"), QStringLiteral("CreditType for crew member ") + A
                    + " is missing.\r\nImport in DVDProfiler will not be possible!"};
    if (key == u"InvalidCreditType")
        return {QStringLiteral("Invalid Credit Type"), QStringLiteral("The credit type ") + B + " for crew member " + A
                    + " is invalid!\r\nImport in DVD Profiler will not be possible."};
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
