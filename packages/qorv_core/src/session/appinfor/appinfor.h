#pragma once

#include "displayconfigmodel.h"
#include "platform/registry/testinstance.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QProperty>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace qorv {

/// The session in memory: the current store and user records (the very objects the application
/// box holds), the cached credentials of the last login, the store's display configuration as a
/// list and as a map by code, the unread-notification count and the open-shift flag. One instance.
class AppInfor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Code -> entry (its JSON keys); views redraw when the configuration is replaced.
    Q_PROPERTY(QVariantMap displayConfigMap READ displayConfigMap NOTIFY displayConfigMapChanged)
    Q_PROPERTY(int countNoti READ countNoti WRITE setCountNoti NOTIFY countNotiChanged BINDABLE bindableCountNoti)
    Q_PROPERTY(bool showOpenShift READ showOpenShift WRITE setShowOpenShift NOTIFY showOpenShiftChanged BINDABLE
            bindableShowOpenShift)

public:
    static AppInfor &instance();
    static AppInfor *create(QQmlEngine *, QJSEngine *);
    /// Test hook: a session of the test's own, with the values of a fresh start.
    explicit AppInfor(TestInstance) { }

    [[nodiscard]] std::shared_ptr<LastCompany> lastCompany() const { return m_lastCompany; }
    [[nodiscard]] std::shared_ptr<LastUser> lastUser() const { return m_lastUser; }
    [[nodiscard]] const QString &userName() const { return m_userName; }
    /// The password of the last login, for the default-password check and the re-login only.
    [[nodiscard]] const QString &password() const { return m_password; }

    [[nodiscard]] const QList<DisplayConfigModel> &listDisplayConfig() const { return m_listDisplayConfig; }
    /// The entry of `code`, or nothing.
    [[nodiscard]] std::optional<DisplayConfigModel> displayConfig(const QString &code) const;
    [[nodiscard]] QVariantMap displayConfigMap() const;

    [[nodiscard]] int countNoti() const { return m_countNoti; }
    void setCountNoti(int count) { m_countNoti = count; }
    [[nodiscard]] QBindable<int> bindableCountNoti() { return &m_countNoti; }
    [[nodiscard]] bool showOpenShift() const { return m_showOpenShift; }
    void setShowOpenShift(bool show) { m_showOpenShift = show; }
    [[nodiscard]] QBindable<bool> bindableShowOpenShift() { return &m_showOpenShift; }

    /// Loads the store and user records from the application box; offline, also decodes the
    /// stored display configuration. False (and nothing changed) when either record is missing.
    QCoro::Task<bool> initData();
    /// Reads the user name and then the password of the last login from the secure storage ("" when absent).
    QCoro::Task<> getUsenamePassword();
    /// Decodes the current store's display configuration text; an empty or malformed text changes
    /// nothing (false).
    bool initDisplayConfig();
    /// Makes `list` the display configuration and stores it in the store record; false when the
    /// record could not be stored (memory is updated all the same).
    bool updateDisplayConfig(const QList<DisplayConfigModel> &list);
    /// Rebuilds the map from the list: a later entry of a code replaces an earlier one.
    void convertListDisplayConfigToMap();
    /// Puts the current store record under `key_last_company`; false when it could not.
    bool saveLastCompany();

    /// Forgets the cached password (logout).
    void forgetPassword() { m_password.clear(); }
    /// Test hook: the values of a fresh start.
    void reset();

Q_SIGNALS:
    void displayConfigMapChanged();
    void countNotiChanged();
    void showOpenShiftChanged();

private:
    AppInfor() = default;

    std::shared_ptr<LastCompany> m_lastCompany;
    std::shared_ptr<LastUser> m_lastUser;
    QString m_userName;
    QString m_password;
    QList<DisplayConfigModel> m_listDisplayConfig;
    QHash<QString, DisplayConfigModel> m_displayConfigMap;
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AppInfor, int, m_countNoti, 0, &AppInfor::countNotiChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AppInfor, bool, m_showOpenShift, false, &AppInfor::showOpenShiftChanged)
};

} // namespace qorv
