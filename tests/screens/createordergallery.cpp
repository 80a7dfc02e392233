#include "createordergallery.h"

#include "createorder/controller/createorderctrlimp.h"
#include "platform/registry/registry.h"
#include "platform/secure/securestorage.h"
#include "platform/store/localstore.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/login/login.h"
#include "session/model/sessionadapters.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

using namespace qorv;

namespace {
/// Runs the event loop until `done` holds, at most 10 s.
template<class F> bool settleUntil(F done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}
} // namespace

CreateOrderGallery::CreateOrderGallery() = default;
CreateOrderGallery::~CreateOrderGallery() = default;

CreateOrderGallery &CreateOrderGallery::instance()
{
    static CreateOrderGallery *s = new CreateOrderGallery;
    return *s;
}

CreateOrderGallery *CreateOrderGallery::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QObject *CreateOrderGallery::createOrder(const QString &store, bool full, bool showCart)
{
    Registry::instance().remove<CreateOrderCtrl>();
    const bool fuel = store == QLatin1String("fuel");
    // The demo accounts of the stand-in (tests/backend/README.md): the café's cashier, the fuel
    // station's cashier.
    const QString user = fuel ? QStringLiteral("thungan.baichay") : QStringLiteral("thungan.giobien");
    const QString password = fuel ? QStringLiteral("BaiChay@2024") : QStringLiteral("Kant@907");
    const qint64 company = fuel ? 102 : 101;

    m_box.reset();
    if (m_store)
        m_store->close();
    m_folder = QDir::tempPath() + QStringLiteral("/tillora-gallery-order-") + store;
    QDir(m_folder).removeRecursively();
    QDir().mkpath(m_folder);
    m_store = std::make_unique<LocalStore>();
    if (!m_store->open(m_folder) || !session::registerAdapters(*m_store))
        return nullptr;
    m_box = m_store->openBox(QStringLiteral("Tillora"));
    if (!m_box)
        return nullptr;
    AppBox::setBox(m_box);
    LoginModel model{user, password, std::nullopt};
    const auto answer = QCoro::waitFor(Login::login().loginRepository().getAuthenticate(model, company));
    if (!answer || !answer->status || !answer->data)
        return nullptr;
    QCoro::waitFor(SecureStorage::instance().saveData(SessionKeys::loginUserName, user));
    QCoro::waitFor(SecureStorage::instance().saveData(SessionKeys::loginPassword, password));
    Login::login().getPermission(answer->data->permissionList);
    if (!QCoro::waitFor(Login::login().saveData(*answer->data, company))
        || !QCoro::waitFor(AppInfor::instance().initData()))
        return nullptr;
    // The store's configuration and display configuration, as the login's loaders leave them.
    QCoro::waitFor(Login::login().getAppInfoConfigs());

    auto *ctrl = Registry::instance().put<CreateOrderCtrl>(makeShared<CreateOrderCtrlImp>(QVariant()));
    QQmlEngine::setObjectOwnership(ctrl, QQmlEngine::CppOwnership);
    if (!settleUntil([ctrl] { return !ctrl->isLoading() && ctrl->listProductModel()->count() > 3; }))
        return ctrl;
    if (full) {
        // Three products without toppings (those open the topping picker), the first twice.
        QList<int> rows;
        for (int row = 0; row < ctrl->listProductModel()->count() && rows.size() < 3; ++row) {
            const auto line = ctrl->listProductModel()->lineAt(row);
            if (!line->isAddProduct && !line->haveTopping)
                rows << row;
        }
        if (!rows.isEmpty())
            rows.prepend(rows.first());
        for (int row : rows)
            ctrl->selectProduct(row);
        settleUntil([ctrl] { return ctrl->listProductOrderModel()->count() >= 3; });
        if (showCart) {
            ctrl->getProductToCreateOrder();
            ctrl->togglePaymentDetail(); // every line of the footer
        }
    }
    return ctrl;
}
