// Key codes of the windowing stand-in as the form kit reads them: characters
// as their code-page-850 byte, control characters as themselves (Ctrl+A 1 to
// Ctrl+Z 26), and keys without a character as 0x100 plus their scan code.
#pragma once

enum {
    FORM_KEY_CTRL_A = 0x01,
    FORM_KEY_CTRL_C = 0x03,
    FORM_KEY_BACKSPACE = 0x08,
    FORM_KEY_TAB = 0x09,
    FORM_KEY_ENTER = 0x0D,
    FORM_KEY_CTRL_V = 0x16,
    FORM_KEY_CTRL_X = 0x18,
    FORM_KEY_ESC = 0x1B,
    FORM_KEY_SHIFT_TAB = 0x10F,
    FORM_KEY_F1 = 0x13B, // F2 to F10 follow
    FORM_KEY_HOME = 0x147,
    FORM_KEY_UP = 0x148,
    FORM_KEY_PAGE_UP = 0x149,
    FORM_KEY_LEFT = 0x14B,
    FORM_KEY_RIGHT = 0x14D,
    FORM_KEY_END = 0x14F,
    FORM_KEY_DOWN = 0x150,
    FORM_KEY_PAGE_DOWN = 0x151,
    FORM_KEY_DELETE = 0x153,
    FORM_KEY_CTRL_END = 0x175,
    FORM_KEY_CTRL_HOME = 0x177,
};
