/*
 * Signs a demo cashier in to a store of its own and returns the order page's controller with
 * products loaded and, on request, a filled order. The order of steps matters: the old controller
 * goes, the store opens, the login runs, and only then is the new controller registered. Loading
 * and selecting finish in the event loop, so the code waits for visible results such as row
 * counts.
 */
#include "createordergallery.h"

#include "createorder/controller/createorderctrlimp.h"
#include "gallerylogin.h"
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
using qorv::gallery::settleUntil;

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
    // The previous controller must go before the store and session underneath it are exchanged.
    Registry::instance().remove<CreateOrderCtrl>();
    const bool fuel = store == QLatin1String("fuel");
    // The demo accounts of the stand-in (tests/backend/README.md): the café's cashier, the fuel
    // station's cashier.
    m_folder = QDir::tempPath() + QStringLiteral("/tillora-gallery-order-") + store;
    gallery::DemoAccount account = gallery::cashier(fuel);
    account.keepCredentials = true;
    // The login is attempted only on an opened store; if either fails there is no session for the
    // page, and the result is null.
    if (!gallery::openGalleryStore(m_folder, m_store, m_box) || !gallery::demoLogin(account))
        return nullptr;

    auto *ctrl = Registry::instance().put<CreateOrderCtrl>(makeShared<CreateOrderCtrlImp>(QVariant()));
    QQmlEngine::setObjectOwnership(ctrl, QQmlEngine::CppOwnership);
    // If the products do not arrive in time, the controller is still returned and the page shows
    // whatever state it reached.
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
        // Repeating the first row turns rows 1, 2, 4 into 1, 1, 2, 4: four selections of three
        // different products.
        if (!rows.isEmpty())
            rows.prepend(rows.first());
        for (int row : rows)
            ctrl->selectProduct(row);
        // Three lines are awaited, not four, since the repeated product is expected to share a
        // line.
        settleUntil([ctrl] { return ctrl->listProductOrderModel()->count() >= 3; });
        // The cart is opened only for a filled order; without `full`, `showCart` has no effect.
        if (showCart) {
            ctrl->getProductToCreateOrder();
            ctrl->togglePaymentDetail(); // every line of the footer
        }
    }
    return ctrl;
}
