#pragma once

#include "selectcompanyctrl.h"
#include "session/login/loginrepository.h"

#include <QVariant>

namespace qorv {

class Login;

/// The store choice's controller: logs in again with the stored credentials into the chosen store.
class SelectCompanyCtrlImp : public SelectCompanyCtrl
{
    Q_OBJECT

public:
    /// `arguments` are the route's (RouteLogin::arguments).
    explicit SelectCompanyCtrlImp(
        const QVariant &arguments = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// Hides the keyboard, the base start, then the first store is the chosen one.
    void onInit() override;

    void selectCompany(qint64 id) override;
    void continuePressed() override;

    /// With a network: authenticates with the stored credentials and the chosen store's id (as
    /// text), and makes that store the session's.
    QCoro::Task<> funcSelectCompany();

private:
    SecureStorage &m_secureStorage;
    Login &m_login;

    QCoro::Task<> authenticateChosen();

    LoginRepository m_repository{this};
};

} // namespace qorv
