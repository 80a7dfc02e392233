#pragma once
// Test helpers of the create-order controller: a logged-in store session (with or without the
// stand-in back-end), grid products, and reading and closing what the controller opened.

#include "createorder/controller/createorderctrlimp.h"
#include "createorder/subcontroller/producthandlingctrlimp.h"

#include "assets.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "utils/appconfig.h"

#include "sessionfixture.h"
#include "tryverify.h"
#include "uibusreader.h"

#include <QTest>

#include <memory>

namespace qorv::test {

/// A session of store `companyId` in the application box (no back-end needed), the create-order
/// route on the stack, a phone-sized window and clean registries.
struct CartSession
{
    explicit CartSession(qint64 companyId = 101)
    {
        Registry::instance().reset();
        fx = std::make_unique<SessionFixture>();
        company = std::make_shared<LastCompany>();
        company->id = companyId;
        company->roundScaleAmount = 0;
        company->roundScaleQuantity = 2;
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        QVERIFY(finish(AppInfor::instance().initData()));
        company = AppInfor::instance().lastCompany();
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        Router::instance().addRoutes({{QStringLiteral("/createorder"), {}, {}}});
        Router::instance().push(QStringLiteral("/createorder"));
        UiBus::instance().reset();
    }
    ~CartSession()
    {
        Registry::instance().reset();
        fx.reset();
    }

    /// A controller with its sub-controllers and the store settings read, not started (no request).
    std::unique_ptr<CreateOrderCtrlImp> controller(const QVariant &argument = {})
    {
        auto c = std::make_unique<CreateOrderCtrlImp>(argument);
        c->setPageCheck([](const QUrl &) { return true; }); // the sheets are closed by the test
        c->initControllers();
        c->getConfig();
        return c;
    }

    std::unique_ptr<SessionFixture> fx;
    std::shared_ptr<LastCompany> company;
};

/// A product of the grid as the back-end sends it (quantity 1, not picked).
inline CreateOrderState::Line product(qint64 unitId, const QString &name, double price, int vatRate = -1)
{
    auto p = std::make_shared<OrderProductMB>();
    p->productProductUnitId = unitId;
    p->productId = unitId;
    p->productName = name;
    p->salePrice = price;
    p->unitPrice = price;
    p->vatRate = vatRate;
    p->unitId = 1;
    p->unit = QStringLiteral("Ly");
    return p;
}

/// The grid shows `products` (after the add-product entry, online).
inline void showProducts(CreateOrderCtrlImp &c, const QList<CreateOrderState::Line> &products)
{
    c.state().listProduct = products;
    c.syncLists();
}

/// The grid row of `line` (the add-product entry counts).
inline int gridRow(CreateOrderCtrlImp &c, const CreateOrderState::Line &line)
{
    return c.listProductModel()->rowOf(line.get());
}

/// Closes the top sheet with `result`; false when none is open.
inline bool closeSheet(const QVariant &result = {})
{
    return UiBus::instance().closeTopSheet(result);
}

/// The names of a group list and the codes of a customer list, in their order.
inline QStringList namesOf(const QList<ProductGroups> &groups)
{
    QStringList out;
    for (const auto &g : groups)
        out << g.name;
    return out;
}

inline QStringList codesOf(const QList<CustomerResponse> &customers)
{
    QStringList out;
    for (const auto &c : customers)
        out << c.code;
    return out;
}

} // namespace qorv::test
