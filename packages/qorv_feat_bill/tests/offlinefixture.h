/*
 * Pairs a BoxDataHiveImp with a LocalStore and builds offline records with fixed values to put in
 * its boxes. A test constructs OfflineStore, calls init() to open the boxes, reads them back
 * through intKeys and recordsOfBill, and ends with close(). The builders return a new object on
 * each call, so changing one record leaves the others alone. They compose: fullBill embeds line
 * and payment, product embeds group, and productWithToppings nests one product in another. Apart
 * from counter, they set store id 7, the same value OfflineStore starts with.
 */
#pragma once
// The offline order store on a temporary folder, and records with every field set.

#include "data/boxdatahiveimp.h"
#include "data/offlinecatalogrecords.h"
#include "data/offlineorderrecords.h"
#include "platform/store/localstore.h"

#include <QCoroTask>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>

#include <memory>
#include <optional>

namespace qorv::offlinetest {

/// A store in a folder of its own, with the seven offline boxes open and a current store id.
struct OfflineStore
{
    // The hive gets getters instead of values, so a later change to store or comId shows the next
    // time it calls them. Both capture this, so the object must stay at its address while the hive
    // is in use.
    explicit OfflineStore(const QString &folder)
        : hive([this] { return store.get(); }, [this] { return comId; })
    {
        store->open(folder);
    }

    // Blocks until the coroutine has finished, so a plain test function can use the boxes on the
    // next line.
    bool init() { return QCoro::waitFor(hive.initHiveOrder()); }
    void close()
    {
        // Closes the store before destroying it. Afterwards the hive's getter yields null and
        // store is empty, so call this only once.
        store->close();
        store.reset();
    }

    // Declared before hive so that store and comId exist when the hive is built, and are destroyed
    // after it.
    std::unique_ptr<LocalStore> store = std::make_unique<LocalStore>();
    std::optional<qint64> comId = 7;
    BoxDataHiveImp hive;
};

/// The integer keys of a box, in box order.
inline QList<qint64> intKeys(const Box &box)
{
    QList<qint64> out;
    for (const BoxKey &k : box.keys())
        out.append(k.toInt());
    return out;
}

/// The records of type T in `box` that belong to the bill.
template<class T> QList<std::shared_ptr<T>> recordsOfBill(const Box &box, qint64 billId)
{
    QList<std::shared_ptr<T>> out;
    for (const QVariant &v : box.values()) {
        // A value holding another type converts to a null pointer, which the check below skips, so
        // a box of mixed records is fine.
        auto r = v.value<std::shared_ptr<T>>();
        if (r && r->billId == billId)
            out.append(std::move(r));
    }
    return out;
}

inline QDateTime at(int minute)
{
    return QDateTime(QDate(2026, 12, 27), QTime(9, minute, 15, 250));
}

// The amounts agree with each other: 2 x 29000 = 58000, less 5000 is 53000, 8% of that is 4240,
// together 57240. Change one and the rest must follow.
inline std::shared_ptr<OrderProductOffline> line(qint64 id, qint64 billId, int position)
{
    auto l = std::make_shared<OrderProductOffline>();
    l->id = id;
    l->comId = 7;
    l->billId = billId;
    l->productId = 12;
    l->productName = QStringLiteral("Cà phê sữa đá");
    l->quantity = 2;
    l->unit = QStringLiteral("ly");
    l->unitPrice = 29000;
    l->amount = 58000;
    l->discountAmount = 5000;
    l->totalPreTax = 53000;
    l->vatRate = 8;
    l->vatAmount = 4240;
    l->totalAmount = 57240;
    l->feature = 1;
    l->active = 1;
    l->position = position;
    l->createTime = at(1);
    l->updateTime = at(2);
    l->productCode = QStringLiteral("CF01");
    l->imageUrl = QStringLiteral("https://img.example/cf01.png");
    l->productProductUnitId = 1201;
    l->unitId = 3;
    l->isTopping = false;
    l->parentProductId = std::nullopt;
    l->haveTopping = false;
    return l;
}

// Matches the total of line(): 60000 paid against 57240 leaves a refund of 2760.
inline std::shared_ptr<PaymentOffline> payment(qint64 id, qint64 billId)
{
    auto p = std::make_shared<PaymentOffline>();
    p->id = id;
    p->comId = 7;
    p->billId = billId;
    p->paymentMethod = QStringLiteral("Tiền mặt");
    p->totalBill = 57240;
    p->amount = 60000;
    p->refund = 2760;
    p->debtType = 0;
    p->debt = 0;
    p->cardAmount = 20000;
    p->active = 1;
    p->createTime = at(3);
    p->updateTime = at(4);
    return p;
}

/// A bill with every field set, an embedded payment and a line that has a topping.
inline std::shared_ptr<OrderModelOffline> fullBill()
{
    auto b = std::make_shared<OrderModelOffline>();
    b->id = 4321;
    b->comId = 7;
    b->areaId = 2;
    b->areaUnitId = 15;
    b->reservationId = 88;
    b->code = QStringLiteral("HD0001");
    b->code2 = QStringLiteral("DH12");
    b->customerId = 31;
    b->customerName = QStringLiteral("Nguyễn Thị Hoa");
    b->taxAuthorityCode = QStringLiteral("M1-26-ABC");
    b->billDate = QStringLiteral("2026-12-27 09:30:00");
    b->deliveryType = 2;
    b->quantity = 3;
    // 58000 less 1000 gives 57000, and with vatAmount 0 the total stays there. The embedded line
    // and payment keep their own 57240.
    b->amount = 58000;
    b->discountAmount = 1000;
    b->totalPreTax = 57000;
    b->vatRate = -1;
    b->vatAmount = 0;
    b->totalAmount = 57000;
    b->status = 1;
    b->userId = 5;
    b->typeInv = 1;
    b->active = 2;
    b->createTime = at(5);
    b->updateTime = at(6);
    b->errorMessage = QStringLiteral("Hóa đơn đã tồn tại");
    b->areaName = QStringLiteral("Tầng 1");
    b->areaUnitName = QStringLiteral("Bàn 3");
    b->extraFlag = true;
    // A fractional amount, which storage as a whole number would change.
    b->discountVatAmount = 120.5;
    b->discountVatRate = 20;
    b->haveDiscountVat = true;
    b->description = QStringLiteral("Ít đá, giao trước 10 giờ");
    b->buyerName = QStringLiteral("Lê Minh Tuấn");
    b->vouchers = QByteArrayLiteral("[{\"id\":55,\"code\":\"KM10\"}]");
    // The payment and lines carry id 0 and billId 0, not 4321, so recordsOfBill does not match
    // them to this bill as built.
    b->payment = payment(0, 0);
    auto withTopping = line(0, 0, 1);
    withTopping->haveTopping = true;
    auto topping = line(0, 0, 2);
    topping->isTopping = true;
    // Points to the parent line's productProductUnitId (1201), not its productId (12).
    topping->parentProductId = 1201;
    topping->toppings = std::nullopt;
    withTopping->toppings = QList<std::shared_ptr<OrderProductOffline>>{topping};
    b->products = {withTopping};
    return b;
}

inline std::shared_ptr<ProductGroupOffline> group(qint64 id)
{
    auto g = std::make_shared<ProductGroupOffline>();
    g->creator = 1;
    g->createTime = at(7);
    g->updater = 2;
    g->updateTime = at(8);
    g->id = id;
    g->comId = 7;
    g->name = QStringLiteral("Đồ uống");
    g->code = QStringLiteral("NH01");
    g->description = QStringLiteral("Nước các loại");
    g->productCount = 14;
    return g;
}

// Only productProductUnitId follows key; productId stays 12, so products with different keys look
// like units of one product.
inline std::shared_ptr<ProductOffline> product(qint64 key)
{
    auto p = std::make_shared<ProductOffline>();
    p->productProductUnitId = key;
    p->productId = 12;
    p->comId = 7;
    p->productCode = QStringLiteral("CF01");
    p->code2 = QStringLiteral("CF-01");
    p->productName = QStringLiteral("Cà phê sữa đá");
    p->unit = QStringLiteral("ly");
    p->unitId = 3;
    p->purchasePrice = 12000;
    p->salePrice = 29000;
    p->vatRate = 8;
    p->inventoryTracking = true;
    p->inventoryCount = 40.5;
    p->description = QStringLiteral("Pha phin");
    p->createTime = at(9);
    p->updateTime = at(10);
    p->barcode = QStringLiteral("8934523456780");
    p->barcode2 = QStringLiteral("8934523456797");
    p->imageUrl = QStringLiteral("https://img.example/cf01.png");
    p->isPrimary = true;
    p->isTopping = false;
    p->active = true;
    p->feature = 1;
    p->groups = {group(70)};
    p->conversionUnits = QStringLiteral("[{\"unit\":\"thùng\",\"rate\":24}]");
    p->haveTopping = true;
    p->isDefault = false;
    return p;
}

/// A product with a topping group whose topping is a whole product record.
inline std::shared_ptr<ProductOffline> productWithToppings(qint64 key)
{
    auto p = product(key);
    auto g = std::make_shared<GroupTopping>();
    g->id = 9;
    g->name = QStringLiteral("Topping");
    g->isGroupTopping = true;
    g->requiredOptional = true;
    auto pearl = product(2001);
    pearl->productName = QStringLiteral("Trân châu đen");
    pearl->isTopping = true;
    // Drops the group that product() added, so the nested topping record carries an empty group
    // list.
    pearl->groups = {};
    g->products = {pearl};
    p->groupToppings = {g};
    return p;
}

inline std::shared_ptr<CustomerBo> customer(qint64 id)
{
    auto c = std::make_shared<CustomerBo>();
    c->id = id;
    c->name = QStringLiteral("Trần Văn Bình");
    c->code = QStringLiteral("KH2");
    c->code2 = QStringLiteral("KH-2");
    c->address = QStringLiteral("12 Lê Lợi, Huế");
    c->phoneNumber = QStringLiteral("0905123456");
    c->email = QStringLiteral("binh@example.vn");
    c->taxCode = QStringLiteral("3301234567");
    c->idNumber = QStringLiteral("046090001234");
    c->description = QStringLiteral("Khách quen");
    c->createTime = at(11);
    c->updateTime = at(12);
    c->comId = 7;
    c->type = 2;
    // Written by hand as the name in lower case without accents; nothing here derives it, so
    // change both together.
    c->normalizedName = QStringLiteral("tran van binh");
    c->district = QStringLiteral("Phú Nhuận");
    c->city = QStringLiteral("Huế");
    return c;
}

// Takes comId as a parameter, so counters of several stores can sit side by side.
inline std::shared_ptr<OrderUtilsDb> counter(qint64 id, qint64 comId, qint64 latest)
{
    auto u = std::make_shared<OrderUtilsDb>();
    u->id = id;
    u->comId = comId;
    u->latestCode2 = latest;
    return u;
}

} // namespace qorv::offlinetest
