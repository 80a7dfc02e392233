#pragma once

#include <QFont>
#include <QList>

namespace qorv {

/// What the window's first frame waits for from the platform, loaded on workers while the main
/// thread loads the window: the image-format plugins (Qt Quick reads their list at its first
/// picture, which loads every plugin, Qt PDF's among them), the font database (every text waits
/// for it) and, when the scene graph draws with OpenGL, the OpenGL driver (on a machine without a
/// GPU that driver brings a compiler that takes tens of milliseconds to load). Each part starts
/// once per process; a main thread that needs it meanwhile waits for the worker (Qt's and the
/// driver's own locks) instead of loading it a second time.
struct PlatformWarmup
{
    /// Starts every part; call as soon as the application object exists.
    static void start();
    /// Starts the image-format plugins only (for runs without a window of their own to show).
    static void startImageFormats();
    /// Loads on the calling thread, the GUI thread, the font engines of `fonts`, which the first
    /// page's first layout would load otherwise: each thread keeps its own, so the workers cannot
    /// do it. Called while the type loader compiles the window, when this thread would only wait.
    /// (The platform's check whether OpenGL may draw on another thread stays with the first
    /// window: asked here, it waits for the worker that loads the driver, and the window with it.)
    static void warmGuiThread(const QList<QFont> &fonts);
};

} // namespace qorv
