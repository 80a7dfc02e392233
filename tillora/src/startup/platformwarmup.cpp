#include "platformwarmup.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImageReader>
#include <QQuickWindow>
#include <QThreadPool>

#include <functional>

#if QT_CONFIG(opengl)
#include <QOpenGLContext>
#endif

namespace qorv {

namespace {

void startOnce(bool &started, std::function<void()> work)
{
    if (started)
        return;
    started = true;
    QThreadPool::globalInstance()->start(std::move(work));
}

bool g_imageFormats = false;
bool g_fonts = false;
bool g_graphics = false;

} // namespace

void PlatformWarmup::startImageFormats()
{
    startOnce(g_imageFormats, [] { QImageReader::supportedImageFormats(); });
}

void PlatformWarmup::warmGuiThread(const QList<QFont> &fonts)
{
    // A font's metrics load the engine its texts are laid out with, into this thread's font cache.
    for (const QFont &font : fonts)
        QFontMetricsF(font).height();
}

void PlatformWarmup::start()
{
    startImageFormats();
    startOnce(g_fonts, [] { QFontDatabase::families(); });
#if QT_CONFIG(opengl)
    // Direct3D, Metal or the software renderer would leave an OpenGL driver unused.
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    startOnce(g_graphics, [] {
        // Making a context loads the driver; the context itself is not needed.
        QOpenGLContext context;
        context.create();
    });
#endif
}

} // namespace qorv
