/*
 * Turns text into numbers by reading the digits itself, independent of locale, and rounds halves
 * to even. TextToInt and TextToBool build on TextToNumber, and unreadable text gives an empty
 * optional instead of zero.
 */
#include "platform/numbers.h"

#include <climits>
#include <cmath>

namespace Numbers {

int RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // nearbyint follows the current rounding mode, which the program never changes from to-nearest-even.
    const double r = std::nearbyint(value);
    // Compared as doubles before the cast, since converting an out-of-range double to int is
    // undefined.
    if (r >= double(INT_MAX))
        return INT_MAX;
    if (r <= double(INT_MIN))
        return INT_MIN;
    return int(r);
}

std::optional<double> TextToNumber(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    // All digits into one mantissa, divided once: 0.1 + 0.2 style sums never creep in.
    double mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i, ++digits)
        mantissa = mantissa * 10 + (t[i].unicode() - u'0');
    if (i < t.size() && t[i] == u'.') {
        for (++i; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i, ++digits, ++fractionDigits)
            mantissa = mantissa * 10 + (t[i].unicode() - u'0');
    }
    // Rejects a lone sign or point, and anything left over, such as the "e3" in "1e3".
    if (digits == 0 || i != t.size())
        return std::nullopt;
    const double value = mantissa / std::pow(10.0, fractionDigits);
    // Very long digit strings can overflow to infinity, which counts as no number.
    if (!std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> TextToInt(QStringView text, int minimum, int maximum)
{
    const std::optional<double> number = TextToNumber(text);
    if (!number)
        return std::nullopt;
    const double rounded = std::nearbyint(*number);
    // Tested after rounding: with a maximum of 10, "10.5" rounds to 10 and passes, while "10.6"
    // gives 11 and fails.
    if (rounded < double(minimum) || rounded > double(maximum))
        return std::nullopt;
    return int(rounded);
}

std::optional<bool> TextToBool(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> number = TextToNumber(t);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

} // namespace Numbers
