#pragma once

#include "loginctrl.h"
#include "loginrepository.h"

namespace qorv {

/// The login controller.
class LoginCtrlImp : public LoginCtrl
{
    Q_OBJECT

public:
    explicit LoginCtrlImp(QObject *parent = nullptr);

    /// Without a network: enters on the stored session. With one: authenticates with the stored
    /// user name, password and store, stores the new session and only then enters; a refusal, a
    /// session that cannot be stored, or missing credentials end on "/login".
    QCoro::Task<> funcQuickLoginPos() override;

protected:
    LoginRepository m_repository{this};

private:
    QCoro::Task<> quickLoginOnline();
    static QCoro::Task<> enterOnStoredSession();
};

} // namespace qorv
