#include "connectionbanner.h"

#include "utils/appconfig.h"

namespace qorv {

ConnectionBanner::ConnectionBanner(AppConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
    connect(&m_config, &AppConfig::isOfflineChanged, this, &ConnectionBanner::update);
    connect(&m_config, &AppConfig::showOnlineChanged, this, &ConnectionBanner::update);
    update();
}

ConnectionBanner &ConnectionBanner::instance()
{
    static ConnectionBanner *banner = new ConnectionBanner(AppConfig::instance());
    return *banner;
}

ConnectionBanner *ConnectionBanner::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

ConnectionBanner::State ConnectionBanner::stateFor(bool isOffline, bool showOnline, bool wasOffline)
{
    if (isOffline)
        return {true, false};
    const bool backOnline = showOnline && wasOffline;
    return {backOnline, backOnline};
}

void ConnectionBanner::update()
{
    // showOnline is true at start and false only once the watcher found the network gone, so
    // either flag telling of a loss marks the start of the back-online story.
    if (m_config.isOffline() || !m_config.showOnline())
        m_wasOffline = true;
    const State s = stateFor(m_config.isOffline(), m_config.showOnline(), m_wasOffline);
    if (s.shown == m_shown && s.onlineLook == m_onlineLook)
        return;
    m_shown = s.shown;
    m_onlineLook = s.onlineLook;
    Q_EMIT changed();
}

} // namespace qorv
