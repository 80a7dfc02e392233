/*
 * Fills the e-invoice form from the session's last company, links the account through the back-end
 * and writes the result back to that company. Linking takes two calls in a fixed order, the
 * account login and then the session renewal, and the session values change only after both
 * succeed. Changing the service replaces the URL through a signal handler, which the filling of
 * the form has to allow for. Coroutines and dialog callbacks hold a guarded pointer, since the
 * controller may be destroyed before they resume.
 */
#include "configaccountctrlimp.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/settings/appsettings.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "storeconfig/controller/configctl.h"
#include "storeconfig/storesettingslog.h"
#include "storeconfig/utils/configutils.h"
#include "utils/keyboard.h"

#include <QDesktopServices>
#include <QPointer>

namespace qorv {

namespace {
const QString kVte = QStringLiteral("VTE");

// Reads one optional text of the last company through a member pointer; no company and an unset
// value both give an empty text.
QString storedText(const AppInfor &appInfor, const std::optional<QString> LastCompany::*member)
{
    const auto company = appInfor.lastCompany();
    return company ? ((*company).*member).value_or(QString()) : QString();
}
} // namespace

ConfigAccountCtrlImp::ConfigAccountCtrlImp(bool granted, const Services &services, QObject *parent)
    : ConfigAccountCtl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_settings(*services.settings)
    , m_appInfor(*services.appInfor)
    , m_connectBillexaRepository(this)
    , m_granted(granted)
{
    // Controller and handler are the same object, so the call is direct: by the time setService
    // returns, the URL has already been replaced.
    connect(this, &ConfigAccountCtl::serviceChanged, this, &ConfigAccountCtrlImp::onServiceChanged);
}

ConfigAccountCtl *ConfigAccountCtrlImp::obtain(const Services &services)
{
    // A registered controller is returned as it is, with the grant it was created with; the
    // permission is read only when a new one is made.
    auto &registry = *services.registry;
    if (auto *found = registry.find<ConfigAccountCtl>())
        return found;
    return registry.put<ConfigAccountCtl>(makeShared<ConfigAccountCtrlImp>(isLinkGranted(services), services));
}

bool ConfigAccountCtrlImp::isLinkGranted(const Services &services)
{
    return services.permissions->isGranted(QStringLiteral("1801"));
}

void ConfigAccountCtrlImp::onInit()
{
    initAccount();
    ConfigAccountCtl::onInit();
}

void ConfigAccountCtrlImp::onServiceChanged()
{
    // The handler overwrites whatever URL is in the form: switching to VTE puts in the configured
    // portal URL, and switching back brings the session's stored one, not a text typed before.
    if (m_service == kVte)
        setUrl(m_settings.text(QStringLiteral("einvoice/vtePortalUrl")));
    else
        setUrl(storedText(m_appInfor, &LastCompany::billexaUrl));
}

void ConfigAccountCtrlImp::initAccount()
{
    // Without the grant the form keeps its initial values and nothing is read from the session.
    if (!m_granted)
        return;
    const QString service = storedText(m_appInfor, &LastCompany::service);
    setService(service.isEmpty() ? QStringLiteral("BILLEXA") : service);
    // After the service, so the stored URL wins over the one the service change put in.
    setStoredUrl(storedText(m_appInfor, &LastCompany::billexaUrl));
    setUrl(m_storedUrl);
    setAccount(storedText(m_appInfor, &LastCompany::billexaAccount));
    const auto company = m_appInfor.lastCompany();
    // With no company the decryption gets an empty optional instead of a dereferenced null
    // pointer.
    setPassword(ConfigUtils::decryptPassword(company ? company->billexaPass : std::nullopt));
    // Filling is not an edit: messages left from earlier input are cleared and the stored values
    // are not checked until the user edits or confirms.
    setErrors({}, {});
}

QCoro::Task<> ConfigAccountCtrlImp::verifyAccount(bool closeAfterLink)
{
    // The grant is tested first, so a refused page neither shows validation messages nor sends
    // anything.
    if (!m_granted || !validateForm())
        co_return;
    const QPointer<ConfigAccountCtrlImp> self(this);
    KeyBoard::hide();
    showLoadingOverlay();
    LoginBillexa login;
    login.username = m_account.trimmed();
    login.password = m_password.trimmed();
    login.service = m_service;
    login.url = m_url.trimmed();
    const auto answer = co_await m_connectBillexaRepository.loginUser(std::move(login));
    // The controller may have been destroyed during the await, so no member may be touched before
    // this check; the same holds after the renewal below.
    if (!self)
        co_return;
    hideLoadingOverlay();
    if (!answer)
        co_return; // no answer: reported by the request framework; nothing is stored
    if (!answer->status) {
        showSnackBar(answer->reason.isEmpty() ? QStringLiteral("label_errorDio") : answer->reason, 2000, false);
        co_return;
    }

    // Checked before the renewal, because the renewal needs the company's id and the account has
    // nowhere to be stored without a company.
    const auto company = m_appInfor.lastCompany();
    if (!company || !company->id) {
        qCWarning(lcStoreSettings) << "no store in the session: the e-invoice account is not stored";
        showSnackBar(QStringLiteral("label_errorDio"), 2000, false);
        co_return;
    }
    // The account counts as linked only once the session is renewed with it: a refused renewal
    // is reported and nothing is stored, so the user can try again.
    showLoadingOverlay();
    const auto renewal = co_await m_connectBillexaRepository.changeSession(*company->id);
    if (!self)
        co_return;
    hideLoadingOverlay();
    if (!renewal)
        co_return; // reported by the request framework
    if (!renewal->status) {
        showSnackBar(renewal->reason.isEmpty() ? QStringLiteral("label_errorDio") : renewal->reason, 2000, false);
        co_return;
    }

    // The text comes from the login's answer, not the renewal's, and is shown only now that both
    // have succeeded.
    showSnackBar(answer->reason.isEmpty() ? QStringLiteral("label_success") : answer->reason, 2000, true);
    // These assignments write through the pointer into the session's company, and saveLastCompany
    // then stores it. The texts are trimmed as they were for the login, so the stored account
    // matches the verified one; the password is encrypted first.
    company->service = m_service;
    company->billexaUrl = m_url.trimmed();
    company->billexaAccount = m_account.trimmed();
    company->billexaPass = ConfigUtils::encryptPassword(m_password.trimmed());
    m_appInfor.saveLastCompany();
    // The header follows the newly stored URL without the form being filled again.
    setStoredUrl(m_url.trimmed());
    // The store-configuration page reads the same session values.
    if (auto *config = m_registry.find<ConfigCtl>())
        Q_EMIT config->sessionChanged();
    if (closeAfterLink)
        leavePage();
}

void ConfigAccountCtrlImp::tapVerify(const QVariant &routeArgument)
{
    // An embedded page stays open after linking; a page opened on its own route closes.
    verifyAccount(!isEmbedded(routeArgument));
}

void ConfigAccountCtrlImp::forLater()
{
    const QPointer<ConfigAccountCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("configAccount_configNotification"), QStringLiteral("configAccount_confirm"), [self] {
            // The dialog can outlive the controller, so its answer is dropped once the controller
            // is gone.
            if (self)
                self->leavePage();
        });
}

void ConfigAccountCtrlImp::openServicePicker()
{
    pickService();
}

QCoro::Task<> ConfigAccountCtrlImp::pickService()
{
    const QPointer<ConfigAccountCtrlImp> self(this);
    SheetRequest request;
    request.component = PickerSheet;
    request.title = m_tr.t(QStringLiteral("config_storeConfigInvoiceService")) + QStringLiteral(" (*)");
    // The current code goes along with the choices, which carry the same codes as their values.
    request.properties = {{QStringLiteral("choices"), services()}, {QStringLiteral("current"), m_service}};
    // The picker closes with the service chosen.
    const QVariant chosen = co_await m_ui.showSheet(std::move(request));
    if (!self || !chosen.isValid())
        co_return; // dismissed, or the page went while the sheet was open
    selectService(chosen.toString());
}

void ConfigAccountCtrlImp::selectService(const QString &code)
{
    // The URL is not set here: a changed code triggers onServiceChanged, which does it.
    setService(code);
}

bool ConfigAccountCtrlImp::canOpenUrl(const QUrl &url)
{
    // Only web addresses: a stored value is never allowed to launch local files or programs.
    const QString scheme = url.scheme().toLower();
    // The host must be present as well, so a bare scheme is refused, and so is an address stored
    // without its scheme.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

void ConfigAccountCtrlImp::setUrlOpener(std::function<bool(const QUrl &)> opener)
{
    // An empty function restores the desktop opener, so the stored opener can be called without a
    // null check.
    urlOpener() = opener ? std::move(opener) : [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

std::function<bool(const QUrl &)> &ConfigAccountCtrlImp::urlOpener()
{
    // One opener is shared by all controllers of the process and created on first use, so a
    // replacement stays in force until it is set again.
    static std::function<bool(const QUrl &)> opener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return opener;
}

void ConfigAccountCtrlImp::openStoredUrl()
{
    // Strict parsing rejects a malformed address instead of repairing it, and an empty stored URL
    // ends at the check below.
    const QUrl url(m_storedUrl.trimmed(), QUrl::StrictMode);
    if (!canOpenUrl(url))
        return;
    urlOpener()(url);
}

void ConfigAccountCtrlImp::leavePage()
{
    // Goes back only while this controller's route is on top. After a network wait or a dialog
    // another page may be there, and an unconditional back would close that one.
    const RouteEntry *top = m_router.top();
    if (top && top->controller() == this)
        m_router.back();
}

} // namespace qorv
