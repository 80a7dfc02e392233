#pragma once

#include "platform/registry/testinstance.h"

#include <QObject>
#include <QProperty>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace qorv {

/// The device and layout configuration of the run: the offline flag that every feature reads to
/// choose the local boxes over the back-end, the back-online flag of the connection banner, the
/// phone / tablet-and-desktop layout test and the design-space scaling ratios. One instance.
class AppConfig : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isOffline READ isOffline WRITE setIsOffline NOTIFY isOfflineChanged BINDABLE bindableIsOffline)
    Q_PROPERTY(bool showOnline READ showOnline WRITE setShowOnline NOTIFY showOnlineChanged BINDABLE bindableShowOnline)
    Q_PROPERTY(QSizeF viewSize READ viewSize WRITE setViewSize NOTIFY viewSizeChanged)
    Q_PROPERTY(bool isTabletDevice READ isTabletDevice NOTIFY layoutChanged)
    Q_PROPERTY(bool isWinDevice READ isWinDevice NOTIFY layoutChanged)
    Q_PROPERTY(double ratioWidth READ ratioWidth NOTIFY ratiosChanged)
    Q_PROPERTY(double ratioHeight READ ratioHeight NOTIFY ratiosChanged)

public:
    static constexpr double kTabletShortestSide = 600;

    /// The instance of the run.
    static AppConfig &instance();
    /// QML singleton factory: the instance of the run, owned by C++.
    static AppConfig *create(QQmlEngine *, QJSEngine *);
    /// Test hook: a configuration of the test's own, with the values of a fresh start.
    explicit AppConfig(TestInstance, QObject *parent = nullptr)
        : AppConfig(parent)
    {
    }

    [[nodiscard]] bool isOffline() const { return m_isOffline; }
    void setIsOffline(bool offline) { m_isOffline = offline; }
    [[nodiscard]] QBindable<bool> bindableIsOffline() { return &m_isOffline; }

    [[nodiscard]] bool showOnline() const { return m_showOnline; }
    void setShowOnline(bool show) { m_showOnline = show; }
    [[nodiscard]] QBindable<bool> bindableShowOnline() { return &m_showOnline; }

    /// The logical size of the current view; the window sets it when shown and on every resize.
    [[nodiscard]] QSizeF viewSize() const { return m_viewSize; }
    void setViewSize(const QSizeF &size);

    /// Shortest side of the view over 600 logical pixels: the tablet-and-desktop layout.
    [[nodiscard]] bool isTabletDevice() const { return isTabletSize(m_viewSize); }
    /// A tablet-sized view on a desktop platform.
    [[nodiscard]] bool isWinDevice() const { return isTabletDevice() && isDesktopPlatform(); }

    [[nodiscard]] static bool isTabletSize(const QSizeF &size);
    [[nodiscard]] static bool isDesktopPlatform();

    /// View width / design width and view height / design height, computed at first use (1 while
    /// no view size is known) and again by initDesignApp; they do not follow later resizes.
    [[nodiscard]] double ratioWidth();
    [[nodiscard]] double ratioHeight();
    Q_INVOKABLE void initDesignApp();

    /// Design-space sizes to window sizes (GetSizeDesignScreen).
    Q_INVOKABLE double w(double designWidth) { return designWidth * ratioWidth(); }
    Q_INVOKABLE double h(double designHeight) { return designHeight * ratioHeight(); }

    /// Landscape only on a tablet-sized screen of a phone platform; desktop windows do not
    /// rotate, so there it does nothing.
    Q_INVOKABLE void horizontalRotateScreen();

    /// Test hook: the values of a fresh start.
    void reset();

Q_SIGNALS:
    void isOfflineChanged();
    void showOnlineChanged();
    void viewSizeChanged();
    void layoutChanged();
    void ratiosChanged();

private:
    // Not default-constructible from outside: Qt 6.4's QML would build its own instance instead
    // of calling create().
    explicit AppConfig(QObject *parent = nullptr);
    void computeRatios();

    QSizeF m_viewSize;
    double m_ratioWidth = 1;
    double m_ratioHeight = 1;
    bool m_ratiosComputed = false;
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AppConfig, bool, m_isOffline, false, &AppConfig::isOfflineChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AppConfig, bool, m_showOnline, true, &AppConfig::showOnlineChanged)
};

} // namespace qorv
