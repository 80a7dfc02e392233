/*
 * Holds the connectivity flags and the view size, and derives the layout kind, design size and
 * scale ratios. The flag and size setters signal only on a real change. The layout kind follows
 * the view size at once, but the ratios stay as they were until initDesignApp runs, so the size
 * must be set before that call.
 */
#include "appconfig.h"

#include <algorithm>

namespace qorv {

AppConfig &AppConfig::instance()
{
    static AppConfig *config = new AppConfig; // lives for the run
    return *config;
}

AppConfig *AppConfig::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take ownership and delete the instance C++ still uses.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void AppConfig::setOffline(bool offline)
{
    if (m_isOffline == offline)
        return;
    m_isOffline = offline;
    Q_EMIT isOfflineChanged(offline);
}

void AppConfig::setShowOnline(bool show)
{
    if (m_showOnline == show)
        return;
    m_showOnline = show;
    Q_EMIT showOnlineChanged(show);
}

void AppConfig::setViewSize(QSizeF size)
{
    if (m_viewSize == size)
        return;
    m_viewSize = size;
    Q_EMIT viewSizeChanged();
}

bool AppConfig::isTabletDevice() const
{
    // Strictly over 600: 1280 x 800 counts as a tablet, 600 x 1000 does not.
    return std::min(m_viewSize.width(), m_viewSize.height()) > 600;
}

bool AppConfig::isWinDevice() const
{
    return isTabletDevice() && m_desktop;
}

void AppConfig::setDesktopPlatform(bool desktop)
{
    m_desktop = desktop;
    // isWinDevice also depends on m_desktop and is notified through this signal.
    Q_EMIT viewSizeChanged();
}

QSizeF AppConfig::designSize() const
{
    // Tested first, since a desktop view also passes the tablet test.
    if (isWinDevice())
        return {1920, 1080};
    if (isTabletDevice())
        return {744, 1133};
    return {375, 812};
}

void AppConfig::initDesignApp()
{
    const QSizeF d = designSize();
    // A 1280 x 800 desktop view gives 1280 / 1920, about 0.67, and 800 / 1080, about 0.74.
    m_ratioWidth = m_viewSize.width() / d.width();
    m_ratioHeight = m_viewSize.height() / d.height();
    Q_EMIT designChanged();
}

void AppConfig::reset()
{
    setOffline(false);
    setShowOnline(true);
    m_desktop = true;
    setViewSize({1280, 800});
    m_ratioWidth = m_ratioHeight = 1;
}

} // namespace qorv
