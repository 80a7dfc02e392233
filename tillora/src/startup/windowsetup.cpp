#include "windowsetup.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <cmath>

namespace qorv {

WindowOptions WindowSetup::optionsFor(const QSizeF &viewSize)
{
    const QSize size(
        int(std::lround(viewSize.width())) + kFrameWidth, int(std::lround(viewSize.height())) + kFrameHeight);
    return WindowOptions{size, size, true};
}

bool WindowSetup::appliesHere()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

void WindowSetup::prepare(QQuickWindow *window)
{
    prepare(window, appliesHere());
}

void WindowSetup::prepare(QQuickWindow *window, bool onWindows)
{
    if (!window || !onWindows)
        return;
    // The view's size as the window was made, before full screen changes it.
    const WindowOptions options = optionsFor(window->size());
    window->showFullScreen();

    // Applying the options takes the window out of full screen (and out of maximised or
    // minimised). They are outer sizes; Qt sizes a window by its content, so the frame, known
    // once the window is a normal one, comes off.
    window->showNormal();
    const QMargins frame = window->frameMargins();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    window->setMinimumSize(options.minimumSize - frameSize);
    window->resize(options.size - frameSize);
    if (options.centred) {
        if (const QScreen *screen = window->screen()) {
            const QRect area = screen->availableGeometry();
            window->setFramePosition(area.center() - QPoint(options.size.width() / 2, options.size.height() / 2));
        }
    }
    window->show();
    window->requestActivate();

    // The window opens full screen; leaving full screen gives the size above, never less.
    window->showFullScreen();
}

} // namespace qorv
