#pragma once
// Key codes, shift states and mouse buttons of the grids' and the window's key and mouse events, decoded
// from Qt's events in one place, as the old forms engine delivered them.

#include <Qt>

class QKeyEvent;

namespace Grid {

// Key codes. Letters are their capital's code (Key::Letter('E') is 69), digits 48-57; the rest as named.
namespace Key {
inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Ctrl = 17, Alt = 18, Pause = 19,
                     CapsLock = 20, Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
                     Left = 37, Up = 38, Right = 39, Down = 40, PrintScreen = 44, Insert = 45, Delete = 46,
                     Menu = 93;
inline constexpr int Digit0 = 48, Keypad0 = 96, KeypadMultiply = 106, KeypadAdd = 107, KeypadSubtract = 109,
                     KeypadDecimal = 110, KeypadDivide = 111;
inline constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119,
                     F9 = 120, F10 = 121, F11 = 122, F12 = 123, F16 = 127, F24 = 135;
// The US punctuation keys.
inline constexpr int Semicolon = 186, Plus = 187, Comma = 188, Minus = 189, Period = 190, Slash = 191,
                     Grave = 192, BracketLeft = 219, Backslash = 220, BracketRight = 221, Apostrophe = 222;
constexpr int Letter(char capital) { return capital; }
} // namespace Key

// Shift state: the sum of the modifiers held.
namespace ShiftMask {
inline constexpr int None = 0, Shift = 1, Ctrl = 2, Alt = 4;
}

// Mouse buttons.
namespace MouseButton {
inline constexpr int None = 0, Left = 1, Right = 2, Middle = 4;
}

// The key code of a Qt key; 0 for keys without a code. Shift+Tab (Qt's Backtab) is Tab; a shifted digit
// of a US keyboard is its digit.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
// Exact shift state of the modifiers; the keypad flag and Meta do not count.
int ShiftState(Qt::KeyboardModifiers modifiers);
// The code and shift state of a key event; Backtab counts as Shift+Tab even when Qt reports no Shift.
int KeyCodeOf(const QKeyEvent& event);
int ShiftStateOf(const QKeyEvent& event);
// The button's code; MouseButton::None for other buttons.
int MouseButtonCode(Qt::MouseButton button);
// A key with its exact shift state, for the owner's claimed-key set.
constexpr int KeyWithShift(int keyCode, int shift) { return keyCode | (shift << 16); }

} // namespace Grid
