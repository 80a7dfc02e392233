#pragma once
// What the topping and line-editor tests share: a café product with its topping groups as the
// back-end lists them, the settings of a bill, and a cart that keeps one line per topping choice
// (the part of the cart the topping pages call).

#include "topping/model/toppingargument.h"
#include "topping/toppingpages.h"

#include "inputs/qorvinputtextmodel.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "session/login/login.h"
#include "standinbackend.h"

#include <QScopeGuard>
#include <QSize>
#include <QTest>

#include "demologin.h"
#include "testjson.h"

namespace qorv::toppingtest {

/// The view sizes of a phone and of a desktop.
inline const QSize kPhoneView{390, 844};
inline const QSize kDesktopView{1280, 800};

inline const QString kToppingPath = QStringLiteral("/api/client/page/product/get-product-topping/11");

/// Trà sữa (product 11, unit 1101, 25 000). Its groups as the back-end sends them, the optional
/// one first: "Topping" (id 2: Trân châu đen 5 000 with a tracked stock of 3 phần, Thạch dừa
/// 7 000) and the required "Size" (id 1: Size L 10 000, Size M 0).
inline QByteArray milkTeaGroups(bool sizeRequired = true)
{
    QByteArray groups = J("{'status':true,'count':2,'message':[],'data':["
                          "{'id':2,'name':'Topping','isGroupTopping':true,'requiredOptional':false,'products':["
                          "{'productProductUnitId':2001,'productId':20,'productName':'Trân châu đen','salePrice':5000,"
                          "'unit':'phần','inventoryTracking':true,'inventoryCount':3,'vatRate':8},"
                          "{'productProductUnitId':2002,'productId':21,'productName':'Thạch dừa','salePrice':7000,"
                          "'vatRate':8}]},"
                          "{'id':1,'name':'Size','isGroupTopping':true,'requiredOptional':REQ,'products':["
                          "{'productProductUnitId':3001,'productId':30,'productName':'Size L','salePrice':10000},"
                          "{'productProductUnitId':3002,'productId':31,'productName':'Size M','salePrice':0}]}]}");
    groups.replace("REQ", sizeRequired ? "true" : "false");
    return groups;
}

/// The product as the grid holds it.
inline std::shared_ptr<OrderProductMB> milkTea(double quantity = 1)
{
    auto p = std::make_shared<OrderProductMB>();
    p->productProductUnitId = 1101;
    p->productId = 11;
    p->productName = QStringLiteral("Trà sữa");
    p->salePrice = 25000;
    p->unitPrice = 25000;
    p->quantity = quantity;
    p->haveTopping = true;
    p->vatRate = 8;
    return p;
}

/// A topping of a cart line.
inline ProductToppingMB toppingOf(qint64 unit, const QString &name, double quantity, double price)
{
    ProductToppingMB t;
    t.productProductUnitId = unit;
    t.productName = name;
    t.quantity = quantity;
    t.unitPrice = price;
    return t;
}

/// A bill of a store whose money is kept in whole units and quantities to three decimals.
inline SellingSettings settingsOf(bool allowOverStock = false, int typeInv = 0)
{
    SellingSettings s;
    s.scales.roundScaleAmount = 0;
    s.scales.roundScaleQuantity = 3;
    s.typeInv = typeInv;
    s.allowOverStock = allowOverStock;
    return s;
}

/// Closes every sheet and page when the test function ends, before its locals go: a failed check
/// must not leave a picker to resume into a cart or a result that is gone.
[[nodiscard]] inline auto closeWhenDone()
{
    return qScopeGuard([] {
        UiBus::instance().reset();
        Router::instance().clear();
    });
}

/// Logs the café's owner into store 101 on the stand-in.
inline bool loginCafe()
{
    const test::DemoLogin owner = test::cafeOwner();
    const auto session = test::authenticate(owner.user, owner.password, owner.store);
    return session && test::finish(Login::login().saveData(*session, owner.store))
        && test::finish(AppInfor::instance().initData());
}

/// The translations and the stand-in the client talks to, once per test program.
inline bool startCafeBackend(backend::StandInBackend &server)
{
    if (!Assets::loadTranslations() || !server.start())
        return false;
    EnvSwitcher::setBaseUrl(server.baseUrl());
    BaseRequest::setTimeoutMs(5000);
    return true;
}

/// A fresh session of the café's owner on a fresh stand-in, once per test function, with the
/// picker's route known to the router.
inline bool beginCafeSession(backend::StandInBackend &server, std::unique_ptr<test::SessionFixture> &fx)
{
    server.reset();
    fx = std::make_unique<test::SessionFixture>();
    Router::instance().addRoutes({ToppingPages::pickToppingRouteDef()});
    return loginCafe();
}

/// The cart as the topping pages see it: the picker opens through ToppingPages and its result
/// becomes a cart line, one per topping choice (a new choice gets a new topping-update id, an
/// edit keeps the edited line's).
class FakeCart : public ToppingCart
{
public:
    QList<std::shared_ptr<OrderProductMB>> lines;
    SellingSettings settings = settingsOf();
    std::weak_ptr<ToppingCart> self;
    int setQuantityCalls = 0;
    QString lastQuantityText;
    QList<qint64> totalQuantityFor;
    qint64 nextId = 900001;

    static std::shared_ptr<FakeCart> make()
    {
        auto cart = std::make_shared<FakeCart>();
        cart->self = cart;
        return cart;
    }

    ToppingArgument argumentFor(std::shared_ptr<OrderProductMB> line, ToppingFlags flags) const
    {
        ToppingArgument a;
        a.product = std::move(line);
        a.productHandlingCtrl = self;
        a.isUpdateTopping = flags.isUpdateTopping;
        a.isAddMoreProduct = flags.isAddMoreProduct;
        a.isUpdateFromCreateOrder = flags.isUpdateFromCreateOrder;
        a.settings = settings;
        return a;
    }

    QCoro::Task<> addTopping(std::shared_ptr<OrderProductMB> line, ToppingFlags flags) override
    {
        const std::optional<ToppingArgument> result = co_await ToppingPages::openPickTopping(argumentFor(line, flags));
        if (!result || !result->product)
            co_return;
        std::shared_ptr<OrderProductMB> made = result->product;
        const bool edit = flags.isUpdateTopping || flags.isUpdateFromCreateOrder;
        made->idUpdateTopping = edit ? line->idUpdateTopping : nextId++;
        for (auto &l : lines) {
            if (l->idUpdateTopping == made->idUpdateTopping) {
                l = made;
                co_return;
            }
        }
        lines.append(made);
    }
    void setQuantity(QORVInputTextModel *field, std::shared_ptr<OrderProductMB> line) override
    {
        ++setQuantityCalls;
        lastQuantityText = field ? field->text() : QString();
        Q_UNUSED(line)
    }
    void setQuantityProdHaveTopping(const OrderProductMB &line) override
    {
        totalQuantityFor.append(line.productProductUnitId);
    }
    void removeProd(std::shared_ptr<OrderProductMB> line) override { lines.removeAll(line); }
    std::shared_ptr<OrderProductMB> lineByIdUpdateTopping(qint64 id) const override
    {
        for (const auto &l : lines) {
            if (l->idUpdateTopping == id)
                return l;
        }
        return nullptr;
    }
};

} // namespace qorv::toppingtest
