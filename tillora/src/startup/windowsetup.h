#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QSize>
#include <QSizeF>

class QQuickWindow;

namespace qorv {

/// The size rule of the application window on Windows, where it starts full screen.
struct WindowOptions
{
    /// The window's outer size, its frame included.
    QSize size;
    /// The least outer size: the start size, so the window never gets smaller than it started.
    QSize minimumSize;
    bool centred = true;
    bool operator==(const WindowOptions &) const = default;
};

/// Prepares the application window at start-up. On Windows: full screen is requested, the window
/// gets the size and the minimum size of the view's logical size plus the frame (16 across, 38
/// down), is centred, shown and focused, and full screen is requested again. Elsewhere the window
/// stays a normal window as the view made it.
class WindowSetup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int kFrameWidth = 16;
    static constexpr int kFrameHeight = 38;

    using QObject::QObject;

    /// The options for a view of `viewSize` logical pixels.
    [[nodiscard]] static WindowOptions optionsFor(const QSizeF &viewSize);
    /// Whether the window rule applies: the program runs on Windows.
    [[nodiscard]] static bool appliesHere();

    /// Applies the start-up steps to `window` (on Windows only).
    Q_INVOKABLE static void prepare(QQuickWindow *window);
    /// The steps themselves, whatever the platform (tests call this with `onWindows` true).
    static void prepare(QQuickWindow *window, bool onWindows);
};

} // namespace qorv
