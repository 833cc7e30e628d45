/*
 * Maps Qt's keys, modifiers and mouse buttons to the program's own numeric codes. The event
 * functions take a key event apart and pass its parts to the plain ones, so both routes give the
 * same codes, apart from Backtab, whose Shift is added only where the whole event is known.
 */
#include "platform/grid_keys.h"

#include <QKeyEvent>

namespace Grid {

int VirtualKeyCode(int key, Qt::KeyboardModifiers modifiers)
{
    // Qt gives a keypad key and its twin on the main keyboard the same key value; this flag alone
    // tells them apart.
    const bool keypad = modifiers & Qt::KeypadModifier;
    // Qt numbers the letters by their ASCII capitals, which are already the codes wanted.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? Key::Keypad0 : Key::Digit0) + (key - Qt::Key_0);
    // Both numberings run without gaps, so the offset carries over: F3 is 112 + 2 = 114.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return Key::F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Shift: return Key::Shift;
    case Qt::Key_Control: return Key::Ctrl;
    case Qt::Key_Alt: return Key::Alt;
    case Qt::Key_Pause: return Key::Pause;
    case Qt::Key_CapsLock: return Key::CapsLock;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Print: return Key::PrintScreen;
    case Qt::Key_Insert: return Key::Insert;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Menu: return Key::Menu;
    // Shifted digits of a US keyboard.
    case Qt::Key_ParenRight: return Key::Digit0;
    case Qt::Key_Exclam: return Key::Digit0 + 1;
    case Qt::Key_At: return Key::Digit0 + 2;
    case Qt::Key_NumberSign: return Key::Digit0 + 3;
    case Qt::Key_Dollar: return Key::Digit0 + 4;
    case Qt::Key_Percent: return Key::Digit0 + 5;
    case Qt::Key_AsciiCircum: return Key::Digit0 + 6;
    case Qt::Key_Ampersand: return Key::Digit0 + 7;
    // Shift+8 and the keypad's star both arrive as Key_Asterisk: the first must give 56, the
    // second 106.
    case Qt::Key_Asterisk: return keypad ? Key::KeypadMultiply : Key::Digit0 + 8;
    case Qt::Key_ParenLeft: return Key::Digit0 + 9;
    case Qt::Key_Plus: return keypad ? Key::KeypadAdd : Key::Plus;
    case Qt::Key_Minus: return keypad ? Key::KeypadSubtract : Key::Minus;
    case Qt::Key_Period: return keypad ? Key::KeypadDecimal : Key::Period;
    case Qt::Key_Slash: return keypad ? Key::KeypadDivide : Key::Slash;
    // From here on the plain and the shifted character of one US key share a code, so a key keeps
    // its code whether or not Shift is held.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return Key::Semicolon;
    // Equals and plus share a key, so "=" gives the code named Plus; the keypad's plus is told
    // apart in its own case above.
    case Qt::Key_Equal: return Key::Plus;
    case Qt::Key_Comma:
    case Qt::Key_Less: return Key::Comma;
    case Qt::Key_Underscore: return Key::Minus;
    case Qt::Key_Greater: return Key::Period;
    case Qt::Key_Question: return Key::Slash;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return Key::Grave;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return Key::BracketLeft;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return Key::Backslash;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return Key::BracketRight;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return Key::Apostrophe;
    default: return 0;
    }
}

// Each modifier has its own bit, so Ctrl+Shift gives 2 + 1 = 3 and callers can compare the result
// for equality.
int ShiftState(Qt::KeyboardModifiers modifiers)
{
    return ((modifiers & Qt::ShiftModifier) ? ShiftMask::Shift : 0) | ((modifiers & Qt::ControlModifier) ? ShiftMask::Ctrl : 0)
        | ((modifiers & Qt::AltModifier) ? ShiftMask::Alt : 0);
}

int KeyCodeOf(const QKeyEvent& event)
{
    return VirtualKeyCode(event.key(), event.modifiers());
}

int ShiftStateOf(const QKeyEvent& event)
{
    const int shift = ShiftState(event.modifiers());
    // The bit is set with OR because Qt may already have reported Shift; adding 1 a second time
    // would give 2, which means Ctrl.
    return event.key() == Qt::Key_Backtab ? (shift | ShiftMask::Shift) : shift;
}

int MouseButtonCode(Qt::MouseButton button)
{
    // Exactly one button is expected; a combination or an extra button falls to None.
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::None;
    }
}

} // namespace Grid
