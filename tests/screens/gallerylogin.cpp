#include "gallerylogin.h"

#include "platform/secure/securestorage.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/login/login.h"
#include "session/model/sessionadapters.h"

#include <QCoroTask>
#include <QDir>

namespace qorv::gallery {

DemoAccount cashier(bool fuel)
{
    DemoAccount account;
    account.user = fuel ? QStringLiteral("thungan.baichay") : QStringLiteral("thungan.giobien");
    account.password = fuel ? QStringLiteral("BaiChay@2024") : QStringLiteral("Kant@907");
    account.company = fuel ? 102 : 101;
    return account;
}

bool openGalleryStore(const QString &folder, std::unique_ptr<LocalStore> &store, std::shared_ptr<Box> &box)
{
    // The box and store are let go before their folder is deleted. The whole folder is emptied, so
    // it must hold nothing else.
    box.reset();
    if (store)
        store->close();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    store = std::make_unique<LocalStore>();
    // Adapters are registered before the box is opened, so its stored session types can be read.
    // On failure the current AppBox is left unchanged.
    if (!store->open(folder) || !session::registerAdapters(*store))
        return false;
    box = store->openBox(QStringLiteral("Tillora"));
    if (!box)
        return false;
    AppBox::setBox(box);
    return true;
}

bool demoLogin(const DemoAccount &account)
{
    LoginModel model{account.user, account.password, std::nullopt};
    const auto answer = QCoro::waitFor(Login::login().loginRepository().getAuthenticate(model, account.company));
    if (!answer || !answer->status || !answer->data)
        return false;
    if (account.keepCredentials) {
        QCoro::waitFor(SecureStorage::instance().saveData(SessionKeys::loginUserName, account.user));
        QCoro::waitFor(SecureStorage::instance().saveData(SessionKeys::loginPassword, account.password));
    }
    if (account.applyPermissions)
        Login::login().getPermission(answer->data->permissionList);
    // A failure here returns false, yet credentials and permissions handled above stay applied.
    if (!QCoro::waitFor(Login::login().saveData(*answer->data, account.company))
        || !QCoro::waitFor(AppInfor::instance().initData()))
        return false;
    if (account.loadConfigs)
        QCoro::waitFor(Login::login().getAppInfoConfigs());
    return true;
}

} // namespace qorv::gallery
