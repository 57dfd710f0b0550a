/*
 * Translates Qt's keys, modifiers and mouse buttons into Windows key codes and the program's own
 * input types. The functions keep no state, and input without a counterpart gives 0 or nullopt,
 * which callers have to expect.
 */
#include "platform/qt/qt_input.h"

namespace mendrix::qt {

// Runs of consecutive keys are mapped by their offset, the rest one by one. Key_C is 2 past Key_A
// and gives 0x43; Key_F5 is 4 past Key_F1 and gives 0x74.
int windowsKeyCode(int qtKey) {
    // Letters and digits share their codes with ASCII upper case and digits.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 0x41 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 0x30 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace: return 0x08;
        // Qt reports Shift+Tab as Backtab, while Windows has one code for both and leaves Shift to
        // the modifier state.
        case Qt::Key_Tab: case Qt::Key_Backtab: return 0x09;
        // Return is the main key and Enter the one on the keypad; Windows gives them the same
        // code.
        case Qt::Key_Return: case Qt::Key_Enter: return vk::Return;
        case Qt::Key_Shift: return 0x10;
        case Qt::Key_Control: return 0x11;
        case Qt::Key_Alt: return 0x12;
        case Qt::Key_Pause: return 0x13;
        case Qt::Key_CapsLock: return 0x14;
        case Qt::Key_Escape: return vk::Escape;
        case Qt::Key_Space: return 0x20;
        case Qt::Key_PageUp: return 0x21;
        case Qt::Key_PageDown: return 0x22;
        case Qt::Key_End: return 0x23;
        case Qt::Key_Home: return 0x24;
        case Qt::Key_Left: return 0x25;
        case Qt::Key_Up: return vk::Up;
        case Qt::Key_Right: return 0x27;
        case Qt::Key_Down: return vk::Down;
        case Qt::Key_Print: return 0x2C;
        case Qt::Key_Insert: return 0x2D;
        case Qt::Key_Delete: return 0x2E;
        case Qt::Key_Menu: return 0x5D;
        case Qt::Key_NumLock: return 0x90;
        case Qt::Key_ScrollLock: return 0x91;
        default: return 0;
    }
}

// Keyboard modifiers and held mouse buttons end up in one state; those not tested here, such as
// the Meta key, are dropped.
ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    ShiftState s;
    s.shift = modifiers.testFlag(Qt::ShiftModifier);
    s.ctrl = modifiers.testFlag(Qt::ControlModifier);
    s.alt = modifiers.testFlag(Qt::AltModifier);
    s.left = buttons.testFlag(Qt::LeftButton);
    s.right = buttons.testFlag(Qt::RightButton);
    s.middle = buttons.testFlag(Qt::MiddleButton);
    return s;
}

std::optional<MouseButton> mouseButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MouseButton::Left;
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        // Further buttons, such as back and forward, have no counterpart.
        default: return std::nullopt;
    }
}

}  // namespace mendrix::qt
