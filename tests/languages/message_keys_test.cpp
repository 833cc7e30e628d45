// Every message, input and short-text key that the program's sources use is one the catalogues hold: an
// unknown message key shows nothing and answers OK, so a misspelt question would be taken as answered.
#include "common/scripted_prompts.h"
#include "languages/language.h"
#include "languages/localized_texts.h"
#include "languages/message_catalog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct KeyUse {
    QString key;
    QString place;  // file:line
};

// The first argument of the call whose "(" stands at open: the text up to the first comma or closing
// parenthesis outside brackets and string literals.
QString FirstArgument(const QString& text, qsizetype open)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inString) {
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                inString = false;
            continue;
        }
        if (c == u'"')
            inString = true;
        else if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if ((c == u')' || c == u']' || c == u'}') && depth-- == 0)
            return text.mid(open + 1, i - open - 1);
        else if (c == u',' && depth == 0)
            return text.mid(open + 1, i - open - 1);
    }
    return text.mid(open + 1);
}

// The keys of every call of the three look-ups in the sources below folder, by look-up. A call whose key is
// not a literal goes to nonLiteral, since no scan can check it.
std::map<QString, std::vector<KeyUse>> ScanKeys(const QString& folder, QStringList& nonLiteral)
{
    static const QRegularExpression call(QStringLiteral(R"re(\b(ShowLocalizedMessage|AskLocalizedInput|GetLocalizedText)\s*\()re"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    std::map<QString, std::vector<KeyUse>> uses;
    QDirIterator files(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : call.globalMatch(text)) {
            const QString argument = FirstArgument(text, m.capturedEnd() - 1).trimmed();
            const QString place = QDir(folder).relativeFilePath(path) + u':'
                                  + QString::number(text.left(m.capturedStart()).count(u'\n') + 1);
            // The declarations and definitions of the look-ups themselves.
            if (argument.startsWith(QLatin1String("const QString")) || argument.isEmpty())
                continue;
            bool found = false;
            for (const QRegularExpressionMatch& key : literal.globalMatch(argument)) {
                uses[m.captured(1)].push_back({key.captured(1), place});
                found = true;
            }
            if (!found)
                nonLiteral.append(place + QStringLiteral(": ") + argument);
        }
    }
    return uses;
}

bool CatalogueHolds(const QString& lookUp, const QString& key)
{
    ScriptedPrompts prompts;
    if (lookUp == u"ShowLocalizedMessage") {
        // An unknown key shows no box: the queued answer is left over.
        prompts.answerMessage(Prompts::vbOK);
        Languages::ShowLocalizedMessage(key);
        const bool shown = prompts.pending() == 0;
        if (!shown)
            Prompts::MsgBox(QString(), 0, QString());  // takes the answer left over
        return shown;
    }
    if (lookUp == u"AskLocalizedInput") {
        // An unknown key still shows the box, with no prompt and no title.
        prompts.answerInput(std::nullopt);
        Languages::AskLocalizedInput(key);
        return !prompts.asked().empty() && !prompts.asked().back().text.isEmpty();
    }
    return Languages::GetLocalizedText(key).has_value();
}

} // namespace

TEST(MessageKeys, EveryKeyTheSourcesUseIsInItsCatalogue)
{
    const QString sources = QDir::cleanPath(QStringLiteral(MARVANE_FIXTURES "/../../src"));
    ASSERT_TRUE(QDir(sources).exists()) << sources.toStdString();
    const QString savedLanguage = Languages::Language;
    Languages::Language = Languages::LanguageName(Languages::LangEnglish);

    QStringList nonLiteral;
    const std::map<QString, std::vector<KeyUse>> uses = ScanKeys(sources, nonLiteral);
    EXPECT_TRUE(nonLiteral.isEmpty()) << "give these keys as literals: " << nonLiteral.join(u'\n').toStdString();

    // The scan finds the calls it must: the ask-to-save questions and the entry and save reports.
    std::set<QString> messageKeys;
    if (uses.count(QStringLiteral("ShowLocalizedMessage")))
        for (const KeyUse& use : uses.at(QStringLiteral("ShowLocalizedMessage")))
            messageKeys.insert(use.key);
    for (const char* key : {"SaveCastChanges", "SaveCrewChanges", "ShortenEntry", "SaveFileError", "InvalidData"})
        EXPECT_TRUE(messageKeys.count(QString::fromLatin1(key))) << "the scan missed " << key;

    for (const auto& [lookUp, keys] : uses)
        for (const KeyUse& use : keys)
            EXPECT_TRUE(CatalogueHolds(lookUp, use.key))
                << lookUp.toStdString() << " key \"" << use.key.toStdString() << "\" at " << use.place.toStdString();

    Languages::Language = savedLanguage;
}

TEST(MessageKeys, TheCheckTellsAMisspeltKey)
{
    const QString savedLanguage = Languages::Language;
    Languages::Language = Languages::LanguageName(Languages::LangEnglish);
    EXPECT_TRUE(CatalogueHolds(QStringLiteral("ShowLocalizedMessage"), QStringLiteral("SaveCastChanges")));
    EXPECT_FALSE(CatalogueHolds(QStringLiteral("ShowLocalizedMessage"), QStringLiteral("SaveCastChange")));
    EXPECT_TRUE(CatalogueHolds(QStringLiteral("AskLocalizedInput"), QStringLiteral("SetCustomAppend")));
    EXPECT_FALSE(CatalogueHolds(QStringLiteral("AskLocalizedInput"), QStringLiteral("SetCustomAppendix")));
    EXPECT_TRUE(CatalogueHolds(QStringLiteral("GetLocalizedText"), QStringLiteral("NoCast")));
    EXPECT_FALSE(CatalogueHolds(QStringLiteral("GetLocalizedText"), QStringLiteral("NoCasts")));

    // A key given as a variable cannot be checked, and is reported.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("a.cpp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("void F() { Languages::ShowLocalizedMessage(key, A); GetLocalizedText(QStringLiteral(\"NoCrew\")); }\n");
    file.close();
    QStringList nonLiteral;
    const auto uses = ScanKeys(folder.path(), nonLiteral);
    EXPECT_EQ(nonLiteral, QStringList{QStringLiteral("a.cpp:1: key")});
    ASSERT_EQ(uses.count(QStringLiteral("GetLocalizedText")), 1u);
    EXPECT_EQ(uses.at(QStringLiteral("GetLocalizedText")).front().key, QStringLiteral("NoCrew"));
    Languages::Language = savedLanguage;
}
