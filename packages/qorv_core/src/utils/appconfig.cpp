/*
 * Keeps the view size and derives two things from it in different ways. The layout tests are
 * evaluated afresh from the size at each call, while the scaling ratios are computed at the first
 * read that finds a usable size and then held until initDesignApp or reset. setViewSize therefore
 * never recomputes ratios itself.
 */
#include "appconfig.h"

#include "sharedimens.h"

#include <QJSEngine>

#include <algorithm>

namespace qorv {

AppConfig::AppConfig(QObject *parent)
    : QObject(parent)
{
}

AppConfig &AppConfig::instance()
{
    static AppConfig config;
    return config;
}

AppConfig *AppConfig::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a function-local static, so the QML engine must not take ownership and
    // delete it.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void AppConfig::setViewSize(const QSizeF &size)
{
    if (size == m_viewSize)
        return;
    // Both tests read m_viewSize, so their old answers are taken before it is overwritten. Going
    // from 800x600 to 800x601 flips the tablet test, because exactly 600 does not count.
    const bool tablet = isTabletDevice();
    const bool win = isWinDevice();
    m_viewSize = size;
    Q_EMIT viewSizeChanged();
    if (tablet != isTabletDevice() || win != isWinDevice())
        Q_EMIT layoutChanged();
}

bool AppConfig::isTabletSize(const QSizeF &size)
{
    return std::min(size.width(), size.height()) > kTabletShortestSide;
}

bool AppConfig::isDesktopPlatform()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return false;
#else
    return true;
#endif
}

double AppConfig::ratioWidth()
{
    if (!m_ratiosComputed)
        computeRatios();
    return m_ratioWidth;
}

double AppConfig::ratioHeight()
{
    if (!m_ratiosComputed)
        computeRatios();
    return m_ratioHeight;
}

void AppConfig::initDesignApp()
{
    computeRatios();
}

void AppConfig::computeRatios()
{
    if (m_viewSize.isEmpty())
        return; // nothing to scale against yet; the ratios stay 1 until a view size is known
    const double rw = m_viewSize.width() / ShareDimens::widthDesign();
    const double rh = m_viewSize.height() / ShareDimens::heightDesign();
    // Set only after a usable size, so an early read does not freeze the ratios at 1, and before
    // the signal, so a slot reading a ratio does not compute again.
    m_ratiosComputed = true;
    if (rw == m_ratioWidth && rh == m_ratioHeight)
        return;
    m_ratioWidth = rw;
    m_ratioHeight = rh;
    Q_EMIT ratiosChanged();
}

void AppConfig::horizontalRotateScreen()
{
    // Desktop windows have no orientation to lock; the phone platforms are not built.
}

} // namespace qorv

namespace qorv {

void AppConfig::reset()
{
    setIsOffline(false);
    setShowOnline(true);
    m_ratiosComputed = false;
    m_ratioWidth = m_ratioHeight = 1;
}

} // namespace qorv
