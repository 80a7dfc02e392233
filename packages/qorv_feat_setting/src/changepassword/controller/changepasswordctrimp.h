#pragma once

#include "changepasswordctr.h"
#include "repository/changepasswordrepository.h"

#include "session/login/loginrepository.h"

namespace qorv {

class Login;

/// The password change: sends the change, remembers the new password, logs in again with it and
/// opens the main frame. In the forced mode (after a login with the default password) the only
/// other way out is back to the login page: the session ends there, so no restart enters either.
class ChangePasswordCtrImp : public ChangePasswordCtr
{
    Q_OBJECT

public:
    explicit ChangePasswordCtrImp(
        bool fromLogin = false, const Services &services = Services::process(), QObject *parent = nullptr);

    /// Reads the remembered user name for the account line.
    void onInit() override;

    QCoro::Task<> confirm() override;
    QCoro::Task<> skip() override;
    void clearForm() override { resetForm(); }

    /// The snack-bar text of a change's reason: the three known reasons map to their message
    /// keys, any other reason is shown as it came.
    [[nodiscard]] static QString reasonText(const QString &reason);

protected:
    /// Logs in again with the remembered (now new) password; on success stores the session and
    /// enters the main frame.
    QCoro::Task<> getAuthenNew();

private:
    AppInfor &m_appInfor;
    SecureStorage &m_secureStorage;
    Login &m_login;

    QCoro::Task<> loadAccountName();

    ChangePasswordRepository m_changePassRepo{this};
    LoginRepository m_loginRepository{this};
};

} // namespace qorv
