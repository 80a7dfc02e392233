#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QSizeF>

namespace qorv {

/// Device and layout configuration and the two connectivity flags every feature reads.
/// `isOffline` and `showOnline` are written only by the connectivity watcher.
class AppConfig : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isOffline READ isOffline NOTIFY isOfflineChanged)
    Q_PROPERTY(bool showOnline READ showOnline NOTIFY showOnlineChanged)
    Q_PROPERTY(bool isTabletDevice READ isTabletDevice NOTIFY viewSizeChanged)
    Q_PROPERTY(bool isWinDevice READ isWinDevice NOTIFY viewSizeChanged)
    Q_PROPERTY(double ratioWidth READ ratioWidth NOTIFY designChanged)
    Q_PROPERTY(double ratioHeight READ ratioHeight NOTIFY designChanged)

public:
    static AppConfig &instance();
    static AppConfig *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] bool isOffline() const { return m_isOffline; }
    [[nodiscard]] bool showOnline() const { return m_showOnline; }
    void setOffline(bool offline);
    void setShowOnline(bool show);

    /// The window's logical size; the shell keeps it current.
    void setViewSize(QSizeF size);
    [[nodiscard]] QSizeF viewSize() const { return m_viewSize; }
    /// The tablet-and-desktop layout: the shortest side of the view is over 600.
    [[nodiscard]] bool isTabletDevice() const;
    /// A tablet-sized view on a desktop platform.
    [[nodiscard]] bool isWinDevice() const;
    /// Whether this build runs on a desktop platform (always, here; a test hook can say otherwise).
    void setDesktopPlatform(bool desktop);

    /// Design sizes of the three layouts.
    [[nodiscard]] QSizeF designSize() const;
    /// ratioWidth/ratioHeight = view size / design size; computed once here, not on every resize.
    Q_INVOKABLE void initDesignApp();
    [[nodiscard]] double ratioWidth() const { return m_ratioWidth; }
    [[nodiscard]] double ratioHeight() const { return m_ratioHeight; }
    Q_INVOKABLE double w(double designWidth) const { return designWidth * m_ratioWidth; }
    Q_INVOKABLE double h(double designHeight) const { return designHeight * m_ratioHeight; }

    /// Test hook: the start values.
    void reset();

Q_SIGNALS:
    void isOfflineChanged(bool offline);
    void showOnlineChanged(bool show);
    void viewSizeChanged();
    void designChanged();

private:
    bool m_isOffline = false;
    bool m_showOnline = true;
    bool m_desktop = true;
    QSizeF m_viewSize{1280, 800};
    double m_ratioWidth = 1;
    double m_ratioHeight = 1;
};

} // namespace qorv
