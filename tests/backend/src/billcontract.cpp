/*
 * Checks a bill body against three ordered key tables and writes records back in the same order.
 * check runs checkRecord on the bill, then on its payment if there is one, then on each product
 * line, and stops at the first breach. The order and repetition of keys come from the JsonShape,
 * because a QJsonObject keeps its keys sorted and once each; the values and their kinds come from
 * the object. The tables also drive defaults and orderedText, so a change to one of them alters
 * what is accepted, what is filled in and what is written.
 */
#include "billcontract.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace qorv::backend {

namespace {
using K = BillContract::Kind;

bool isWhole(const QJsonValue &v)
{
    // JSON has one number type, so whole is judged by value: 2.0 passes as 2 does, 2.5 fails
    // because truncation gives 2.
    return v.isDouble() && std::trunc(v.toDouble()) == v.toDouble();
}

bool hasKind(const QJsonValue &v, K kind)
{
    // A key that is absent reads as undefined, not null, so it fails the optional kinds too:
    // optional allows a null value, not a missing key.
    const bool null = v.isNull();
    switch (kind) {
    case K::Integer: return isWhole(v);
    case K::OptionalInteger: return null || isWhole(v);
    case K::Number: return v.isDouble();
    case K::OptionalNumber: return null || v.isDouble();
    case K::Text: return v.isString();
    case K::OptionalText: return null || v.isString();
    case K::Bool: return v.isBool();
    case K::OptionalBool: return null || v.isBool();
    case K::OptionalObject: return null || v.isObject();
    case K::List: return v.isArray();
    case K::OptionalList: return null || v.isArray();
    case K::IntegerList: {
        if (!v.isArray())
            return false;
        const QJsonArray a = v.toArray();
        return std::all_of(a.begin(), a.end(), isWhole);
    }
    }
    return false;
}

QString kindName(K kind)
{
    switch (kind) {
    case K::Integer: return QStringLiteral("số nguyên");
    case K::OptionalInteger: return QStringLiteral("số nguyên hoặc null");
    case K::Number: return QStringLiteral("số");
    case K::OptionalNumber: return QStringLiteral("số hoặc null");
    case K::Text: return QStringLiteral("chuỗi");
    case K::OptionalText: return QStringLiteral("chuỗi hoặc null");
    case K::Bool: return QStringLiteral("true hoặc false");
    case K::OptionalBool: return QStringLiteral("true, false hoặc null");
    case K::OptionalObject: return QStringLiteral("đối tượng hoặc null");
    case K::List: return QStringLiteral("danh sách");
    case K::OptionalList: return QStringLiteral("danh sách hoặc null");
    case K::IntegerList: return QStringLiteral("danh sách số nguyên");
    }
    return {};
}
} // namespace

const QList<BillContract::Key> &BillContract::billKeys()
{
    // The order of the rows is part of the contract: checkRecord compares positions and
    // orderedText writes by them, so a new key must go in at its place on the wire.
    static const QList<Key> keys{
        {"id", K::OptionalInteger},
        {"code", K::Text},
        {"code2", K::Text},
        {"comId", K::Integer},
        {"status", K::Integer},
        {"customerId", K::Integer},
        {"customerName", K::Text},
        {"buyerName", K::OptionalText},
        {"creatorId", K::Integer},
        {"creatorName", K::Text},
        {"createTime", K::OptionalText},
        {"deliveryType", K::Integer},
        {"quantity", K::Number},
        {"amount", K::Number},
        {"discountAmount", K::Number},
        {"totalPreTax", K::Number},
        {"vatRate", K::Integer},
        {"vatAmount", K::Number},
        {"totalAmount", K::Number},
        {"areaUnitId", K::OptionalInteger},
        {"areaName", K::Text},
        {"areaUnitName", K::Text},
        {"taxAuthorityCode", K::Text},
        {"reservationId", K::OptionalInteger},
        {"typeInv", K::Integer},
        {"productDiscountAmount", K::Number},
        {"description", K::Text},
        {"billDate", K::OptionalText},
        {"statusInvoice", K::OptionalInteger},
        {"haveDiscountVat", K::OptionalBool},
        {"discountVatRate", K::OptionalInteger},
        {"discountVatAmount", K::OptionalNumber},
        {"payment", K::OptionalObject},
        {"products", K::List},
        {"vouchers", K::List},
        {"customerCard", K::OptionalObject},
        {"productReturns", K::List},
    };
    return keys;
}

const QList<BillContract::Key> &BillContract::lineKeys()
{
    // Each entry of a bill's products needs these keys. toppings and voucherProducts are checked
    // just as lists; check does not go into their elements.
    static const QList<Key> keys{
        {"id", K::OptionalInteger},
        {"productProductUnitId", K::Integer},
        {"productId", K::OptionalInteger},
        {"productName", K::Text},
        {"productCode", K::Text},
        {"quantity", K::Number},
        {"unitId", K::OptionalInteger},
        {"unit", K::OptionalText},
        {"unitPrice", K::Number}, // required: a line without a price is no line
        {"amount", K::Number},
        {"displayAmount", K::Number},
        {"discountAmount", K::Number},
        {"discountVatRate", K::Integer},
        {"totalDiscount", K::Number},
        {"displayTotalDiscount", K::Number},
        {"totalPreTax", K::Number},
        {"vatRate", K::Integer},
        {"vatAmount", K::Number},
        {"totalAmount", K::Number},
        {"feature", K::Integer},
        {"position", K::Integer},
        {"imageUrl", K::Text},
        {"isTopping", K::Bool},
        {"parentProductId", K::OptionalInteger},
        {"haveTopping", K::Bool},
        {"inventoryTracking", K::Bool},
        {"inventoryCount", K::Number},
        {"toppings", K::List},
        {"groupIds", K::IntegerList},
        {"notifiedQuantity", K::Number},
        {"processingQuantity", K::Number},
        {"processedQuantity", K::Number},
        {"canceledQuantity", K::Number},
        {"deliveredQuantity", K::Number},
        {"processingArea", K::OptionalObject},
        {"voucherProducts", K::OptionalList},
        {"isDefault", K::Bool},
        {"voucherId", K::OptionalInteger},
    };
    return keys;
}

const QList<BillContract::Key> &BillContract::paymentKeys()
{
    // Applied when the bill's payment is an object; a null payment passes without them. The bill
    // endpoints fill the gaps of a stored payment from this table.
    static const QList<Key> keys{
        {"creator", K::Integer},
        {"createTime", K::OptionalText},
        {"updater", K::Integer},
        {"updateTime", K::OptionalText},
        {"id", K::Integer},
        {"billId", K::Integer},
        {"paymentMethod", K::OptionalText},
        {"amount", K::Number},
        {"cardAmount", K::Number},
        {"refund", K::Number},
        {"debtType", K::Integer},
        {"debt", K::Number},
    };
    return keys;
}

QStringList BillContract::names(const QList<Key> &keys)
{
    QStringList out;
    for (const Key &k : keys)
        out << k.name;
    return out;
}

QJsonObject BillContract::defaults(const QList<Key> &keys)
{
    QJsonObject record;
    for (const Key &k : keys) {
        switch (k.kind) {
        case K::Integer: record.insert(k.name, 0); break;
        case K::Number: record.insert(k.name, 0.0); break;
        case K::Text: record.insert(k.name, QString()); break;
        case K::Bool: record.insert(k.name, false); break;
        case K::List:
        case K::IntegerList: record.insert(k.name, QJsonArray()); break;
        // The optional kinds start as null, which hasKind accepts for them, so a record of
        // defaults has the right kind key by key.
        default: record.insert(k.name, QJsonValue::Null); break;
        }
    }
    return record;
}

QByteArray BillContract::orderedText(const QJsonValue &value)
{
    if (value.isArray()) {
        QByteArray out("[");
        for (const QJsonValue &element : value.toArray()) {
            if (out.size() > 1)
                out += ',';
            // Recursion lets a record be found at any depth, such as a bill inside an answer's
            // envelope or a line inside the bill.
            out += orderedText(element);
        }
        return out + ']';
    }
    // QJsonDocument takes an array or an object here, so a plain value is written inside an array
    // and the brackets are cut off: [5] becomes 5, and text keeps its quotes and escapes.
    if (!value.isObject())
        return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    const QJsonObject o = value.toObject();
    QStringList order = o.keys();
    // A record is known by its keys: those of the bill, a line or a payment come first, in order.
    for (const QList<Key> *keys : {&billKeys(), &lineKeys(), &paymentKeys()}) {
        const QStringList known = names(*keys);
        // The first table whose keys are all present decides; further keys do not prevent the
        // match and follow the known ones in sorted order. An object that fits no table is written
        // fully sorted.
        if (std::all_of(known.begin(), known.end(), [&](const QString &k) { return o.contains(k); })) {
            for (const QString &k : known)
                order.removeOne(k);
            order = known + order;
            break;
        }
    }
    QByteArray out("{");
    for (const QString &key : order) {
        if (out.size() > 1)
            out += ',';
        out += orderedText(key) + ':' + orderedText(o.value(key));
    }
    return out + '}';
}

QString BillContract::checkRecord(
    const JsonShape &shape, const QJsonObject &record, const QList<Key> &keys, const QString &what)
{
    if (shape.kind() != JsonShape::Kind::Object)
        return QStringLiteral("%1 phải là một đối tượng").arg(what);
    const QStringList sent = shape.keys();
    const QStringList expected = names(keys);
    for (qsizetype i = 0; i < sent.size(); ++i) {
        // indexOf gives the first place of a name, so a different index means a repeat: in id,
        // code, id the third entry finds 0, not 2.
        if (sent.indexOf(sent[i]) != i)
            return QStringLiteral("Trường \"%1\" của %2 bị lặp").arg(sent[i], what);
        if (!expected.contains(sent[i]))
            return QStringLiteral("Trường \"%1\" không thuộc %2").arg(sent[i], what);
    }
    for (const QString &key : expected) {
        if (!sent.contains(key))
            return QStringLiteral("Thiếu trường \"%1\" của %2").arg(key, what);
    }
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // After the two loops above, sent holds the expected names exactly once each, so both
        // lists have the same length and sent[i] is in range. The position in the message counts
        // from 1.
        if (sent[i] != expected[i])
            return QStringLiteral("Trường \"%1\" của %2 không đúng thứ tự: vị trí %3 là của \"%4\"")
                .arg(sent[i], what)
                .arg(i + 1)
                .arg(expected[i]);
    }
    for (const Key &k : keys) {
        // Kinds come last, when the names are known to match, so a missing key is reported as
        // missing and not as a wrong kind.
        if (!hasKind(record.value(k.name), k.kind))
            return QStringLiteral("Trường \"%1\" của %2 phải là %3").arg(k.name, what, kindName(k.kind));
    }
    return {};
}

QString BillContract::check(const JsonShape &shape, const QJsonObject &body)
{
    const QString bill = QStringLiteral("đơn hàng");
    QString breach = checkRecord(shape, body, billKeys(), bill);
    if (!breach.isEmpty())
        return breach;
    const QJsonValue payment = body.value(QLatin1String("payment"));
    if (payment.isObject()) {
        // The bill passed its own check, so the payment key exists and member can be dereferenced.
        // The same holds for products below, whose kind is a list already.
        breach = checkRecord(
            *shape.member(QStringLiteral("payment")), payment.toObject(), paymentKeys(), QStringLiteral("thanh toán"));
        if (!breach.isEmpty())
            return breach;
    }
    const QJsonArray lines = body.value(QLatin1String("products")).toArray();
    const std::vector<JsonShape> &lineShapes = shape.member(QStringLiteral("products"))->elements();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // An element that is no object reads as an empty one here, but its shape is looked at
        // first and gives the refusal.
        breach = checkRecord(
            lineShapes[size_t(i)], lines[i].toObject(), lineKeys(), QStringLiteral("dòng hàng thứ %1").arg(i + 1));
        if (!breach.isEmpty())
            return breach;
    }
    return {};
}

} // namespace qorv::backend
