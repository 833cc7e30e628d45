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
    return {key, key + QLatin1Char('|') + A + QLatin1Char('|') + B};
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
