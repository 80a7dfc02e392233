#include "selectcompanyctrlimp.h"

#include "platform/connectivity/configtillora.h"
#include "platform/secure/securestorage.h"
#include "popup/showpopup.h"
#include "session/appbox/sessionkeys.h"
#include "session/login/login.h"
#include "utils/keyboard.h"

#include <QPointer>

namespace qorv {

namespace {
QCoro::Task<> finishLogin()
{
    co_await Login::login().loginSuccess(true);
}
} // namespace

SelectCompanyCtrlImp::SelectCompanyCtrlImp(const QVariant &arguments, QObject *parent)
    : SelectCompanyCtrl(
        RouteLogin::companiesOf(arguments), RouteLogin::fromProfilePageOf(arguments).has_value(), parent)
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
    const QPointer<SelectCompanyCtrlImp> self(this);
    const qint64 chosen = *selectedCompanyId();
    showLoading();
    const std::optional<QString> user = co_await SecureStorage::instance().readData(SessionKeys::loginUserName);
    const std::optional<QString> pass = co_await SecureStorage::instance().readData(SessionKeys::loginPassword);
    if (!self)
        co_return;
    LoginModel model{user.value_or(QString()), pass.value_or(QString()), std::nullopt};
    AuthenticateAnswer answer = co_await m_repository.authenticate(std::move(model), chosen);
    if (!self)
        co_return;
    if (answer.kind == AuthenticateAnswer::Kind::Unreadable) {
        // The reason is in the log; the user gets a fixed message.
        ShowPopup::showErrorMessage(QStringLiteral("login_errorLoginFailed"));
    } else if (answer.envelope) {
        const BaseResponsePos<LoginResponse> &envelope = *answer.envelope;
        if (envelope.status && envelope.data) {
            Login::login().getPermission(envelope.data->permissionList);
            Login::FuncLogin then = &finishLogin;
            const LoginResponse data = *envelope.data;
            const bool saved = co_await Login::login().saveData(data, chosen, std::move(then));
            Q_UNUSED(saved); // a store that cannot be written has told the user
        } else {
            showSnackBar(envelope.reason, 2000, envelope.status);
        }
    }
    if (self)
        hideLoading();
}

} // namespace qorv
