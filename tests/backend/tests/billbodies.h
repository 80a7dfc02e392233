#pragma once
// Test helper: bill bodies as the application writes them, keys in the records' order (a
// QJsonDocument would sort them), and with any order or key left out for the contract's cases.
#include "billcontract.h"
#include "billendpoints.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

struct BillOrder
{
    QStringList bill = qorv::backend::BillContract::names(qorv::backend::BillContract::billKeys());
    QStringList line = qorv::backend::BillContract::names(qorv::backend::BillContract::lineKeys());
    QStringList payment = qorv::backend::BillContract::names(qorv::backend::BillContract::paymentKeys());
};

inline QByteArray scalarText(const QJsonValue &v)
{
    if (v.isObject())
        return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    if (v.isArray())
        return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
    const QByteArray list = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

/// `record` written with the keys of `order` (and only those) in that order.
inline QByteArray orderedText(const QJsonObject &record, const QStringList &order,
    const std::function<QByteArray(const QString &, const QJsonValue &)> &nested = {})
{
    QByteArray out("{");
    for (const QString &key : order) {
        if (out.size() > 1)
            out += ',';
        out += scalarText(key) + ':';
        const QJsonValue v = record.value(key);
        const QByteArray inner = nested ? nested(key, v) : QByteArray();
        out += inner.isEmpty() ? scalarText(v) : inner;
    }
    return out + '}';
}

/// The body text of `bill`; each line and the payment written in their own order.
inline QByteArray billText(const QJsonObject &bill, const BillOrder &order = {})
{
    return orderedText(bill, order.bill, [&](const QString &key, const QJsonValue &v) -> QByteArray {
        if (key == QLatin1String("payment") && v.isObject())
            return orderedText(v.toObject(), order.payment);
        if (key == QLatin1String("products") && v.isArray()) {
            QByteArray lines("[");
            for (const QJsonValue &line : v.toArray()) {
                if (lines.size() > 1)
                    lines += ',';
                lines += orderedText(line.toObject(), order.line);
            }
            return lines + ']';
        }
        return {};
    });
}

/// A payment with every key at its default: what a save sends.
inline QJsonObject blankPayment()
{
    return qorv::backend::BillContract::defaults(qorv::backend::BillContract::paymentKeys());
}

/// A café line of the catalogue: Cà phê sữa đá by Ly (the bar) or Bánh tiramisu (the kitchen)
/// or, without a processing area, Cà phê hạt Robusta by Kg.
inline QJsonObject cafeLine(qint64 unit, double quantity, int position)
{
    struct Known
    {
        qint64 unit;
        qint64 product;
        const char *code;
        const char *name;
        double price;
        QJsonValue area;
    };
    const QList<Known> known{
        {21, 2, "CF02", "Cà phê sữa đá", 29000, QJsonObject{{"id", 2}, {"name", "Quầy bar"}}},
        {331, 33, "BN01", "Bánh tiramisu", 38000, QJsonObject{{"id", 1}, {"name", "Bếp"}}},
        {531, 53, "HC01", "Cà phê hạt Robusta", 320000, QJsonValue::Null},
    };
    Known k = known.first();
    for (const Known &candidate : known) {
        if (candidate.unit == unit)
            k = candidate;
    }
    QJsonObject line = qorv::backend::BillEndpoints::blankLine(unit, quantity, k.price);
    line.insert("productId", k.product);
    line.insert("productCode", k.code);
    line.insert("productName", QString::fromUtf8(k.name));
    line.insert("vatRate", 8);
    line.insert("position", position);
    line.insert("processingArea", k.area);
    return line;
}

/// A new café bill as a save sends it: status 0, the walk-in customer, an empty payment.
inline QJsonObject newCafeBill(const QString &taxAuthorityCode, const QJsonArray &lines)
{
    QJsonObject bill = qorv::backend::BillEndpoints::blankBill();
    double total = 0;
    double quantity = 0;
    for (const QJsonValue &line : lines) {
        total += line.toObject().value("totalAmount").toDouble();
        quantity += line.toObject().value("quantity").toDouble();
    }
    bill.insert("comId", 101);
    bill.insert("customerId", 1);
    bill.insert("customerName", QString::fromUtf8("Khách lẻ"));
    bill.insert("deliveryType", 2);
    bill.insert("quantity", quantity);
    bill.insert("amount", total);
    bill.insert("totalPreTax", total);
    bill.insert("totalAmount", total);
    bill.insert("vatRate", 8);
    bill.insert("typeInv", 1);
    bill.insert("taxAuthorityCode", taxAuthorityCode);
    bill.insert("billDate", "2024-05-06 09:15:00");
    bill.insert("payment", blankPayment());
    bill.insert("products", lines);
    return bill;
}
