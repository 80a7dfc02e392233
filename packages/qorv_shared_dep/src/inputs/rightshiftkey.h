#pragma once

#include <QtGlobal>

namespace qorv {

/// Recognises the right Shift key (USB HID keyboard page 0x07, usage 0xE5) from a key event's key
/// and native scan code, so text fields can swallow it: some Windows keyboards report it in a way
/// that leaves the field's modifier state stuck.
class RightShiftKey
{
public:
    /// xkb key code of the right Shift (evdev 54 + 8): X11 and Wayland.
    static constexpr quint32 kXkbScanCode = 62;
    /// Set-1 scan code of the right Shift: Windows.
    static constexpr quint32 kWindowsScanCode = 0x36;

    [[nodiscard]] static bool matches(int key, quint32 nativeScanCode);
};

} // namespace qorv
