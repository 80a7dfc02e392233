#pragma once

#include "loginmodel.h"
#include "repository/storeconfig/storeconfigrepository.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace qorv {

class BaseGetxController;
class Login;

/// The stand-alone login of a feature package started by itself on a development account: logs
/// in with the account the package supplies, stores the session like a normal login and runs the
/// package's continuation. One instance.
class GetToken
{
public:
    static GetToken &instance();

    /// Logs in with `account` (user name and password trimmed, its company id in the body) and
    /// calls `action` once the session and the store settings are loaded; on a refused login it
    /// shows the error pop-up and answers false without calling it.
    QCoro::Task<bool> getToken(std::function<void()> action, LoginModel account);

    /// Login's loaders without the offline test, through this class's own repository.
    QCoro::Task<> getAppInfoConfigs();
    QCoro::Task<> getCompanyConfig();
    QCoro::Task<> getDataOrder();

private:
    GetToken();

    Login &m_login;
    std::unique_ptr<BaseGetxController> m_controller;
    std::unique_ptr<StoreConfigRepository> m_repository;
};

} // namespace qorv
