#pragma once
// The configurator's position and size fields as arithmetic: what a typed key does to a field, what an
// apply gives the control, and where a move button puts it. Values are twips; every sum is taken in 32 bits
// and saturated to the 16-bit range the stored layouts hold, so no input can overflow.

#include <QString>

#include <optional>

namespace Layouts {

inline constexpr int FieldKeyStep = 100;   // "q" and "a"
inline constexpr int FieldMaximum = 20000; // an apply puts larger numbers back to this

qint16 Saturate16(qint64 value);

// The number a field holds: whole numbers (a sign allowed, as pasted text may carry one), saturated to 16
// bits; none for an empty field or text that is no number.
std::optional<int> FieldNumber(const QString& text);

enum class KeyOutcome {
    Pass,     // the field takes the key
    Discard,  // the key is dropped
    Apply,    // the key is dropped and the field's value applied
};

struct FieldKey {
    KeyOutcome Outcome = KeyOutcome::Pass;
    std::optional<QString> NewText;  // written into the field before the outcome
};

// A key typed into one of the four number fields holding fieldText; typed is the key's text (empty for keys
// that type nothing, which always pass).
FieldKey NumberFieldKey(const QString& fieldText, const QString& typed);
// The same for the step field, which "q"/"a" change without applying anything.
FieldKey StepFieldKey(const QString& fieldText, const QString& typed);

struct FieldApply {
    int Value = 0;
    std::optional<QString> NewText;  // "20000" when the number was larger
};
// What an apply of a field gives the control; none (nothing applied) for an empty or non-numeric field.
std::optional<FieldApply> ApplyField(const QString& fieldText);

enum class MoveDirection { Up, Down, Left, Right };

struct MoveResult {
    int Value = 0;             // the control's new Top (up, down) or Left (left, right)
    bool WithinLimit = true;   // false: put at the limit, the position field keeps its text
};
// A move button: position is the control's Top or Left, extent the client area's height or width, size the
// control's height or width. None when the step field holds no number.
std::optional<MoveResult> MoveByStep(MoveDirection direction, int position, const QString& stepText, int extent,
                                     int size);

} // namespace Layouts
