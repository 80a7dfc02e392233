#include "loginctrlimp.h"

#include "env/envswitcher.h"
#include "platform/connectivity/configtillora.h"
#include "platform/router/router.h"
#include "platform/secure/securestorage.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "routepageaccount.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appbox/sessionlog.h"
#include "session/appinfor/appinfor.h"
#include "session/login/login.h"
#include "session/login/loginwidgetutils.h"
#include "utils/keyboard.h"

#include <QPointer>

namespace qorv {

namespace {
void toLogin(Router &router)
{
    router.offAllNamed(RoutePageAccount::loginRoute);
}
} // namespace

LoginCtrlImp::LoginCtrlImp(const Services &services, QObject *parent)
    : LoginCtrl(services, parent)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_secureStorage(*services.secureStorage)
    , m_login(Login::login())
{
}

void LoginCtrlImp::onInit()
{
    LoginWidgetUtils::verticalRotateScreen();
    getDataUser();
    LoginCtrl::onInit();
}

QCoro::Task<> LoginCtrlImp::getDataUser()
{
    const QPointer<LoginCtrlImp> self(this);
    co_await m_appInfor.getUsenamePassword();
    if (!self)
        co_return;
    // The remembered login may come after the page is on the screen (a first start reads it
    // then): what the user has typed meanwhile stays, and the page stays the one they typed in.
    if (!userName().isEmpty() || !password().isEmpty())
        co_return;
    setUserName(m_appInfor.userName());
    setPassword(m_appInfor.password());
    setHasSavedUser(!m_appInfor.userName().isEmpty());
}

bool LoginCtrlImp::isPasswordValid(const QString &text)
{
    return !text.trimmed().isEmpty() && text.size() >= 6 && text.size() <= 50;
}

bool LoginCtrlImp::validateForm()
{
    QString nameError;
    if (!hasSavedUser() && userName().trimmed().isEmpty())
        nameError = QStringLiteral("login_errorUserName");
    const QString passwordError = isPasswordValid(password()) ? QString() : QStringLiteral("login_errorPassword");
    setFormErrors(nameError, passwordError);
    return nameError.isEmpty() && passwordError.isEmpty();
}

void LoginCtrlImp::loginPressed()
{
    funcLoginPos();
}

QCoro::Task<> LoginCtrlImp::funcLoginPos(std::optional<LoginModel> loginModel)
{
    if (!loginModel) {
        if (!validateForm())
            co_return;
        KeyBoard::hide();
    }
    std::function<QCoro::Task<>()> action = [this, loginModel] { return getCompanyUser(loginModel); };
    co_await checkConnectivity(std::move(action), true);
}

QCoro::Task<> LoginCtrlImp::getCompanyUser(std::optional<LoginModel> loginModel)
{
    const QPointer<LoginCtrlImp> self(this);
    showLoading();
    const QString user = loginModel ? loginModel->username : userName().trimmed();
    const QString pass = loginModel ? loginModel->password : password().trimmed();
    // A named model: GCC 12 destroys a braced temporary of a co_await expression twice.
    LoginModel body{user, pass, std::nullopt};
    AuthenticateAnswer answer = co_await m_repository.authenticate(std::move(body));
    if (!self)
        co_return;
    co_await handleAnswer(std::move(answer), user, pass);
    if (self)
        hideLoading();
}

QString LoginCtrlImp::refusalMessage(const QString &code) const
{
    // The codes are compared with the translated texts of their keys, in this order.
    static const std::pair<const char *, const char *> table[] = {
        {"login_PASSWORD_INVALID", "login_loginPasswordNotCorrect"},
        {"login_ACCOUNT_NOT_ACTIVE", "login_userNotActive"},
        {"login_USER_NOT_FOUND", "login_userNotFound"},
        {"login_COMPANY_NOT_FOUND", "login_companyNotFound"},
    };
    for (const auto &[key, message] : table) {
        if (code == m_tr.t(QString::fromLatin1(key)))
            return QString::fromLatin1(message);
    }
    return QStringLiteral("login_userNotActive");
}

QCoro::Task<> LoginCtrlImp::handleAnswer(AuthenticateAnswer answer, QString user, QString pass)
{
    const QPointer<LoginCtrlImp> self(this);
    switch (answer.kind) {
    case AuthenticateAnswer::Kind::NoAnswer: co_return; // the request framework has told the user
    case AuthenticateAnswer::Kind::Unreadable:
        // The reason is in the log (the repository's warning); the user gets a fixed message,
        // never the reader's text.
        ShowPopup::showErrorMessage(m_ui, QStringLiteral("login_errorLoginFailed"));
        co_return;
    case AuthenticateAnswer::Kind::Envelope: break;
    }
    const BaseResponsePos<LoginResponse> &envelope = *answer.envelope;
    if (!envelope.data) {
        if (!envelope.message.isEmpty())
            showSnackBar(refusalMessage(envelope.message.first().code), 2000, false);
        else
            showSnackBar(envelope.reason, 2000, envelope.status);
        co_return;
    }
    const LoginResponse data = *envelope.data;
    // The credentials kept are the ones that were sent, so the next silent re-login sends them
    // again (after a password reset they are the new ones, whatever the fields held).
    SecureStorage &storage = m_secureStorage; // the controller may close during the first write
    co_await storage.saveData(SessionKeys::loginUserName, user);
    co_await storage.saveData(SessionKeys::loginPassword, pass);
    if (!self)
        co_return;
    m_login.getPermission(data.permissionList);
    if (envelope.status) {
        // Named arguments: GCC 12 mishandles temporaries inside a co_await expression.
        Login::FuncLogin then = [login = &m_login]() -> QCoro::Task<> { co_await login->loginSuccess(true); };
        const bool saved = co_await m_login.saveData(data, std::nullopt, std::move(then));
        Q_UNUSED(saved); // a store that cannot be written has told the user
        co_return;
    }
    m_companies.clear();
    for (const Company &c : data.companies)
        m_companies.append({c.id, c.name});
    RouteLogin::navToSelectCompanyPage(m_companies);
}

void LoginCtrlImp::changeUser()
{
    changeUserFlow();
}

QCoro::Task<> LoginCtrlImp::changeUserFlow()
{
    const QPointer<LoginCtrlImp> self(this);
    co_await m_appInfor.getUsenamePassword();
    if (!self || isLoading())
        co_return;
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("login_loginChangeUserHelp"), QStringLiteral("label_accept"),
        [self] {
            if (self)
                self->acceptChangeUser();
        },
        {}, QStringLiteral("label_cancel"), QStringLiteral("label_notification"));
}

QCoro::Task<> LoginCtrlImp::acceptChangeUser()
{
    const QPointer<LoginCtrlImp> self(this);
    SecureStorage &storage = m_secureStorage; // the controller may close during the first delete
    co_await storage.deleteData(SessionKeys::loginUserName);
    co_await storage.deleteData(SessionKeys::loginPassword);
    if (!self)
        co_return;
    setUserName({});
    setPassword({});
    setFormErrors({}, {});
    setHasSavedUser(false);
}

void LoginCtrlImp::showEnvSwitcher()
{
    // A choice in the selector closes it: the user then logs in against the chosen back-end.
    EnvSwitcher::showEnvSwitcher([ui = &m_ui] { ui->closeTopSheet(); });
}

QCoro::Task<> LoginCtrlImp::funcQuickLoginPos()
{
    std::function<QCoro::Task<>()> online = [this] { return quickLoginOnline(); };
    // The offline entry needs nothing of the controller, which may close while the network is asked.
    std::function<QCoro::Task<>()> offline
        = [login = &m_login]() -> QCoro::Task<> { co_await login->loginSuccess(false); };
    co_await checkConnectivityFunction(std::move(online), std::move(offline));
}

QCoro::Task<> LoginCtrlImp::quickLoginOnline()
{
    const QPointer<LoginCtrlImp> self(this);
    // The services outlive the controller, which may close while the session is stored.
    SecureStorage &storage = m_secureStorage;
    Router &router = m_router;
    Login &login = m_login;
    const std::optional<QString> userName = co_await storage.readData(SessionKeys::loginUserName);
    const std::optional<QString> password = co_await storage.readData(SessionKeys::loginPassword);
    if (!self)
        co_return;
    if (!userName || !password) {
        qCWarning(lcSession) << "re-login: no stored credentials";
        toLogin(router);
        co_return;
    }

    // A named model: GCC 12 destroys a braced temporary of a co_await expression twice.
    LoginModel model{*userName, *password, std::nullopt};
    const std::optional<qint64> companyId = AppBox::comId();
    const auto answer = co_await m_repository.getAuthenticate(std::move(model), companyId);
    if (!self)
        co_return; // the controller closed meanwhile: the re-login was abandoned
    if (!answer) {
        toLogin(router);
        co_return;
    }
    // The new session must be stored before entering: entering on the old token would fail at
    // the first request.
    bool saved = false;
    if (answer->data && answer->data->id != 0)
        saved = co_await login.saveData(*answer->data, answer->data->companyId);
    if (!answer->status || !saved) {
        toLogin(router);
        co_return;
    }
    login.getPermission(answer->data->permissionList);
    // Still the default password (a forced change the user never finished): the change is
    // asked for again instead of entering the main frame.
    co_await login.loginSuccess(true);
}

} // namespace qorv
