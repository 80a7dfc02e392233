#pragma once

#include <QObject>
#include <QQmlEngine>

namespace qorv {

class AppConfig;

/// When the connection banner stands above page bodies, and in which look. It is shown while
/// the application is offline, in the offline look, and during the short back-online window
/// after a reconnection (AppConfig.showOnline set by the watcher after having been offline), in
/// the online look. It never says "connected" while the application is offline, and the
/// showOnline of a fresh start (no loss of connection yet) shows nothing.
class ConnectionBanner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool onlineLook READ onlineLook NOTIFY changed)

public:
    /// Follows `config` from now on (not default-constructible: QML must use create()).
    explicit ConnectionBanner(AppConfig &config, QObject *parent = nullptr);

    static ConnectionBanner &instance();
    static ConnectionBanner *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] bool shown() const { return m_shown; }
    [[nodiscard]] bool onlineLook() const { return m_onlineLook; }

    /// The rule, for given flags: {shown, onlineLook}.
    struct State
    {
        bool shown = false;
        bool onlineLook = false;
    };
    [[nodiscard]] static State stateFor(bool isOffline, bool showOnline, bool wasOffline);

Q_SIGNALS:
    void changed();

private:
    void update();

    AppConfig &m_config;
    bool m_wasOffline = false;
    bool m_shown = false;
    bool m_onlineLook = false;
};

} // namespace qorv
