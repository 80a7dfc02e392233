#pragma once
// Shared by the settings tests: a logged-in session of the demo store (the stand-in back-end's
// owner "minhkhoa" of stores 101 and 102), its display configuration and permissions, and a fake
// offline store that counts its clearings.

#include "repository/hive/boxdatahive.h"
#include "session/appinfor/displayconfigmodel.h"

#include "sessionfixture.h"

namespace qorv::test {

class FakeOfflineStore final : public BoxDataHive
{
public:
    int cleared = 0;
    QCoro::Task<bool> initHiveOrder() override { co_return true; }
    QCoro::Task<bool> deleteBox() override
    {
        ++cleared;
        co_return true;
    }
};

inline DisplayConfigModel entry(const QString &code, bool active, const QString &name = {})
{
    DisplayConfigModel m;
    m.code = code;
    m.active = active;
    m.displayName = name.isEmpty() ? code : name;
    return m;
}

/// The session of the owner logged into store 101: the records, the cached credentials, `granted`
/// permissions and the display configuration `config`.
inline void loggedIn(SessionFixture &fx, const QStringList &granted, const QList<DisplayConfigModel> &config,
    const QString &billexaAccount = {})
{
    auto company = std::make_shared<LastCompany>();
    company->id = 101;
    company->name = QStringLiteral("Cà phê Gió Biển");
    if (!billexaAccount.isEmpty())
        company->billexaAccount = billexaAccount;
    fx.box->put(SessionKeys::token, QStringLiteral("tok-abc"));
    fx.box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
    fx.box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
    finish(SecureStorage::instance().saveData(SessionKeys::loginUserName, QStringLiteral("minhkhoa")));
    finish(SecureStorage::instance().saveData(SessionKeys::loginPassword, QStringLiteral("GioBien@2024")));
    if (!finish(AppInfor::instance().initData()))
        qFatal("no session");
    AppInfor::instance().updateDisplayConfig(config);
    Permissions::instance().apply(granted);
}

} // namespace qorv::test
