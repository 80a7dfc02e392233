#pragma once

#include "loginctrl.h"
#include "session/login/loginrepository.h"
#include "session/login/routelogin.h"

#include <optional>

namespace qorv {

class Login;

/// The login controller: the login page's form and actions, the silent re-login of the splash, and
/// the login with given credentials that follows a password reset.
class LoginCtrlImp : public LoginCtrl
{
    Q_OBJECT

public:
    explicit LoginCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// Loads the stored credentials into the form (not awaited), then the base start.
    void onInit() override;

    /// Without a network: enters on the stored session. With one: authenticates with the stored
    /// user name, password and store, stores the new session and only then enters; a refusal, a
    /// session that cannot be stored, or missing credentials end on "/login".
    QCoro::Task<> funcQuickLoginPos() override;

    void loginPressed() override;
    void changeUser() override;
    void showEnvSwitcher() override;

    /// Puts the stored user name and password into the fields; `hasSavedUser` follows the name.
    /// Once either field holds text (typed while the store was read) the form is left as it is.
    QCoro::Task<> getDataUser();
    /// The login. Without `loginModel` it is the page's: the form is validated first and the
    /// fields' trimmed texts are sent. With one, its user name and password are sent as given.
    /// Either way only with a network (otherwise the no-connection message).
    QCoro::Task<> funcLoginPos(std::optional<LoginModel> loginModel = std::nullopt);
    /// The change of user: unless a login runs, asks for confirmation, then deletes the stored
    /// credentials and empties the form.
    QCoro::Task<> changeUserFlow();

    /// Validates the form (only the password while a user is remembered); sets the field messages.
    bool validateForm();
    /// The translation key shown for the first message code of a refused login.
    [[nodiscard]] QString refusalMessage(const QString &code) const;
    /// The password rule of the login form: not blank, 6 to 50 characters.
    [[nodiscard]] static bool isPasswordValid(const QString &text);

    /// The stores of the last answer that listed several, in its order.
    [[nodiscard]] const QList<CompanyChoice> &companies() const { return m_companies; }

protected:
    LoginRepository m_repository{this};

private:
    Router &m_router;
    AppInfor &m_appInfor;
    SecureStorage &m_secureStorage;
    Login &m_login;

    QCoro::Task<> quickLoginOnline();
    QCoro::Task<> getCompanyUser(std::optional<LoginModel> loginModel);
    QCoro::Task<> handleAnswer(AuthenticateAnswer answer, QString userName, QString password);
    QCoro::Task<> acceptChangeUser();

    QList<CompanyChoice> m_companies;
};

} // namespace qorv
