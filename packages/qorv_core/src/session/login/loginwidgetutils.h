#pragma once

namespace qorv {

/// Screen helpers of the login pages.
class LoginWidgetUtils
{
public:
    /// Portrait only on a tablet-sized screen of a phone platform. Desktop windows do not rotate,
    /// so here it does nothing.
    static void verticalRotateScreen();
};

} // namespace qorv
