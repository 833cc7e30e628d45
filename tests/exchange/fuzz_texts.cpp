/*
 * Makes input for fuzz tests out of a fixed stock of markup pieces. One function strings pieces
 * together from nothing, the other damages a text it is given. Both draw only from the caller's
 * generator, so the same seed, text and fragment list give the same result again.
 */
#include "fuzz_texts.h"

const std::vector<QString>& FuzzFragments()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid as a default argument.
    static const std::vector<QString> fragments = [] {
        const char* const utf8[] = {
            "<CastInformation>", "</CastInformation>", "<CrewInformation>", "</CrewInformation>", "<ActorInformation>",
            "<CreditInformation>", "<Title>", "</Title>", "<OriginalTitle>", "</OriginalTitle>", "<Airdate>", "</Airdate>",
            "<Actors>", "</Actors>", "<Credits>", "</Credits>", "<Actor>", "</Actor>", "<Credit>", "</Credit>",
            "<FirstName>", "</FirstName>", "<MiddleName>", "</MiddleName>", "<LastName>", "</LastName>", "<Role>", "</Role>",
            "<CreditSubtype>", "</CreditSubtype>", "<Actor FirstName=\"a\" Role=\"r\" Voice=\"True\"/>",
            "<Credit CreditSubtype=\"Director\"/>", "<Divider Caption=\"d\"/>", "&amp;", "&apos;", "&#233;", "&#8364;",
            "&lt;", "&gt;", "&", ";", "<", ">", "/", "\"", "'", "=", " ", "\r\n", "<!--", "-->", "<![CDATA[", "]]>",
            "<!DOCTYPE x [<!ENTITY e \"&e;\">]>", "&e;", "Name", "\xC3\xA9", "\t", "<?xml version=\"1.0\"?>",
        };
        std::vector<QString> list;
        for (const char* fragment : utf8)
            list.push_back(QString::fromUtf8(fragment));
        return list;
    }();
    return fragments;
}

QString RandomText(std::mt19937& random, const std::vector<QString>& fragments)
{
    QString text;
    // Gives 0 to 59 pieces, so an empty text is possible. The fragment list must not be empty, as
    // its size is a divisor below.
    const int count = int(random() % 60);
    for (int i = 0; i < count; ++i)
        text += fragments[random() % fragments.size()];
    return text;
}

QString Mutated(QString text, std::mt19937& random, const std::vector<QString>& fragments)
{
    const int edits = 1 + int(random() % 4);
    // A cut or a truncation at 0 can use up the text. The loop then stops early, since the next
    // position is taken modulo the text's length.
    for (int i = 0; i < edits && !text.isEmpty(); ++i) {
        const qsizetype at = qsizetype(random() % text.size());
        switch (random() % 5) {
        case 0: text.remove(at, 1 + qsizetype(random() % 12)); break;
        case 1: text.insert(at, fragments[random() % fragments.size()]); break;
        case 2: text[at] = QChar(char16_t(random() % 128)); break;
        case 3: text.truncate(at); break;
        // mid() returns a copy of at most 40 characters before insert() changes the text, so the
        // source may overlap the insertion point.
        case 4: text.insert(at, text.mid(qsizetype(random() % text.size()), 40)); break;
        }
    }
    return text;
}
