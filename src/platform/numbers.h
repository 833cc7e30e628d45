#pragma once
// Conversions of stored and typed text into numbers, the same on every locale, and the one rounding rule
// of the program: halves go to the even neighbour.

#include <QStringView>
#include <climits>
#include <optional>

namespace Numbers {

// Half to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0); saturates at the int range, NaN gives 0.
int RoundHalfEven(double value);

// Optional blanks around, an optional sign, digits with an optional "." and fraction (".5" and "5." too).
// No thousands separators, no exponent, no locale: "12,5" is no number.
std::optional<double> TextToNumber(QStringView text);

// TextToNumber rounded half to even; no value outside [minimum, maximum].
std::optional<int> TextToInt(QStringView text, int minimum = INT_MIN, int maximum = INT_MAX);

// A number (any non-zero is true) or the words "True"/"False" in any letter case.
std::optional<bool> TextToBool(QStringView text);

} // namespace Numbers
