#pragma once
// Key codes and shift states of the grid's key events, as the program compares them.

#include <Qt>

namespace Grid {

// A-Z 65-90, 0-9 48-57 (keypad 96-105), F1-F24 112-135, Backspace 8, Tab 9, Enter 13, Shift 16, Ctrl 17,
// Alt 18, Esc 27, Space 32, PageUp 33, PageDown 34, End 35, Home 36, Left 37, Up 38, Right 39, Down 40,
// Insert 45, Delete 46, the US punctuation keys 186-192 and 219-222; 0 for keys without a code.
// Shift+Tab (Qt's Backtab) is Tab; a shifted digit is its digit.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
// Exact shift state: 1 Shift, 2 Ctrl, 4 Alt; the keypad flag and Meta do not count.
int ShiftState(Qt::KeyboardModifiers modifiers);
// A key with its exact shift state, for the owner's claimed-key set.
constexpr int KeyWithShift(int keyCode, int shift) { return keyCode | (shift << 16); }

} // namespace Grid
