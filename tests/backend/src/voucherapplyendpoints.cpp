/*
 * Tells which card kinds or customers a voucher applies to, and changes that set. The two POST
 * routes share apply(), told apart by a flag. Both handlers parse the request first (400), then
 * ask voucherRefusal(), then check the target type, and index the voucher's links by target id
 * with linksOf(). detail() joins a page of targets with that index and writes nothing. apply()
 * finishes its checks before the first write, so a refused request leaves the links as they were.
 * The links live in the store and carry over from one request to the next.
 */
#include "voucherapplyendpoints.h"

#include "cardendpoints.h"
#include "envelope.h"
#include "pagequery.h"
#include "requestbody.h"
#include "voucherendpoints.h"

#include <QHash>
#include <QJsonArray>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kVoucherId = QStringLiteral("voucherId");
const QString kApplyType = QStringLiteral("applyType");
const QString kApplyId = QStringLiteral("applyId");
const QString kCustomers = QStringLiteral("customer");
constexpr qint64 kDeleted = -1;
constexpr qint64 kSupplier = 3;

Reply refused(const QString &reason, const QString &code)
{
    return Reply::json(Envelope::refused(reason, code));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

// The collection is dereferenced untested, so add() must have registered it before a request
// arrives.
Collection &links(DemoStore &store)
{
    return *store.collection(VoucherApplyEndpoints::linkCollection);
}

// A whole number of the query; nullopt when absent or blank, `ok` false when it is not a number.
std::optional<qint64> queryNumber(const RecordedRequest &request, const QString &key, bool *ok)
{
    const QString text = request.queryValue(key).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool read = false;
    const qint64 n = text.toLongLong(&read);
    // The flag is lowered here but not raised, so one flag can serve several calls in a row and be
    // tested once after the last. The caller has to start it at true.
    if (!read) {
        *ok = false;
        return std::nullopt;
    }
    return n;
}

// Why the voucher cannot be applied in the token's store; empty when it can.
std::optional<Reply> voucherRefusal(
    DemoStore &store, qint64 company, std::optional<qint64> comId, std::optional<qint64> voucherId)
{
    // An absent comId passes, because the store is taken from the session anyway; one that is sent
    // has to agree with it.
    if (comId && *comId != company)
        return refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND"));
    // A missing voucherId ends in the same refusal as an unknown one. Callers rely on this: once
    // no refusal comes back, they dereference voucherId without a test.
    const std::optional<QJsonObject> voucher
        = voucherId ? store.collection(VoucherEndpoints::voucherCollection)->get(company, *voucherId) : std::nullopt;
    // A deleted voucher is still a record, so its status has to be looked at. Any status other
    // than -1 passes, and the voucher's dates are not considered.
    if (!voucher || voucher->value(QLatin1String("status")).toInteger() == kDeleted)
        return refused(QStringLiteral("Không tìm thấy chương trình khuyến mại"), QStringLiteral("NOT_FOUND"));
    return std::nullopt;
}

Reply typeRefused()
{
    return refused(QStringLiteral("Loại áp dụng không hợp lệ"), QStringLiteral("APPLY_TYPE_INVALID"));
}

bool isTargetType(qint64 type)
{
    return type == VoucherApplyEndpoints::cardKinds || type == VoucherApplyEndpoints::customers;
}

bool isCustomer(const QJsonObject &record)
{
    // A record without a type reads as 0 and so counts as a customer; only type 3 is left out.
    return record.value(QLatin1String("type")).toInteger() != kSupplier;
}

// The store's targets of a type: its card kinds or its customers.
QList<QJsonObject> targets(DemoStore &store, qint64 company, qint64 type)
{
    // Any type but cardKinds falls to the customers here, so callers check isTargetType() first.
    Collection *source
        = store.collection(type == VoucherApplyEndpoints::cardKinds ? CardEndpoints::kindsCollection : kCustomers);
    QList<QJsonObject> out;
    if (!source)
        return out;
    for (const QJsonObject &record : source->records(company)) {
        if (type == VoucherApplyEndpoints::customers && !isCustomer(record))
            continue;
        out << record;
    }
    return out;
}

// The voucher's links of a type by their target's id.
QHash<qint64, QJsonObject> linksOf(DemoStore &store, qint64 company, qint64 voucherId, qint64 type)
{
    QHash<qint64, QJsonObject> out;
    for (const QJsonObject &link : links(store).records(company)) {
        // Target ids are only distinct within a type: card kind 5 and customer 5 can both be
        // linked to one voucher, hence the test on applyType as well.
        if (link.value(kVoucherId).toInteger() == voucherId && link.value(kApplyType).toInteger() == type)
            out.insert(link.value(kApplyId).toInteger(), link);
    }
    return out;
}

QJsonValue orNull(bool present, qint64 value)
{
    return present ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}
} // namespace

// The handlers keep a reference to the store, which therefore has to outlive the routes.
void VoucherApplyEndpoints::add(RouteTable &routes, DemoStore &store)
{
    store.addStateCollection(linkCollection, QString(), {});
    routes.add("GET", detailPath, [&store](const Call &c) { return detail(store, c); });
    routes.add("POST", applyPath, [&store](const Call &c) { return apply(store, c, false); });
    routes.add("POST", applyAllPath, [&store](const Call &c) { return apply(store, c, true); });
}

Reply VoucherApplyEndpoints::detail(DemoStore &store, const Call &call)
{
    QString error;
    std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    if (!query)
        return badRequest(store, call, error);
    bool ok = true;
    const std::optional<qint64> type = queryNumber(call.request, QStringLiteral("type"), &ok);
    const std::optional<qint64> comId = queryNumber(call.request, QStringLiteral("comId"), &ok);
    const std::optional<qint64> voucherId = queryNumber(call.request, kVoucherId, &ok);
    const QString defaults = call.request.queryValue(QStringLiteral("getDefault")).trimmed();
    if (!ok)
        return badRequest(store, call, QStringLiteral("Failed to convert a query value to a number"));
    if (!defaults.isEmpty() && defaults != QLatin1String("true") && defaults != QLatin1String("false"))
        return badRequest(store, call, QStringLiteral("getDefault must be true or false"));

    const qint64 company = call.session->companyId;
    if (const std::optional<Reply> refusal = voucherRefusal(store, company, comId, voucherId))
        return *refusal;
    // The type is judged after the voucher, so a request that is wrong in both gets the voucher's
    // refusal.
    if (!type || !isTargetType(*type))
        return typeRefused();

    // Both optionals hold a value by now: voucherRefusal() turned away a missing voucherId, and
    // the test above a missing type.
    const QHash<qint64, QJsonObject> linked = linksOf(store, company, *voucherId, *type);
    QJsonArray rows;
    qint64 count = 0;
    if (*type == cardKinds) {
        // Card kinds come in rank order whatever sort the query held.
        query->sort = QStringLiteral("rank");
        const Collection::Page page
            = store.collection(CardEndpoints::kindsCollection)->list(company, *query, [](const QJsonObject &kind) {
                  return kind.value(QLatin1String("status")).toInteger() != kDeleted;
              });
        // Customers per card kind, counted once over the whole store.
        QHash<qint64, qint64> holders;
        for (const QJsonObject &customer : targets(store, company, customers)) {
            const QJsonValue card = customer.value(QLatin1String("cardInformation")).toObject().value("cardId");
            // A customer without a card must be skipped, since a null cardId would read as 0 and
            // be counted under a kind 0. Card ids 4, 4 and null give holders {4: 2}, and a kind
            // nobody holds later reads as 0.
            if (card.isDouble())
                ++holders[card.toInteger()];
        }
        for (const QJsonValue &v : page.data) {
            const QJsonObject kind = v.toObject();
            const qint64 id = kind.value(kId).toInteger();
            const auto link = linked.constFind(id);
            rows.append(QJsonObject{
                {kId, link == linked.cend() ? QJsonValue(QJsonValue::Null) : link->value(kId)},
                {kVoucherId, orNull(link != linked.cend(), *voucherId)},
                {"cardId", id},
                {"cardName", kind.value(QLatin1String("name"))},
                {"totalCustomer", holders.value(id)},
            });
        }
        count = page.count;
    } else {
        // Suppliers are filtered inside the listing. Dropping them from the finished page would
        // leave it short.
        const Collection::Page page = store.collection(kCustomers)->list(company, *query, isCustomer);
        for (const QJsonValue &v : page.data) {
            const QJsonObject customer = v.toObject();
            const qint64 id = customer.value(kId).toInteger();
            const auto link = linked.constFind(id);
            // Inserting an undefined value into a QJsonObject drops the key, so a customer without
            // a tax code needs an explicit null for the row to keep its "taxCode".
            const QJsonValue taxCode = customer.value(QLatin1String("taxCode"));
            rows.append(QJsonObject{
                {kId, link == linked.cend() ? QJsonValue(QJsonValue::Null) : link->value(kId)},
                {kVoucherId, orNull(link != linked.cend(), *voucherId)},
                {"customerId", id},
                {"customerName", customer.value(QLatin1String("name"))},
                {"taxCode", taxCode.isUndefined() ? QJsonValue(QJsonValue::Null) : taxCode},
                {"code2", customer.value(QLatin1String("code"))},
            });
        }
        count = page.count;
    }
    return Reply::json(Envelope::page(rows, count));
}

Reply VoucherApplyEndpoints::apply(DemoStore &store, const Call &call, bool all)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    const QJsonObject sent = json.toObject();
    RequestBody body(sent);
    const std::optional<qint64> comId = body.integer(QStringLiteral("comId"));
    const std::optional<qint64> voucherId = body.integer(kVoucherId);
    // Read on both routes, so a value of the wrong kind is a 400 on either, but its range matters
    // to apply-all alone.
    const std::optional<qint64> checkAll = body.integer(QStringLiteral("checkAllType"));
    const std::optional<qint64> type = body.integer(kApplyType);
    if (!body.ok())
        return badRequest(store, call, body.error());
    const QJsonValue items = sent.value(QLatin1String("applyItem"));
    // An absent or null list counts as empty. Nothing is toggled then, yet apply-all still links
    // or unlinks the whole type.
    if (!items.isArray() && !items.isNull() && !items.isUndefined())
        return badRequest(store, call, QStringLiteral("applyItem: expected a list"));
    // The changed targets in the order sent, each once.
    QList<qint64> changed;
    for (const QJsonValue &item : items.toArray()) {
        if (!item.isObject())
            return badRequest(store, call, QStringLiteral("applyItem: expected objects"));
        // The row's own id is read for its kind only; the link to change is found through applyId.
        RequestBody row(item.toObject());
        (void)row.integer(kId);
        const std::optional<qint64> target = row.integer(kApplyId);
        if (!row.ok())
            return badRequest(store, call, QStringLiteral("applyItem: ") + row.error());
        if (!target)
            return badRequest(store, call, QStringLiteral("applyItem: applyId must not be null"));
        // A repeat has to be dropped, because toggling twice cancels out: [5, 5] would link 5 and
        // unlink it again.
        if (!changed.contains(*target))
            changed << *target;
    }

    const qint64 company = call.session->companyId;
    if (const std::optional<Reply> refusal = voucherRefusal(store, company, comId, voucherId))
        return *refusal;
    if (!type || !isTargetType(*type))
        return typeRefused();
    if (all && (!checkAll || (*checkAll != 1 && *checkAll != 2)))
        return refused(QStringLiteral("Kiểu chọn tất cả không hợp lệ"), QStringLiteral("CHECK_ALL_INVALID"));

    // The ids that exist in this store for the type. They serve as the check on the sent targets
    // and as the list that checkAllType 1 links.
    QList<qint64> known;
    for (const QJsonObject &target : targets(store, company, *type))
        known << target.value(kId).toInteger();
    // Checked in a loop of its own, ahead of the toggling, so that an unknown id at the end of the
    // list cannot leave the earlier ones already changed.
    for (qint64 target : std::as_const(changed)) {
        if (!known.contains(target))
            return refused(*type == cardKinds ? QStringLiteral("Không tìm thấy thẻ khách hàng")
                                              : QStringLiteral("Không tìm thấy khách hàng"),
                QStringLiteral("APPLY_ID_NOT_FOUND"));
    }

    // Every check has passed: from here on the links change.
    Collection &book = links(store);
    QHash<qint64, QJsonObject> linked = linksOf(store, company, *voucherId, *type);
    // The new record goes into the index along with the store, since the toggling below looks at
    // the index alone and needs the record's id to unlink it again.
    const auto link = [&](qint64 target) {
        linked.insert(target,
            book.create(
                company, QJsonObject{{kVoucherId, *voucherId}, {kApplyType, *type}, {kApplyId, target}}, store.now()));
    };
    // The record's id comes out of the index, so the index entry may go only after the store's
    // record has been removed.
    const auto unlink = [&](qint64 target) {
        (void)book.remove(company, linked.value(target).value(kId).toInteger());
        linked.remove(target);
    };
    if (all && *checkAll == 1) {
        // Targets already linked are passed over, which keeps a single record per voucher and
        // target.
        for (qint64 target : std::as_const(known)) {
            if (!linked.contains(target))
                link(target);
        }
    } else if (all) {
        // The keys are copied first because unlink() removes entries from the hash that would
        // otherwise be iterated.
        const QList<qint64> everyLinked = linked.keys();
        for (qint64 target : everyLinked)
            unlink(target);
    }
    // After a select-all step the toggles act as exceptions. With targets 1, 2, 3 and changed [2],
    // checkAllType 1 links all three and then unlinks 2, leaving 1 and 3; checkAllType 2 clears
    // all and then links 2 alone.
    for (qint64 target : std::as_const(changed)) {
        if (linked.contains(target))
            unlink(target);
        else
            link(target);
    }
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Áp dụng thành công")));
}

} // namespace qorv::backend
