#include "receiptpaymentendpoints.h"

#include "billendpoints.h"
#include "businesstypeendpoints.h"
#include "envelope.h"
#include "requestbody.h"
#include "textfold.h"
#include "warehouseendpoints.h"

#include <QJsonArray>

#include <algorithm>
#include <map>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kType = QStringLiteral("type");
const QString kDate = QStringLiteral("date");
const QString kAmount = QStringLiteral("amount");
const QString kNote = QStringLiteral("note");
const QString kNo = QStringLiteral("no");
const QString kBillId = QStringLiteral("billId");
const QString kDocumentId = QStringLiteral("rsInOutWardId");
const QString kBusinessTypeId = QStringLiteral("businessTypeId");
const QString kBusinessTypeName = QStringLiteral("businessTypeName");
const QString kCustomerName = QStringLiteral("customerName");
const QString kCustomerId = QStringLiteral("customerId");
const QString kEntryTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

constexpr qint64 kReceipt = 0;
constexpr qint64 kPayment = 1;
constexpr qint64 kBillCompleted = 1;
constexpr qint64 kWarehouseReceipt = 1;

Collection &entries(DemoStore &store)
{
    return *store.collection(ReceiptPaymentEndpoints::collectionName);
}

Reply refused(const QString &message, const QString &code)
{
    return Reply::json(Envelope::refused(message, code));
}

Reply notFound()
{
    return refused(QStringLiteral("Không tìm thấy khoản thu/chi"), QStringLiteral("RECEIPT_PAYMENT_NOT_FOUND"));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

/// A date of a query, a body or another record: "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", a
/// bare day or ISO-8601.
QDateTime parseDate(const QString &text)
{
    const QString t = text.trimmed();
    for (const char *pattern : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(pattern));
        if (d.isValid())
            return d;
    }
    return QDateTime::fromString(t, Qt::ISODate);
}

QString numberOf(qint64 type, qint64 id)
{
    return (type == kReceipt ? QStringLiteral("PT") : QStringLiteral("PC"))
        + QString::number(id).rightJustified(6, QLatin1Char('0'));
}

QString typeDescOf(qint64 type)
{
    return type == kReceipt ? QStringLiteral("Phiếu thu") : QStringLiteral("Phiếu chi");
}

QString kindWord(qint64 type)
{
    return type == kReceipt ? QStringLiteral("khoản thu") : QStringLiteral("khoản chi");
}

/// Refuses a change of a linked entry: the back-end keeps it in step with its bill or document.
std::optional<Reply> refuseLinked(const QJsonObject &entry, const QString &verb)
{
    if (!entry.value(kBillId).isNull())
        return refused(QStringLiteral("Không thể %1 khoản thu/chi của đơn hàng").arg(verb),
            QStringLiteral("RECEIPT_PAYMENT_LINKED"));
    if (!entry.value(kDocumentId).isNull())
        return refused(QStringLiteral("Không thể %1 khoản thu/chi của chứng từ kho").arg(verb),
            QStringLiteral("RECEIPT_PAYMENT_LINKED"));
    return std::nullopt;
}

/// The entry's business type's name of now: a renamed type renames its entries.
QJsonValue businessTypeNameOf(DemoStore &store, qint64 comId, const QJsonObject &entry)
{
    const QJsonValue id = entry.value(kBusinessTypeId);
    if (!id.isNull() && !id.isUndefined()) {
        if (const std::optional<QJsonObject> type = BusinessTypeEndpoints::find(store, comId, id.toInteger()))
            return type->value(kBusinessTypeName);
    }
    return entry.value(kBusinessTypeName);
}

QJsonValue orNull(const QJsonObject &o, const QString &key)
{
    const QJsonValue v = o.value(key);
    return v.isUndefined() ? QJsonValue(QJsonValue::Null) : v;
}

/// A list entry, keys in the list's order.
QJsonObject itemShape(DemoStore &store, qint64 comId, const QJsonObject &e)
{
    QJsonObject out;
    out.insert(kId, e.value(kId));
    out.insert(kType, e.value(kType));
    out.insert(QStringLiteral("typeDesc"), e.value(QLatin1String("typeDesc")));
    out.insert(kDate, e.value(kDate));
    out.insert(kNo, e.value(kNo));
    out.insert(kAmount, e.value(kAmount).toDouble());
    out.insert(kCustomerName, e.value(kCustomerName));
    out.insert(kCustomerId, e.value(kCustomerId));
    out.insert(kNote, e.value(kNote));
    out.insert(kBusinessTypeId, orNull(e, kBusinessTypeId));
    out.insert(kBillId, orNull(e, kBillId));
    out.insert(kDocumentId, orNull(e, kDocumentId));
    out.insert(kBusinessTypeName, businessTypeNameOf(store, comId, e));
    return out;
}

/// An entry as the form reads it.
QJsonObject formShape(DemoStore &store, qint64 comId, const QJsonObject &e)
{
    QJsonObject out = itemShape(store, comId, e);
    out.remove(kBusinessTypeId);
    out.insert(QStringLiteral("comId"), comId);
    out.insert(QStringLiteral("businessType"), orNull(e, kBusinessTypeId));
    return out;
}

/// What a linked entry of a bill or a document should hold; the key (billId or rsInOutWardId)
/// included.
using Wanted = std::map<qint64, QJsonObject>;

Wanted wantedOfBills(DemoStore &store, qint64 comId)
{
    Wanted out;
    const Collection *bills = store.collection(BillEndpoints::billCollection);
    if (!bills)
        return out;
    for (const QJsonObject &bill : bills->records(comId)) {
        if (bill.value(QLatin1String("status")).toInteger() != kBillCompleted)
            continue;
        const double debt = bill.value(QLatin1String("payment")).toObject().value(QLatin1String("debt")).toDouble();
        const double amount = bill.value(QLatin1String("totalAmount")).toDouble() - debt;
        if (amount <= 0)
            continue;
        QDateTime when = QDateTime::fromString(bill.value(QLatin1String("billDate")).toString(), kEntryTime);
        if (!when.isValid())
            when = parseDate(bill.value(QLatin1String("createTime")).toString());
        const qint64 billId = bill.value(kId).toInteger();
        out.emplace(billId,
            QJsonObject{{kType, kReceipt}, {kDate, when.toString(kEntryTime)}, {kAmount, amount},
                {kCustomerName, bill.value(kCustomerName).toString()},
                {kCustomerId, bill.value(kCustomerId).toInteger()},
                {kNote, QStringLiteral("Thu tiền đơn hàng %1").arg(bill.value(QLatin1String("code")).toString())},
                {kBusinessTypeName, QStringLiteral("Thu tiền bán hàng")}, {kBillId, billId},
                {kDocumentId, QJsonValue::Null}});
    }
    return out;
}

Wanted wantedOfDocuments(DemoStore &store, qint64 comId)
{
    Wanted out;
    const Collection *documents = store.collection(WarehouseEndpoints::documentCollection);
    if (!documents)
        return out;
    for (const QJsonObject &doc : documents->records(comId)) {
        const double amount = doc.value(QLatin1String("totalAmount")).toDouble();
        if (doc.value(QLatin1String("paymentMethod")).toString().trimmed().isEmpty() || amount <= 0)
            continue;
        // Goods taken in are paid for; goods sent out bring money in.
        const bool goodsIn = doc.value(kType).toInteger() == kWarehouseReceipt;
        const qint64 id = doc.value(kId).toInteger();
        const QString no = doc.value(kNo).toString();
        out.emplace(id,
            QJsonObject{{kType, goodsIn ? kPayment : kReceipt},
                {kDate, parseDate(doc.value(kDate).toString()).toString(kEntryTime)}, {kAmount, amount},
                {kCustomerName, doc.value(kCustomerName).toString()}, {kCustomerId, doc.value(kCustomerId).toInteger()},
                {kNote,
                    goodsIn ? QStringLiteral("Chi tiền nhập kho %1").arg(no)
                            : QStringLiteral("Thu tiền xuất kho %1").arg(no)},
                {kBusinessTypeName,
                    goodsIn ? QStringLiteral("Chi tiền nhập hàng") : QStringLiteral("Thu tiền xuất hàng")},
                {kBillId, QJsonValue::Null}, {kDocumentId, id}});
    }
    return out;
}

QJsonObject newEntry(DemoStore &store, qint64 comId, QJsonObject fields)
{
    const qint64 type = fields.value(kType).toInteger();
    if (!fields.contains(QLatin1String("typeDesc")))
        fields.insert(QStringLiteral("typeDesc"), typeDescOf(type));
    QJsonObject stored = entries(store).create(comId, fields, store.now());
    return *entries(store).update(comId,
        QJsonObject{{kId, stored.value(kId)}, {kNo, numberOf(type, stored.value(kId).toInteger())}}, store.now());
}

/// Brings one kind of link (billId or rsInOutWardId) up to date.
void syncKind(DemoStore &store, qint64 comId, const QString &linkKey, Wanted wanted)
{
    for (const QJsonObject &e : entries(store).records(comId)) {
        const QJsonValue link = e.value(linkKey);
        if (link.isNull() || link.isUndefined())
            continue;
        const auto it = wanted.find(link.toInteger());
        if (it == wanted.end()) {
            entries(store).remove(comId, e.value(kId).toInteger());
            continue;
        }
        QJsonObject fields = it->second;
        fields.insert(kId, e.value(kId));
        entries(store).update(comId, fields, store.now());
        wanted.erase(it);
    }
    for (const auto &[id, fields] : wanted)
        newEntry(store, comId, fields);
}

std::optional<qint64> queryNumber(const Call &call, const QString &key, std::optional<qint64> fallback, bool *ok)
{
    const QString text = call.request.queryValue(key).trimmed();
    if (text.isEmpty() || text == QLatin1String("null"))
        return fallback;
    bool parsed = false;
    const qint64 n = text.toLongLong(&parsed);
    if (!parsed) {
        *ok = false;
        return std::nullopt;
    }
    return n;
}

/// The keyword matches the note, the business type's name, the number, the partner's name, or,
/// when it is written in digits ("150,000"), the amount.
bool matches(const QJsonObject &item, const QString &foldedKeyword, const QString &digits)
{
    if (foldedKeyword.isEmpty())
        return true;
    for (const QString &key : {kNote, kBusinessTypeName, kNo, kCustomerName}) {
        if (TextFold::fold(item.value(key).toString()).contains(foldedKeyword))
            return true;
    }
    if (digits.isEmpty())
        return false;
    return QString::number(qint64(item.value(kAmount).toDouble())).contains(digits);
}
} // namespace

void ReceiptPaymentEndpoints::add(RouteTable &routes, DemoStore &store)
{
    store.addStateCollection(collectionName, QString(), {kNote, kNo, kBusinessTypeName});
    routes.add("GET", listPath, [&store](const Call &call) { return list(store, call); });
    routes.add("GET", byIdPath, [&store](const Call &call) { return byId(store, call); });
    routes.add("POST", createPath, [&store](const Call &call) { return save(store, call, true); });
    routes.add("PUT", updatePath, [&store](const Call &call) { return save(store, call, false); });
    routes.add("PUT", deletePath, [&store](const Call &call) { return remove(store, call); });
}

QJsonObject ReceiptPaymentEndpoints::seed(DemoStore &store, qint64 comId, const QJsonObject &fields)
{
    QJsonObject entry{{kType, kReceipt}, {kDate, store.now().toString(kEntryTime)}, {kAmount, 0.0},
        {kCustomerName, QString()}, {kCustomerId, 0}, {kNote, QString()}, {kBusinessTypeId, QJsonValue::Null},
        {kBusinessTypeName, QJsonValue::Null}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        entry.insert(it.key(), it.value());
    entry.insert(kBillId, QJsonValue::Null);
    entry.insert(kDocumentId, QJsonValue::Null);
    return newEntry(store, comId, entry);
}

void ReceiptPaymentEndpoints::syncLinked(DemoStore &store, qint64 comId)
{
    syncKind(store, comId, kBillId, wantedOfBills(store, comId));
    syncKind(store, comId, kDocumentId, wantedOfDocuments(store, comId));
}

std::pair<double, double> ReceiptPaymentEndpoints::otherAmounts(
    DemoStore &store, qint64 comId, const QDateTime &from, const QDateTime &to)
{
    syncLinked(store, comId);
    double receipts = 0;
    double payments = 0;
    for (const QJsonObject &e : entries(store).records(comId)) {
        if (!e.value(kBillId).isNull())
            continue;
        const QDateTime when = parseDate(e.value(kDate).toString());
        if (when < from || when >= to)
            continue;
        (e.value(kType).toInteger() == kReceipt ? receipts : payments) += e.value(kAmount).toDouble();
    }
    return {receipts, payments};
}

Reply ReceiptPaymentEndpoints::list(DemoStore &store, const Call &call)
{
    bool ok = true;
    const std::optional<qint64> type = queryNumber(call, kType, std::nullopt, &ok);
    const std::optional<qint64> page = queryNumber(call, QStringLiteral("page"), 0, &ok);
    const std::optional<qint64> size = queryNumber(call, QStringLiteral("size"), 10, &ok);
    if (!ok || *page < 0 || *size <= 0)
        return badRequest(store, call, QStringLiteral("type, page and size must be whole numbers"));
    const QString fromText = call.request.queryValue(QStringLiteral("fromDate"));
    const QString toText = call.request.queryValue(QStringLiteral("toDate"));
    const QDateTime from = fromText.trimmed().isEmpty() ? QDateTime() : parseDate(fromText);
    const QDateTime to = toText.trimmed().isEmpty() ? QDateTime() : parseDate(toText);
    if ((!fromText.trimmed().isEmpty() && !from.isValid()) || (!toText.trimmed().isEmpty() && !to.isValid()))
        return badRequest(store, call, QStringLiteral("fromDate and toDate must be dates \"yyyy-MM-dd HH:mm\""));
    // The to-date's whole day belongs to the period, whatever time of day it carries.
    const QDateTime toEnd = to.isValid() ? QDateTime(to.date().addDays(1), QTime(0, 0)) : QDateTime();
    const QString rawKeyword = call.request.queryValue(QStringLiteral("keyword")).trimmed();
    const QString keyword = TextFold::fold(rawKeyword);
    QString digits = rawKeyword;
    digits.remove(QLatin1Char(',')).remove(QLatin1Char('.')).remove(QLatin1Char(' '));
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        digits.clear();
    const qint64 comId = call.session->companyId;
    syncLinked(store, comId);

    QList<QJsonObject> kept;
    double receipts = 0;
    double payments = 0;
    for (const QJsonObject &e : entries(store).records(comId)) {
        const QDateTime date = parseDate(e.value(kDate).toString());
        if ((from.isValid() && date < from) || (toEnd.isValid() && date >= toEnd))
            continue;
        const qint64 entryType = e.value(kType).toInteger();
        if (type && entryType != *type)
            continue;
        const QJsonObject item = itemShape(store, comId, e);
        if (!matches(item, keyword, digits))
            continue;
        (entryType == kReceipt ? receipts : payments) += e.value(kAmount).toDouble();
        kept.append(item);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const QJsonObject &a, const QJsonObject &b) {
        const QDateTime da = parseDate(a.value(kDate).toString());
        const QDateTime db = parseDate(b.value(kDate).toString());
        return da != db ? da > db : a.value(kId).toInteger() > b.value(kId).toInteger();
    });
    QJsonArray pageEntries;
    for (qint64 i = *page * *size; i < kept.size() && pageEntries.size() < *size; ++i)
        pageEntries.append(kept.at(i));
    const QString echo = QStringLiteral("yyyy-MM-dd HH:mm");
    const QJsonObject data{
        {"comId", comId},
        {"fromDate", from.isValid() ? QJsonValue(from.toString(echo)) : QJsonValue(QJsonValue::Null)},
        {"toDate", to.isValid() ? QJsonValue(to.toString(echo)) : QJsonValue(QJsonValue::Null)},
        {"receiptAmount", receipts},
        {"paymentAmount", payments},
        {"receiptPaymentList", pageEntries},
    };
    return Reply::json(Envelope::ok(data));
}

Reply ReceiptPaymentEndpoints::byId(DemoStore &store, const Call &call)
{
    bool ok = true;
    const std::optional<qint64> id = queryNumber(call, kId, std::nullopt, &ok);
    (void)queryNumber(call, kType, std::nullopt, &ok);
    (void)queryNumber(call, QStringLiteral("comId"), std::nullopt, &ok);
    if (!ok)
        return badRequest(store, call, QStringLiteral("comId, type and id must be whole numbers"));
    const qint64 comId = call.session->companyId;
    syncLinked(store, comId);
    const std::optional<QJsonObject> entry = id ? entries(store).get(comId, *id) : std::nullopt;
    if (!entry)
        return notFound();
    return Reply::json(Envelope::ok(formShape(store, comId, *entry)));
}

Reply ReceiptPaymentEndpoints::save(DemoStore &store, const Call &call, bool create)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(kId);
    (void)body.integer(QStringLiteral("comId")); // read for its kind only: the store is the token's
    const std::optional<qint64> type = body.integer(kType);
    const std::optional<qint64> businessType = body.integer(QStringLiteral("businessType"));
    (void)body.text(kBusinessTypeName); // the name is the business type's own
    const std::optional<QString> typeDesc = body.text(QStringLiteral("typeDesc"));
    const std::optional<QString> date = body.text(kDate);
    const std::optional<QString> customerName = body.text(kCustomerName);
    const std::optional<qint64> customerId = body.integer(kCustomerId);
    const std::optional<double> amount = body.number(kAmount);
    const std::optional<QString> note = body.text(kNote);
    (void)body.text(kNo);
    (void)body.integer(kBillId);
    (void)body.integer(kDocumentId);
    if (!body.ok())
        return badRequest(store, call, body.error());
    const qint64 comId = call.session->companyId;
    syncLinked(store, comId);

    std::optional<QJsonObject> current;
    if (!create) {
        current = id ? entries(store).get(comId, *id) : std::nullopt;
        if (!current)
            return notFound();
        if (std::optional<Reply> refusal = refuseLinked(*current, QStringLiteral("sửa")))
            return *refusal;
    }
    // An update keeps the entry's own type: its number says which it is.
    const qint64 entryType = current ? current->value(kType).toInteger() : type.value_or(-1);
    if (entryType != kReceipt && entryType != kPayment)
        return refused(
            QStringLiteral("Loại khoản thu/chi không hợp lệ"), QStringLiteral("RECEIPT_PAYMENT_TYPE_INVALID"));
    if (!amount || *amount <= 0)
        return refused(QStringLiteral("Số tiền phải lớn hơn 0"), QStringLiteral("AMOUNT_INVALID"));
    QDateTime when = current ? parseDate(current->value(kDate).toString()) : store.now();
    if (date) {
        when = parseDate(*date);
        if (!when.isValid())
            return refused(QStringLiteral("Ngày tạo không hợp lệ"), QStringLiteral("DATE_INVALID"));
    }
    QJsonValue typeId = QJsonValue::Null;
    QJsonValue typeName = QJsonValue::Null;
    // 0 is the picker's "none chosen".
    if (businessType && *businessType != 0) {
        const std::optional<QJsonObject> bt = BusinessTypeEndpoints::find(store, comId, *businessType);
        if (!bt || bt->value(kType).toString() != QString::number(entryType))
            return refused(QStringLiteral("Không tìm thấy phân loại"), QStringLiteral("BUSINESS_TYPE_NOT_FOUND"));
        typeId = *businessType;
        typeName = bt->value(kBusinessTypeName);
    }

    QJsonObject fields{
        {kType, entryType},
        {"typeDesc", typeDesc.value_or(typeDescOf(entryType))},
        {kDate, when.toString(kEntryTime)},
        {kAmount, *amount},
        {kCustomerName, customerName.value_or(QString())},
        {kCustomerId, customerId.value_or(0)},
        {kNote, note.value_or(QString())},
        {kBusinessTypeId, typeId},
        {kBusinessTypeName, typeName},
    };
    QJsonObject stored;
    QString message;
    if (create) {
        // Only the back-end links entries, to what it keeps in step with them.
        fields.insert(kBillId, QJsonValue::Null);
        fields.insert(kDocumentId, QJsonValue::Null);
        stored = newEntry(store, comId, fields);
        message = QStringLiteral("Tạo %1 thành công").arg(kindWord(entryType));
    } else {
        fields.insert(kId, *id);
        stored = *entries(store).update(comId, fields, store.now());
        message = QStringLiteral("Cập nhật %1 thành công").arg(kindWord(entryType));
    }
    return Reply::json(Envelope::done(formShape(store, comId, stored), message));
}

Reply ReceiptPaymentEndpoints::remove(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(kId);
    (void)body.integer(QStringLiteral("comId"));
    (void)body.integer(kType);
    (void)body.text(kNo);
    if (!body.ok())
        return badRequest(store, call, body.error());
    const qint64 comId = call.session->companyId;
    syncLinked(store, comId);
    const std::optional<QJsonObject> entry = id ? entries(store).get(comId, *id) : std::nullopt;
    if (!entry)
        return notFound();
    if (std::optional<Reply> refusal = refuseLinked(*entry, QStringLiteral("xoá")))
        return *refusal;
    entries(store).remove(comId, *id);
    const QString message = QStringLiteral("Xoá %1 thành công").arg(kindWord(entry->value(kType).toInteger()));
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), message));
}

} // namespace qorv::backend
