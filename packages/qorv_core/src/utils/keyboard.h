#pragma once

#include <QtGlobal>

namespace qorv {

/// Keyboard helpers.
class KeyBoard
{
public:
    /// Takes the focus from the input that has it, which closes the system on-screen keyboard;
    /// nothing when no input has the focus.
    static void hide();
    /// The application's numeric keypad shows only while the system keyboard is hidden, that is
    /// while the bottom inset of the screen is 0.
    [[nodiscard]] static bool showsKeypad(qreal bottomInset) { return bottomInset == 0; }
};

} // namespace qorv
