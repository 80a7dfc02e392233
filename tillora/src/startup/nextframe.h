#pragma once

#include <functional>

class QObject;
class QQuickWindow;

namespace qorv {

/// Runs work on the GUI thread once the application window's next frame is on the screen. A frame
/// counts only when its scene was taken after the call, so work asked for while a frame is being
/// drawn waits for the one after it. With no window shown (tests of controllers) the work runs on
/// the next turn of the event loop; a window that draws nothing for three seconds (not exposed,
/// minimised) does not hold it longer. Nothing runs once `context` is gone.
class NextFrame
{
public:
    /// Once the next frame is on the screen (swapped).
    static void afterSwap(QObject *context, std::function<void()> work);

    /// The window the application draws in: the first visible Qt Quick window, or null.
    [[nodiscard]] static QQuickWindow *applicationWindow();

    /// How long a window that draws nothing may hold the work.
    static constexpr int MaxWaitMs = 3000;
};

} // namespace qorv
