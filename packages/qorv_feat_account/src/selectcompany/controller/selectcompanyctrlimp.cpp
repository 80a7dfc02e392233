/*
 * Lets the user pick one of the account's stores and logs in again to enter it. onInit preselects
 * the first store, selectCompany changes the choice, and continuePressed starts a coroutine that
 * runs authenticateChosen through checkConnectivity. That step reads the stored user name and
 * password, sends them with the chosen id, and hands a good answer to Login, whose saveData gets
 * loginSuccess as its follow-up. Until an id is chosen the coroutine returns at once.
 */
#include "selectcompanyctrlimp.h"

#include "platform/connectivity/configtillora.h"
#include "platform/secure/securestorage.h"
#include "popup/showpopup.h"
#include "session/appbox/sessionkeys.h"
#include "session/login/login.h"
#include "utils/keyboard.h"

#include <QPointer>

namespace qorv {

SelectCompanyCtrlImp::SelectCompanyCtrlImp(const QVariant &arguments, const Services &services, QObject *parent)
    : SelectCompanyCtrl(
        RouteLogin::companiesOf(arguments), RouteLogin::fromProfilePageOf(arguments).has_value(), services, parent)
    , m_secureStorage(*services.secureStorage)
    , m_login(Login::login())
{
}

void SelectCompanyCtrlImp::onInit()
{
    KeyBoard::hide();
    SelectCompanyCtrl::onInit();
    if (!companies().isEmpty())
        setSelectedCompanyId(companies().first().id);
}

void SelectCompanyCtrlImp::selectCompany(qint64 id)
{
    // Only an id from the list is accepted; an unknown one leaves the current choice as it is.
    for (const CompanyChoice &c : companies()) {
        if (c.id == id) {
            setSelectedCompanyId(id);
            return;
        }
    }
}

void SelectCompanyCtrlImp::continuePressed()
{
    funcSelectCompany();
}

QCoro::Task<> SelectCompanyCtrlImp::funcSelectCompany()
{
    // An empty list (never answered by the back-end) leaves nothing to log into.
    if (!selectedCompanyId())
        co_return;
    std::function<QCoro::Task<>()> action = [this] { return authenticateChosen(); };
    co_await checkConnectivity(std::move(action), true);
}

QCoro::Task<> SelectCompanyCtrlImp::authenticateChosen()
{
    // The controller can be destroyed during a co_await, so self is tested before a member is used
    // again.
    const QPointer<SelectCompanyCtrlImp> self(this);
    // Copied before the first wait, so a later change of the choice does not alter which store is
    // requested and saved.
    const qint64 chosen = *selectedCompanyId();
    showLoading();
    // The services outlive the controller, which may close while it waits.
    SecureStorage &storage = m_secureStorage;
    Login &login = m_login;
    const std::optional<QString> user = co_await storage.readData(SessionKeys::loginUserName);
    const std::optional<QString> pass = co_await storage.readData(SessionKeys::loginPassword);
    if (!self)
        co_return;
    // A missing stored value is sent as an empty string.
    LoginModel model{user.value_or(QString()), pass.value_or(QString()), std::nullopt};
    AuthenticateAnswer answer = co_await m_repository.authenticate(std::move(model), chosen);
    if (!self)
        co_return;
    if (answer.kind == AuthenticateAnswer::Kind::Unreadable) {
        // The reason is in the log; the user gets a fixed message.
        ShowPopup::showErrorMessage(m_ui, QStringLiteral("login_errorLoginFailed"));
    } else if (answer.envelope) {
        const BaseResponsePos<LoginResponse> &envelope = *answer.envelope;
        if (envelope.status && envelope.data) {
            login.getPermission(envelope.data->permissionList);
            // Captures the Login service and not this, so the follow-up does not depend on the
            // controller.
            Login::FuncLogin then = [enter = &login]() -> QCoro::Task<> { co_await enter->loginSuccess(true); };
            const LoginResponse data = *envelope.data;
            const bool saved = co_await login.saveData(data, chosen, std::move(then));
            Q_UNUSED(saved); // a store that cannot be written has told the user
        } else {
            showSnackBar(envelope.reason, 2000, envelope.status);
        }
    }
    if (self)
        hideLoading();
}

} // namespace qorv
