#pragma once

#include "controller/basegetxcontroller.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariant>

namespace qorv {

/// The settings screen (the last tab of the main frame): the logged-in user, the rows of the
/// store and application sections as the permissions, the display configuration and the layout
/// allow them, the detail pane of the desktop layout (`selectedIndex`: 0 default, 1 e-invoice
/// account link, 2 change of password, 3 store configuration, 4 display settings, 5 version
/// history), the change of store, logout and the two hidden developer gestures. One controller
/// for the screen, looked up (and made at the first look-up) with `lookUp`.
class SettingCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("looked up with SettingCtrl::lookUp")
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QString versionLine READ versionLine NOTIFY packageInfoChanged)
    Q_PROPERTY(QString aboutSubtitle READ aboutSubtitle CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    /// Company management: shown while the "COMPANY" entry is active; its title is the entry's name.
    Q_PROPERTY(bool showCompanyManage READ showCompanyManage NOTIFY rowsChanged)
    Q_PROPERTY(QString companyManageTitle READ companyManageTitle NOTIFY rowsChanged)
    /// The store section: [{id, title, icon, pane, chevron, highlighted}] (title: a key or a text).
    Q_PROPERTY(QVariantList storeRows READ storeRows NOTIFY rowsChanged)
    /// The application section: [{id, title, icon}].
    Q_PROPERTY(QVariantList appRows READ appRows NOTIFY rowsChanged)
    /// The desktop pane: the page to show (empty: nothing), its controller and route entry, and
    /// the name of a screen whose page is not built yet (then `paneUrl` is the pending pane).
    Q_PROPERTY(QUrl paneUrl READ paneUrl NOTIFY paneChanged)
    Q_PROPERTY(QObject *paneController READ paneController NOTIFY paneChanged)
    Q_PROPERTY(QVariantMap paneEntry READ paneEntry NOTIFY paneChanged)
    Q_PROPERTY(QString paneScreen READ paneScreen NOTIFY paneChanged)

public:
    using BaseGetxController::BaseGetxController;

    /// The screen's controller: the registered one, or a new SettingCtrlImp (made with
    /// `services`) registered in the current registry scope (the main frame's page) at the first
    /// look-up.
    static SettingCtrl *lookUp(const Services &services = Services::process());

    [[nodiscard]] virtual QString userName() const = 0;
    [[nodiscard]] virtual QString versionLine() const = 0;
    [[nodiscard]] virtual QString aboutSubtitle() const = 0;
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    [[nodiscard]] virtual bool showCompanyManage() const = 0;
    [[nodiscard]] virtual QString companyManageTitle() const = 0;
    [[nodiscard]] virtual QVariantList storeRows() const = 0;
    [[nodiscard]] virtual QVariantList appRows() const = 0;
    /// The invoice, selling or printing section of the store configuration is active
    /// ("HD/CD", "BH/CD", "CI/CD"; an absent entry counts as inactive).
    [[nodiscard]] virtual bool enableConfigPage() const = 0;
    [[nodiscard]] virtual QUrl paneUrl() const = 0;
    [[nodiscard]] virtual QObject *paneController() const = 0;
    [[nodiscard]] virtual QVariantMap paneEntry() const = 0;
    [[nodiscard]] virtual QString paneScreen() const = 0;

    /// A tap on the row `id` (after the list row's repeated-tap guard).
    Q_INVOKABLE virtual void tapRow(const QString &id) = 0;
    /// The logout button: the confirmation dialog.
    Q_INVOKABLE virtual void logout() = 0;
    /// The change of store.
    Q_INVOKABLE virtual void gotoSelectCompany() = 0;
    /// A double tap on the version line (`context`: the row, for the floating log button).
    Q_INVOKABLE virtual void versionDoubleTapped(QObject *context) = 0;
    /// Seven taps on the about line.
    Q_INVOKABLE virtual void aboutCountReached() = 0;
    /// Reads the session's store, display configuration and permissions again.
    Q_INVOKABLE virtual void refresh() = 0;

Q_SIGNALS:
    void userNameChanged();
    void packageInfoChanged();
    void selectedIndexChanged();
    void rowsChanged();
    void paneChanged();

protected:
    void setSelectedIndex(int index)
    {
        if (m_selectedIndex == index)
            return;
        m_selectedIndex = index;
        Q_EMIT selectedIndexChanged();
    }

private:
    int m_selectedIndex = 0;
};

} // namespace qorv
