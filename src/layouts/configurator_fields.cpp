#include "layouts/configurator_fields.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace Layouts {

qint16 Saturate16(qint64 value)
{
    return qint16(std::clamp<qint64>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

std::optional<int> FieldNumber(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^\\s*([+-]?)0*(\\d+)\\s*$"));
    const QRegularExpressionMatch match = whole.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool negative = match.captured(1) == u"-";
    const QString digits = match.captured(2);
    // More digits than any 16-bit number has saturate without being read.
    if (digits.size() > 6)
        return negative ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint16>::max();
    const qint64 value = digits.toLongLong();
    return Saturate16(negative ? -value : value);
}

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// What is left of a key once "q" and "a" had their turn: control characters pass, digits pass, the rest drops.
KeyOutcome PlainKey(QChar c)
{
    if (c.unicode() < 32 || IsDigit(c))
        return KeyOutcome::Pass;
    return KeyOutcome::Discard;
}

} // namespace

FieldKey NumberFieldKey(const QString& fieldText, const QString& typed)
{
    if (typed.isEmpty())
        return {};
    const QChar c = typed.front();
    if (const std::optional<int> number = FieldNumber(fieldText)) {
        // Written already clamped: a five-character box would cut a longer text before the apply clamps it.
        if (c == u'q')
            return {KeyOutcome::Apply, QString::number(std::min(*number + FieldKeyStep, FieldMaximum))};
        if (c == u'a' && *number > FieldKeyStep)
            return {KeyOutcome::Apply, QString::number(*number - FieldKeyStep)};
    }
    if (c == u'\r' || c == u'\n')
        return {KeyOutcome::Apply, std::nullopt};
    return {PlainKey(c), std::nullopt};
}

FieldKey StepFieldKey(const QString& fieldText, const QString& typed)
{
    if (typed.isEmpty())
        return {};
    const QChar c = typed.front();
    if (const std::optional<int> number = FieldNumber(fieldText)) {
        if (c == u'q')
            return {KeyOutcome::Discard, QString::number(Saturate16(qint64(*number) + FieldKeyStep))};
        if (c == u'a' && *number >= FieldKeyStep)
            return {KeyOutcome::Discard, QString::number(*number - FieldKeyStep)};
    }
    return {PlainKey(c), std::nullopt};
}

std::optional<FieldApply> ApplyField(const QString& fieldText)
{
    const std::optional<int> number = FieldNumber(fieldText);
    if (!number)
        return std::nullopt;
    if (*number > FieldMaximum)
        return FieldApply{FieldMaximum, QString::number(FieldMaximum)};
    return FieldApply{*number, std::nullopt};
}

std::optional<MoveResult> MoveByStep(MoveDirection direction, int position, const QString& stepText, int extent,
                                     int size)
{
    const std::optional<int> step = FieldNumber(stepText);
    if (!step)
        return std::nullopt;
    if (direction == MoveDirection::Up || direction == MoveDirection::Left) {
        const int moved = Saturate16(qint64(position) - *step);
        if (moved < 0)
            return MoveResult{0, false};
        return MoveResult{moved, true};
    }
    const int limit = Saturate16(qint64(extent) - size);
    const int moved = Saturate16(qint64(position) + *step);
    if (moved > limit)
        return MoveResult{limit, false};
    return MoveResult{moved, true};
}

} // namespace Layouts
