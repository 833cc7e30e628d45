#include "exchange/xml_fast_reader.h"

#include "exchange/xml_format.h"
#include "sheets/sheet_model.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ImportExport {

namespace {

using Char = char16_t;

// Deeper nesting than any cast/crew text has is left to Qt, which reads it in linear time. More attributes
// than MaxAttributes are left to it too, and it refuses them before parsing: this reader's own duplicate
// check is quadratic in the count, so it must stop there as well.
constexpr size_t MaxDepth = 256;

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// What an ASCII character is to the reader: white space, a name character, or one that needs no second
// look inside an attribute value or inside character data.
enum CharClass : std::uint8_t {
    PlainInValue = 1,
    PlainInText = 2,
    NameStart = 4,
    NameChar = 8,
    Space = 16,
    QtAttributeNameChar = 32,  // no name character in XML, but Qt's reading takes it in an attribute name
};

constexpr std::array<std::uint8_t, 128> AsciiClasses()
{
    std::array<std::uint8_t, 128> classes{};
    for (int c = 0x20; c < 0x80; ++c)
        classes[c] = PlainInValue | PlainInText;
    for (char c : {'<', '&'})
        classes[c] = 0;
    for (char c : {'"', '\''})
        classes[c] = PlainInText;
    classes[']'] = PlainInValue;
    classes['\t'] = PlainInText;
    classes['\n'] = PlainInText;
    for (int c = 0; c < 128; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (letter)
            classes[c] |= NameStart | NameChar;
        if ((c >= '0' && c <= '9') || c == '.' || c == '-')
            classes[c] |= NameChar;
    }
    for (char c : {' ', '\t', '\n', '\r'})
        classes[c] |= Space;
    for (char c : {'$', '@', '\\', '^', '`', '{', '}', '~', '\x7f'})
        classes[c] |= QtAttributeNameChar;
    for (int c = 0; c < 0x20; ++c)
        if (!(classes[c] & Space))
            classes[c] |= QtAttributeNameChar;
    return classes;
}

constexpr std::array<std::uint8_t, 128> Classes = AsciiClasses();

bool Is(Char c, CharClass what)
{
    return c < 0x80 && (Classes[c] & what) != 0;
}

bool IsSpace(Char c)
{
    return Is(c, Space);
}

bool IsNameChar(Char c)
{
    return Is(c, NameChar);
}

// A name's hash, built while it is scanned, so that most names that differ are told apart by one compare.
constexpr std::uint32_t HashStep(std::uint32_t hash, Char c)
{
    return hash * 31 + c;
}

constexpr std::uint32_t HashOf(QStringView name)
{
    std::uint32_t hash = 0;
    for (qsizetype i = 0; i < name.size(); ++i)
        hash = HashStep(hash, name.utf16()[i]);
    return hash;
}

// Names and tags compared in place: they are short, and a library call per name costs more.
bool Same(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.utf16()[i] != b.utf16()[i])
            return false;
    return true;
}

enum class Reference { Valid, Invalid, Unsupported };

// The reference at p, which stands at its "&". Valid gives its character and moves p past its ";".
Reference ReadReference(const Char*& p, const Char* end, char32_t& code)
{
    const Char* q = p + 1;
    if (q < end && *q == u'#') {
        ++q;
        const bool hex = q < end && *q == u'x';
        if (hex) {
            ++q;
            // Qt's number parsing takes a "0x" after "&#x" as a prefix; XML does not allow it.
            if (end - q >= 2 && q[0] == u'0' && (q[1] == u'x' || q[1] == u'X'))
                return Reference::Unsupported;
        }
        const Char* digits = q;
        code = 0;
        for (; q < end; ++q) {
            unsigned digit;
            if (*q >= u'0' && *q <= u'9')
                digit = *q - u'0';
            else if (hex && *q >= u'a' && *q <= u'f')
                digit = *q - u'a' + 10;
            else if (hex && *q >= u'A' && *q <= u'F')
                digit = *q - u'A' + 10;
            else
                break;
            // Past the last code point the value stays too large: no overflow, and the reference fails.
            if (code <= 0x10FFFF)
                code = code * (hex ? 16 : 10) + digit;
        }
        if (q == digits || q == end || *q != u';' || !IsXmlChar(code))
            return Reference::Invalid;
        p = q + 1;
        return Reference::Valid;
    }
    struct Entity {
        QStringView name;  // with its ";"
        char32_t character;
    };
    static constexpr Entity entities[] = {
        {u"lt;", u'<'}, {u"gt;", u'>'}, {u"amp;", u'&'}, {u"apos;", u'\''}, {u"quot;", u'"'}};
    // Without a document type no other entity is declared.
    for (const Entity& e : entities) {
        if (end - q >= e.name.size() && Same(QStringView(q, e.name.size()), e.name)) {
            code = e.character;
            p = q + e.name.size();
            return Reference::Valid;
        }
    }
    return Reference::Invalid;
}

void Append(QString& out, char32_t code)
{
    if (QChar::requiresSurrogates(code)) {
        out.append(QChar(QChar::highSurrogate(code)));
        out.append(QChar(QChar::lowSurrogate(code)));
    } else {
        out.append(QChar(char16_t(code)));
    }
}

struct Attribute {
    QStringView name;
    std::uint32_t hash;
    QStringView raw;  // as written between the quotes
    bool plain;       // no reference and no white space to normalise: the value is raw itself
};

// The value of a checked attribute: references replaced, each tab, line feed, carriage return or carriage
// return with line feed one blank. Neither makes the text longer.
QString AttributeValue(const Attribute& a)
{
    if (a.plain)
        return a.raw.toString();
    QString value(a.raw.size(), Qt::Uninitialized);
    Char* out = reinterpret_cast<Char*>(value.data());
    Char* const begin = out;
    const Char* p = a.raw.utf16();
    const Char* end = p + a.raw.size();
    while (p < end) {
        const Char c = *p;
        if (c == u'&') {
            char32_t code = 0;
            ReadReference(p, end, code);
            if (QChar::requiresSurrogates(code)) {
                *out++ = QChar::highSurrogate(code);
                *out++ = QChar::lowSurrogate(code);
            } else {
                *out++ = Char(code);
            }
            continue;
        }
        if (c == u'\r' && p + 1 < end && p[1] == u'\n')
            ++p;
        *out++ = IsSpace(c) ? u' ' : c;
        ++p;
    }
    value.truncate(out - begin);
    return value;
}

// The attributes a row reads, by their place in Wanted.
enum Wanted { FirstName, MiddleName, LastName, Role, Voice, Uncredited, CreditSubtype, Caption, WantedCount };
constexpr QStringView WantedNames[WantedCount] = {u"FirstName", u"MiddleName", u"LastName",      u"Role",
                                                  u"Voice",     u"Uncredited", u"CreditSubtype", u"Caption"};
constexpr std::array<std::uint32_t, WantedCount> WantedHashes = [] {
    std::array<std::uint32_t, WantedCount> hashes{};
    for (int i = 0; i < WantedCount; ++i)
        hashes[i] = HashOf(WantedNames[i]);
    return hashes;
}();

QString ValueOf(const Attribute* a)
{
    return a ? AttributeValue(*a) : QString();
}

bool IsTrue(const Attribute* a)
{
    return a && (a->plain ? Same(a->raw, u"True") : Same(AttributeValue(*a), u"True"));
}

class Reader {
public:
    Reader(QStringView text, const CrewRoleTable& roles)
        : p_(text.utf16()), end_(text.utf16() + text.size()), roles_(roles)
    {
    }

    FastRead Read()
    {
        FastRead result;
        result.outcome = ReadDocument(result.list);
        if (result.outcome != FastReadOutcome::Read)
            result.list = ReadList();
        return result;
    }

private:
    FastReadOutcome ReadDocument(ReadList& list)
    {
        // Qt's reading drops one byte order mark at the start.
        if (p_ < end_ && *p_ == 0xFEFF)
            ++p_;
        if (At(u"<?xml") && !Declaration())
            return stop_;
        SkipSpace();
        if (p_ == end_ || *p_ != u'<')
            return FastReadOutcome::Rejected;
        if (p_ + 1 < end_ && (p_[1] == u'!' || p_[1] == u'?'))
            return FastReadOutcome::Unsupported;
        ++p_;
        QStringView root;
        if (!Name(root))
            return stop_;
        if (root == QLatin1String(CastInformationRoot))
            list.kind = ListKind::Cast;
        else if (root == QLatin1String(CrewInformationRoot))
            list.kind = ListKind::Crew;
        else
            return FastReadOutcome::OtherRoot;
        container_ = list.kind == ListKind::Cast ? QStringView(u"Actors") : QStringView(u"Credits");
        bool empty = false;
        if (!StartTagRest(empty))
            return stop_;
        if (!empty) {
            open_.push_back(root);
            if (!Content(list))
                return stop_;
        }
        SkipSpace();
        if (p_ != end_)
            return *p_ == u'<' && p_ + 1 < end_ && (p_[1] == u'!' || p_[1] == u'?') ? FastReadOutcome::Unsupported
                                                                                    : FastReadOutcome::Rejected;
        return containerSeen_ ? FastReadOutcome::Read : FastReadOutcome::Rejected;
    }

    bool Fail(FastReadOutcome why)
    {
        stop_ = why;
        return false;
    }

    bool At(QStringView literal) const
    {
        return end_ - p_ >= literal.size() && Same(QStringView(p_, literal.size()), literal);
    }

    bool Skip(QStringView literal)
    {
        if (!At(literal))
            return false;
        p_ += literal.size();
        return true;
    }

    // The first character from p on that needs a second look in a value or in character data.
    const Char* SkipPlain(const Char* p, CharClass plain) const
    {
        while (p < end_ && (*p < 0x80 ? (Classes[*p] & plain) != 0 : *p < 0xD800))
            ++p;
        return p;
    }

    // Whether any white space was there.
    bool SkipSpace()
    {
        const Char* start = p_;
        while (p_ < end_ && IsSpace(*p_))
            ++p_;
        return p_ != start;
    }

    // The declaration as XML gives it: version 1.0, then optionally an encoding and a standalone flag.
    // Qt ignores the encoding of a text that is already decoded. Anything else is left to Qt.
    bool Declaration()
    {
        p_ += 5;
        auto quoted = [this](auto&& valid) {
            SkipSpace();
            if (!Skip(u"="))
                return false;
            SkipSpace();
            if (p_ == end_ || (*p_ != u'"' && *p_ != u'\''))
                return false;
            const Char quote = *p_++;
            const Char* start = p_;
            while (p_ < end_ && *p_ != quote)
                ++p_;
            if (p_ == end_ || !valid(QStringView(start, p_)))
                return false;
            ++p_;
            return true;
        };
        auto encodingName = [](QStringView name) {
            if (name.isEmpty() || !((name[0] >= u'a' && name[0] <= u'z') || (name[0] >= u'A' && name[0] <= u'Z')))
                return false;
            for (QChar c : name)
                if (!IsNameChar(c.unicode()))
                    return false;
            return true;
        };
        if (!SkipSpace() || !Skip(u"version") || !quoted([](QStringView v) { return v == u"1.0"; }))
            return Fail(FastReadOutcome::Unsupported);
        bool spaced = SkipSpace();
        if (spaced && Skip(u"encoding")) {
            if (!quoted(encodingName))
                return Fail(FastReadOutcome::Unsupported);
            spaced = SkipSpace();
        }
        if (spaced && Skip(u"standalone")) {
            if (!quoted([](QStringView v) { return v == u"yes" || v == u"no"; }))
                return Fail(FastReadOutcome::Unsupported);
            SkipSpace();
        }
        return Skip(u"?>") || Fail(FastReadOutcome::Unsupported);
    }

    // An ASCII name without a prefix; any other is left to Qt. An attribute's name gives its hash.
    bool Name(QStringView& name, std::uint32_t* attributeHash = nullptr)
    {
        const auto other = [this, attributeHash](Char c) {
            const bool qtTakesIt = attributeHash && Is(c, QtAttributeNameChar);
            return Fail(c >= 0x80 || c == u':' || qtTakesIt ? FastReadOutcome::Unsupported : FastReadOutcome::Rejected);
        };
        if (p_ == end_)
            return Fail(FastReadOutcome::Rejected);
        if (!Is(*p_, NameStart))
            return other(*p_);
        const Char* start = p_;
        const Char* q = p_;
        std::uint32_t h = 0;
        while (q < end_ && IsNameChar(*q))
            h = HashStep(h, *q++);
        p_ = q;
        if (p_ < end_ && (*p_ >= 0x80 || *p_ == u':' || (attributeHash && Is(*p_, QtAttributeNameChar))))
            return other(*p_);
        name = QStringView(start, p_);
        if (attributeHash)
            *attributeHash = h;
        return true;
    }

    // Steps over a character that needed a second look and is neither markup nor a reference.
    bool StepOther()
    {
        const Char c = *p_;
        if (c == 0) {
            // Qt's reading of a NUL depends on what comes before and after it ("]]" then one NUL passes):
            // such a text is Qt's to read.
            return Fail(FastReadOutcome::Unsupported);
        }
        if (c < 0x20) {
            if (!IsSpace(c))
                return Fail(FastReadOutcome::Rejected);
        } else if (c >= 0xD800 && c <= 0xDBFF) {
            // Qt's reading turns a lone surrogate into "?": such a text is Qt's to read.
            if (p_ + 1 == end_ || p_[1] < 0xDC00 || p_[1] > 0xDFFF)
                return Fail(FastReadOutcome::Unsupported);
            ++p_;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return Fail(FastReadOutcome::Unsupported);
        } else if (c >= 0xFFFE) {
            return Fail(FastReadOutcome::Rejected);
        }
        ++p_;
        return true;
    }

    bool CheckReference(char32_t& code)
    {
        switch (ReadReference(p_, end_, code)) {
        case Reference::Valid: return true;
        case Reference::Invalid: return Fail(FastReadOutcome::Rejected);
        case Reference::Unsupported: return Fail(FastReadOutcome::Unsupported);
        }
        return false;
    }

    // The rest of a start tag after its name: its attributes and its end, "/>" (empty) or ">".
    bool StartTagRest(bool& empty)
    {
        attributes_.clear();
        while (true) {
            const bool spaced = SkipSpace();
            if (p_ == end_)
                return Fail(FastReadOutcome::Rejected);
            if (*p_ == u'>') {
                ++p_;
                empty = false;
                return true;
            }
            if (*p_ == u'/') {
                if (p_ + 1 == end_ || p_[1] != u'>')
                    return Fail(FastReadOutcome::Rejected);
                p_ += 2;
                empty = true;
                return true;
            }
            if (!spaced)
                return Fail(FastReadOutcome::Rejected);
            if (attributes_.size() == MaxAttributes)
                return Fail(FastReadOutcome::Unsupported);
            Attribute a;
            if (!Name(a.name, &a.hash))
                return false;
            if (Same(a.name, u"xmlns"))
                return Fail(FastReadOutcome::Unsupported);
            SkipSpace();
            if (!Skip(u"="))
                return Fail(FastReadOutcome::Rejected);
            SkipSpace();
            if (p_ == end_ || (*p_ != u'"' && *p_ != u'\''))
                return Fail(FastReadOutcome::Rejected);
            if (!AttributeRaw(a))
                return false;
            for (const Attribute& before : attributes_)
                if (before.hash == a.hash && Same(before.name, a.name))
                    return Fail(FastReadOutcome::Rejected);
            attributes_.push_back(a);
        }
    }

    // Checks a quoted value, p_ at its opening quote.
    bool AttributeRaw(Attribute& a)
    {
        const Char quote = *p_++;
        const Char* start = p_;
        bool plain = true;
        while (true) {
            p_ = SkipPlain(p_, PlainInValue);
            if (p_ == end_)
                return Fail(FastReadOutcome::Rejected);
            const Char c = *p_;
            if (c == quote)
                break;
            if (c == u'<')
                return Fail(FastReadOutcome::Rejected);
            plain = plain && c != u'&' && !IsSpace(c);
            if (c == u'&') {
                char32_t code = 0;
                if (!CheckReference(code))
                    return false;
            } else if (!StepOther()) {
                return false;
            }
        }
        a.raw = QStringView(start, p_);
        a.plain = plain;
        ++p_;
        return true;
    }

    // Character data up to the next "<" or the end, kept in capture when there is one: references
    // replaced, a carriage return with or without a line feed one line feed.
    bool Text(QString* capture)
    {
        const Char* run = p_;  // not yet kept
        auto keep = [&](const Char* upTo) {
            if (capture && upTo > run)
                capture->append(QStringView(run, upTo));
        };
        while ((p_ = SkipPlain(p_, PlainInText)) < end_) {
            const Char c = *p_;
            if (c == u'<')
                break;
            if (c == u'&') {
                keep(p_);
                char32_t code = 0;
                if (!CheckReference(code))
                    return false;
                if (capture)
                    Append(*capture, code);
                run = p_;
            } else if (c == u']') {
                if (At(u"]]>"))
                    return Fail(FastReadOutcome::Rejected);
                ++p_;
            } else if (c == u'\r') {
                keep(p_);
                ++p_;
                if (p_ < end_ && *p_ == u'\n')
                    ++p_;
                if (capture)
                    capture->append(QChar(u'\n'));
                run = p_;
            } else if (!StepOther()) {
                return false;
            }
        }
        keep(p_);
        return true;
    }

    // Everything inside the root, up to and including its end tag.
    bool Content(ReadList& list)
    {
        enum class Region { Other, Title, Container };
        Region region = Region::Other;  // what the open child of the root is
        bool titleSeen = false;
        while (true) {
            if (!Text(region == Region::Title ? &list.title : nullptr))
                return false;
            if (p_ == end_)
                return Fail(FastReadOutcome::Rejected);
            ++p_;  // the "<"
            if (p_ < end_ && *p_ == u'/') {
                ++p_;
                QStringView name;
                if (!Name(name))
                    return false;
                if (!Same(name, open_.back()))
                    return Fail(FastReadOutcome::Rejected);
                SkipSpace();
                if (!Skip(u">"))
                    return Fail(FastReadOutcome::Rejected);
                open_.pop_back();
                if (open_.size() == 1)
                    region = Region::Other;
                if (open_.empty())
                    return true;
                continue;
            }
            if (p_ < end_ && (*p_ == u'!' || *p_ == u'?'))
                return Fail(FastReadOutcome::Unsupported);
            QStringView name;
            bool empty = false;
            if (!Name(name) || !StartTagRest(empty))
                return false;
            if (open_.size() == 1) {
                if (!titleSeen && Same(name, u"Title")) {
                    titleSeen = true;
                    region = Region::Title;
                } else if (!containerSeen_ && Same(name, container_)) {
                    containerSeen_ = true;
                    region = Region::Container;
                }
                if (empty)
                    region = Region::Other;
            } else if (open_.size() == 2 && region == Region::Container) {
                AddRow(name, list);
            }
            if (!empty) {
                if (open_.size() == MaxDepth)
                    return Fail(FastReadOutcome::Unsupported);
                open_.push_back(name);
            }
        }
    }

    void AddRow(QStringView name, ReadList& list) const
    {
        const Attribute* found[WantedCount] = {};
        for (const Attribute& a : attributes_) {
            for (int i = 0; i < WantedCount; ++i) {
                if (a.hash == WantedHashes[i] && Same(a.name, WantedNames[i])) {
                    found[i] = &a;
                    break;
                }
            }
        }
        const bool cast = list.kind == ListKind::Cast;
        std::vector<QString>& cells = list.cells;
        if (Same(name, Sheets::Divider)) {
            cells.push_back(ValueOf(found[Caption]));
            cells.emplace_back();
            cells.emplace_back();
            cells.push_back(Sheets::Divider.toString());
            if (!cast)
                cells.emplace_back();
            return;
        }
        cells.push_back(ValueOf(found[FirstName]));
        cells.push_back(ValueOf(found[MiddleName]));
        cells.push_back(ValueOf(found[LastName]));
        if (cast) {
            QString role = ValueOf(found[Role]);
            if (IsTrue(found[Voice]))
                role += QStringLiteral(" (voice)");
            if (IsTrue(found[Uncredited]))
                role += QStringLiteral(" (uncredited)");
            cells.push_back(std::move(role));
        } else {
            cells.push_back(ValueOf(found[CreditSubtype]));
            cells.push_back(roles_.Lookup(cells.back()));
        }
    }

    const Char* p_;
    const Char* end_;
    const CrewRoleTable& roles_;
    FastReadOutcome stop_ = FastReadOutcome::Rejected;
    QStringView container_;
    bool containerSeen_ = false;
    std::vector<QStringView> open_;        // the open elements, the root first
    std::vector<Attribute> attributes_;    // of the last start tag
};

} // namespace

FastRead ReadAttributeFormFast(QStringView text, const CrewRoleTable& roles)
{
    return Reader(text, roles).Read();
}

} // namespace ImportExport
