#pragma once

#include "configaccount/repository/connectbillexarepository.h"
#include "configaccountctl.h"

#include <QUrl>

#include <functional>

namespace qorv {

/// The e-invoice account link: fills the form from the session, lets the URL follow the service,
/// verifies the account with the back-end, renews the session and stores the account in the
/// session with the password encrypted.
class ConfigAccountCtrlImp : public ConfigAccountCtl
{
    Q_OBJECT

public:
    /// `granted`: the user may link an account (permission "1801"); a refused controller reads
    /// nothing of the session and does nothing.
    explicit ConfigAccountCtrlImp(
        bool granted = true, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered controller, or a new one (made with `services`) registered in the
    /// registry's current scope.
    static ConfigAccountCtl *obtain(const Services &services = Services::process());
    /// Whether the permission map grants linking an e-invoice account ("1801").
    [[nodiscard]] static bool isLinkGranted(const Services &services = Services::process());

    [[nodiscard]] bool accessGranted() const override { return m_granted; }

    /// initAccount, then the base start.
    void onInit() override;
    void initAccount() override;
    QCoro::Task<> verifyAccount(bool closeAfterLink) override;
    void tapVerify(const QVariant &routeArgument) override;
    void forLater() override;
    void openServicePicker() override;
    void selectService(const QString &code) override;
    void openStoredUrl() override;

    /// Whether the platform should be asked to open `url`: an http or https address with a host.
    [[nodiscard]] static bool canOpenUrl(const QUrl &url);
    /// Test hook: what opens a URL (the platform's opener by default; empty restores it).
    static void setUrlOpener(std::function<bool(const QUrl &)> opener);

    static inline const QUrl PickerSheet
        = QUrl(QStringLiteral("qrc:/Qorv/Setting/qml/storeconfig/ConfigPickerSheet.qml"));

private:
    Registry &m_registry;
    Router &m_router;
    AppSettings &m_settings;
    AppInfor &m_appInfor;

    /// The service picker, awaited: applies the service it closes with.
    QCoro::Task<> pickService();

    /// The URL follows the service: the provider's portal for "VTE", the stored URL otherwise.
    void onServiceChanged();
    void leavePage();
    static std::function<bool(const QUrl &)> &urlOpener();

    ConnectBillexaRepository m_connectBillexaRepository;
    bool m_granted = true;
};

} // namespace qorv
