#pragma once

#include "loginrepository.h"
#include "repository/storeconfig/storeconfigrepository.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qorv {

class BaseGetxController;

/// Turns a successful authentication into a session: stores it in the application box and the
/// secure storage, loads the store's configuration and owner information into the store record,
/// applies the permissions and leaves the application on its first screen. One instance.
class Login
{
public:
    /// An action that runs once the session is stored (usually loginSuccess).
    using FuncLogin = std::function<QCoro::Task<>()>;

    static Login &login();

    /// Stores the login of `response` for the store `idCompany` (the first one listed when not
    /// given), then awaits `funcLogin`. An answer that lists no such store stores nothing, shows
    /// `login_companyNotFound` and answers false; so does a box that cannot be written.
    QCoro::Task<bool> saveData(
        LoginResponse response, std::optional<qint64> idCompany = std::nullopt, FuncLogin funcLogin = {});
    /// Finishes a login on the stored session and navigates: to "/changePassword" (argument
    /// true) when `isCheckPassDefault` and the password is the default account password, else to
    /// "/page_builder". Without a stored session it goes to "/login" and answers false.
    QCoro::Task<bool> loginSuccess(bool isCheckPassDefault = true);

    /// Loads the store configuration and the owner information together; never fails outwards.
    QCoro::Task<> getAppInfoConfigs();
    /// Online only: the store configuration into the store record, then the display configuration.
    QCoro::Task<> getCompanyConfig();
    /// Online only: the owner information into the store record.
    QCoro::Task<> getDataOrder();

    /// Refuses every permission, then grants `codes`.
    void getPermission(const QStringList &codes);
    void deletePermissions();
    /// Offline only: applies the stored permission list when there is one (anything else is ignored).
    void getListPermissionsFromHive();

    /// The store configuration / owner information of the current store copied into its record and
    /// stored; false when nothing was copied. `onlyInvoice` copies the invoice settings only.
    static QCoro::Task<bool> fetchCompanyConfig(StoreConfigRepository &repository, bool onlyInvoice = false);
    static QCoro::Task<bool> fetchOwnerInfo(StoreConfigRepository &repository);

    /// The default account password of the installation (setting `account/defaultPassword`).
    [[nodiscard]] static QString defaultPassword();

    [[nodiscard]] LoginRepository &loginRepository() { return *m_loginRepository; }
    [[nodiscard]] StoreConfigRepository &storeConfigRepository() { return *m_storeConfigRepository; }

private:
    Login();

    std::unique_ptr<BaseGetxController> m_controller;
    std::unique_ptr<LoginRepository> m_loginRepository;
    std::unique_ptr<StoreConfigRepository> m_storeConfigRepository;
};

} // namespace qorv
