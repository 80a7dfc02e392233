/*
 * Builds the controllers of the warehouse form and the product picker from fixed arguments. Both
 * form and picker first drop the registered controllers and apply their permission codes, then
 * obtain a controller and turn the event loop until it stops loading. Only after that are prices,
 * quantities and discounts put in. openLine works on a picker handed to it by the caller.
 */
#include "warehouseformgallery.h"

#include "form/createimportwarehousectrlimp.h"
#include "picker/selectproductwarehousectrlimp.h"

#include "platform/registry/registry.h"
#include "session/permission/permissions.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace qorv;
using namespace qorv::warehouse;

namespace {

void forgetControllers()
{
    Registry::instance().remove<CreateImportWarehouseCtrl>();
    Registry::instance().remove<SelectProductWarehouseCtrl>();
}

void keep(QObject *o)
{
    if (o)
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
}

/// Lets the controller's requests of the moment end (at most three seconds).
template<class Done> void settle(Done done)
{
    // The condition is tested before the first turn of the event loop, so finished work costs no
    // wait. Running out of time is silent: the caller goes on with whatever has been loaded.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

std::shared_ptr<ProductWarehouseModel> chosen(
    qint64 unitId, const QString &name, const QString &unit, double price, double quantity, double stock)
{
    auto l = std::make_shared<ProductWarehouseModel>();
    l->productProductUnitId = unitId;
    l->productId = unitId;
    l->productName = name;
    l->unitName = unit;
    l->unitPrice = price;
    l->quantity = quantity;
    // There is no discount at line level, so both amounts are price times quantity, for example
    // 10,000 × 2 = 20,000.
    l->amount = l->totalAmount = price * quantity;
    l->inventoryCount = stock;
    l->inventoryTracking = true;
    l->isSelect = true;
    return l;
}

} // namespace

QObject *WarehouseFormGallery::form()
{
    forgetControllers();
    Permissions::instance().apply({QStringLiteral("2202"), QStringLiteral("2302")});
    WarehouseArguments args;
    args.isImportGoods = true;
    args.customerId = 5;
    args.inOutWardList = {chosen(11, QStringLiteral("Cà phê đen đá"), QStringLiteral("Ly"), 10000, 2, 12),
        chosen(21, QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 10000, 3, 8)};
    auto *form = CreateImportWarehouseCtrlImp::obtain(QVariant::fromValue(args));
    keep(form);
    settle([form] { return !form->isLoading(); });
    // The two lines come to 20,000 + 30,000 = 50,000, so 10 % is 5,000, as much as the other costs
    // typed next. The total is recalculated last, once both are set.
    form->updateDiscount(10.0, std::nullopt);
    form->setOtherPriceText(QStringLiteral("5,000"));
    form->calculatorTotal();
    return form;
}

QObject *WarehouseFormGallery::picker()
{
    forgetControllers();
    Permissions::instance().apply({QStringLiteral("2202"), QStringLiteral("2302"), QStringLiteral("0603")});
    WarehouseArguments args;
    args.isImportGoods = true;
    args.customerId = 5;
    auto *picker = SelectProductWarehouseCtrlImp::obtain(QVariant::fromValue(args));
    keep(picker);
    keep(picker->formCtrl());
    settle([picker] { return !picker->isLoading(); });
    if (picker->products().count() > 0) {
        const auto &first = picker->products().at(0);
        // The product is edited in place before the form and the picker are told of the choice, so
        // both receive the finished line. The amount is not derived: 36,000 is 2 × 18,000 and has
        // to change along with them.
        first->quantity = 2;
        first->unitPrice = 18000;
        first->amount = first->totalAmount = 36000;
        first->isSelect = true;
        first->inventoryTracking = true;
        first->inventoryCount = 12;
        if (CreateImportWarehouseCtrl *form = picker->formCtrl())
            form->selectProduct(first);
        picker->selectProduct(first);
    }
    return picker;
}

void WarehouseFormGallery::openLine(QObject *picker, int row)
{
    // A null or an object of another type fails the cast, and nothing opens.
    if (auto *p = qobject_cast<SelectProductWarehouseCtrl *>(picker))
        p->openEditProd(row);
}
