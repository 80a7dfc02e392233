#pragma once
// Bills of the café on the stand-in whose dishes the bar was told of, for the kitchen's page tests
// and gallery: the stand-in's kitchen queue is read from the bills it stores.

#include "billendpoints.h"
#include "collection.h"
#include "demostore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace qorv::test {

/// One dish of a seeded bill: `prepared` of its quantity already waits to be served.
struct KitchenDish
{
    qint64 unitId;
    QString name;
    QString unit;
    double quantity;
    double prepared = 0;
    QJsonArray toppings = {};
};

inline QJsonObject kitchenTopping(qint64 unitId, const QString &name, double quantity)
{
    return QJsonObject{{"productProductUnitId", unitId}, {"productName", name}, {"quantity", quantity}};
}

/// The café's cashier, who saves the seeded bills.
inline const backend::DemoUser *kitchenCashier(backend::DemoStore &store)
{
    return store.user(QStringLiteral("thungan.giobien"));
}

/// A bill of the café saved at `created` at `table` (0: taken away), the bar told of its dishes.
inline QJsonObject seedKitchenBill(backend::DemoStore &store, qint64 table, const QString &tableName,
    const QDateTime &created, const QList<KitchenDish> &dishes)
{
    using backend::BillEndpoints;
    const backend::DemoUser *cashier = kitchenCashier(store);
    QJsonArray lines;
    double total = 0;
    for (const KitchenDish &d : dishes) {
        QJsonObject line = BillEndpoints::blankLine(d.unitId, d.quantity, 29000);
        line.insert(QStringLiteral("productName"), d.name);
        line.insert(QStringLiteral("unit"), d.unit);
        line.insert(QStringLiteral("processingArea"), QJsonObject{{"id", 2}, {"name", QStringLiteral("Quầy bar")}});
        line.insert(QStringLiteral("toppings"), d.toppings);
        lines.append(line);
        total += d.quantity * 29000;
    }
    QJsonObject fields{{"deliveryType", table > 0 ? 1 : 2}, {"amount", total}, {"totalPreTax", total},
        {"totalAmount", total}, {"products", lines}};
    if (table > 0) {
        fields.insert(QStringLiteral("areaUnitId"), table);
        fields.insert(QStringLiteral("areaName"), QStringLiteral("Tầng 1"));
        fields.insert(QStringLiteral("areaUnitName"), tableName);
    }
    QJsonObject bill = BillEndpoints::seed(store, 101, cashier ? cashier->id : 0, fields);
    bill.insert(QStringLiteral("createTime"), backend::Collection::timeText(created));
    // What the bar already made waits to be served.
    QJsonArray stored = bill.value(QStringLiteral("products")).toArray();
    for (int i = 0; i < stored.size() && i < dishes.size(); ++i) {
        QJsonObject line = stored.at(i).toObject();
        line.insert(QStringLiteral("processedQuantity"), dishes.at(i).prepared);
        stored.replace(i, line);
    }
    bill.insert(QStringLiteral("products"), stored);
    store.collection(BillEndpoints::billCollection)->insert(bill);
    return bill;
}

/// An afternoon at the café: three tables and a take-away order, some drinks already made. The
/// bills made, in order.
inline QList<QJsonObject> seedKitchenAfternoon(backend::DemoStore &store, const QDateTime &now)
{
    const QJsonArray pearls{kitchenTopping(451, QStringLiteral("Trân châu đen"), 2),
        kitchenTopping(471, QStringLiteral("Thạch cà phê"), 1)};
    QList<QJsonObject> made;
    made << seedKitchenBill(store, 1101, QStringLiteral("Bàn 1"), now.addSecs(-35 * 60),
        {{21, QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 3, 1, pearls},
            {11, QStringLiteral("Cà phê đen đá"), QStringLiteral("Ly"), 1}});
    made << seedKitchenBill(store, 1103, QStringLiteral("Bàn 3"), now.addSecs(-20 * 60),
        {{31, QStringLiteral("Bạc xỉu"), QStringLiteral("Ly"), 2.5},
            {41, QStringLiteral("Cà phê muối"), QStringLiteral("Ly"), 2, 2}});
    made << seedKitchenBill(
        store, 0, QString(), now.addSecs(-12 * 60), {{21, QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 2}});
    made << seedKitchenBill(store, 1105, QStringLiteral("Bàn 5"), now.addSecs(-5 * 60),
        {{11, QStringLiteral("Cà phê đen đá"), QStringLiteral("Ly"), 1, 1}});
    return made;
}

} // namespace qorv::test
