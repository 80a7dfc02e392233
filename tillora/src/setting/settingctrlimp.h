#pragma once

#include "settingctrl.h"
#include "settingrepository.h"
#include "settingrow.h"

#include "platform/registry/registry.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>

namespace qorv {

class Diolog;
class Login;

/// The settings screen's controller. The rows read the session's store record, the display
/// configuration and the permission map each time they are drawn (and are drawn again when the
/// configuration, the permissions or the layout change). The desktop pane makes the controller of
/// the page it shows through that page's route, in a registry scope of its own that closes when
/// another pane opens.
class SettingCtrlImp : public SettingCtrl
{
    Q_OBJECT

public:
    /// The platform services the rows use; tests install others.
    struct Platform
    {
        /// "android", "ios" or "other".
        QString os;
        std::function<bool(const QUrl &)> canLaunch;
        std::function<void(const QUrl &)> launch;
        std::function<bool()> storeReviewAvailable;
        std::function<void(const QString &)> share;
    };
    static void setPlatform(Platform platform);
    static Platform defaultPlatform();

    /// The rows of the list, in their order: what each shows, when, under which permission, and
    /// what a tap on it does. storeRows, appRows and tapRow all read this one table.
    static const QList<SettingRow> &rows();

    /// A pane of the desktop layout: the route whose controller it uses and the page it shows.
    struct Pane
    {
        int index;
        /// The route whose page and controller the pane shows.
        QString route;
        /// What the pending pane names while the page is not built.
        QString screen;
    };
    /// The panes of the rows that open one, by index.
    static const QList<Pane> &panes();
    /// Test hook: shows another page for a pane (an empty URL restores the feature's page; a URL
    /// that names no file shows the pending pane).
    static void setPaneUrl(int index, const QUrl &url);
    static inline const QUrl kPendingPane = QUrl(QStringLiteral("qrc:/Tillora/App/qml/setting/SettingPendingPane.qml"));

    explicit SettingCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);
    ~SettingCtrlImp() override;

    void onInit() override;
    void onClose() override;
    /// The start: the package information (under the loading flag), the cached user name and
    /// password, then the base controller's start. Awaitable for tests.
    QCoro::Task<> init();

    [[nodiscard]] QString userName() const override;
    [[nodiscard]] QString versionLine() const override;
    [[nodiscard]] QString aboutSubtitle() const override;
    [[nodiscard]] bool showCompanyManage() const override;
    [[nodiscard]] QString companyManageTitle() const override;
    [[nodiscard]] QVariantList storeRows() const override;
    [[nodiscard]] QVariantList appRows() const override;
    [[nodiscard]] bool enableConfigPage() const override;
    [[nodiscard]] QUrl paneUrl() const override { return m_paneUrl; }
    [[nodiscard]] QObject *paneController() const override { return m_paneController.data(); }
    [[nodiscard]] QVariantMap paneEntry() const override { return m_paneEntry; }
    [[nodiscard]] QString paneScreen() const override { return m_paneScreen; }

    void tapRow(const QString &id) override;
    void logout() override;
    void gotoSelectCompany() override;
    void versionDoubleTapped(QObject *context) override;
    void aboutCountReached() override;
    void refresh() override;

    /// The change of store, awaitable: the cached credentials, the guard, the offline order data
    /// deleted, authenticate without a store, then the store picker (or the "log in again" dialog).
    QCoro::Task<> changeCompany();
    /// Shows pane `index` in the desktop layout.
    void selectPane(int index);
    /// The pane the desktop layout shows for the current `selectedIndex` (0: none).
    [[nodiscard]] int effectivePane() const;
    /// "Hotline: " and the support number.
    [[nodiscard]] QString hotlineTitle() const;
    [[nodiscard]] QUrl hotlineLink() const;

    /// Pushes the account package's store picker holding `companies` (id -> name, in order), opened
    /// from the settings (RouteLogin, `fromProfilePage` true).
    static QCoro::Task<QVariant> navToSelectCompanyPage(QList<QPair<qint64, QString>> companies);

private:
    Registry &m_registry;
    Router &m_router;
    Clock &m_clock;
    AppSettings &m_settings;
    AppInfor &m_appInfor;
    AppConfig &m_appConfig;
    Permissions &m_permissions;
    Login &m_login;
    Diolog &m_diolog;

    /// The rows of `section` that show, as the list draws them.
    [[nodiscard]] QVariantList rowsOf(SettingRow::Section section) const;
    [[nodiscard]] bool isShown(const SettingRow &row) const;
    [[nodiscard]] static const SettingRow *findRow(const QString &id);

    QCoro::Task<> selectCompany();
    void updatePane(bool force);
    void refreshSharedPane(int target);
    void closePane();
    void guard(const QString &code, const std::function<void()> &action);
    [[nodiscard]] bool isWide() const;

    QString m_appName;
    QString m_version;
    SettingRepository m_repository{this};
    int m_paneShown = -1;
    Registry::ScopeId m_paneScope = Registry::NoScope;
    QPointer<QObject> m_paneController;
    QUrl m_paneUrl;
    QString m_paneScreen;
    QVariantMap m_paneEntry;
};

} // namespace qorv
