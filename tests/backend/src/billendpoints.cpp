/*
 * Answers the bill requests from the store's bill collection. A body passes from RequestBody or
 * billBody, through a lookup under the session's company, to a status test and then to save; a
 * refusal on the way returns before anything is stored. create and seed share insertNew, and
 * create and update share storedBill, which replaces what the client may not decide. Status steers
 * the rest: a saved bill can be updated, paid or cancelled; a paid one can be cancelled, have debt
 * paid off or lines returned. add must run first, since it registers the two collections the
 * helpers dereference.
 */
#include "billendpoints.h"

#include "billcontract.h"
#include "envelope.h"
#include "jsonshape.h"
#include "kitchenendpoints.h"
#include "pagequery.h"
#include "requestbody.h"
#include "textfold.h"

#include <QJsonArray>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kStatus = QStringLiteral("status");
const QString kPayment = QStringLiteral("payment");
const QString kProducts = QStringLiteral("products");
const QString kQuantity = QStringLiteral("quantity");
const QString kProcessingArea = QStringLiteral("processingArea");
const QString kNotified = QStringLiteral("notifiedQuantity");
const QString kCanceled = QStringLiteral("canceledQuantity");
const QString kProductReturns = QStringLiteral("productReturns");
const QString kCustomers = QStringLiteral("customer");
// billDate is written and parsed back in this one format; page filters and sorts on the parsed
// value, so writing it otherwise would upset the date filter and order. createTime goes through
// isoTime instead.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Bill states: 0 processing (saved), 1 completed (paid), 2 cancelled, 3 returned, 4 a return.
constexpr qint64 kSaved = 0;
constexpr qint64 kPaid = 1;
constexpr qint64 kCancelled = 2;
constexpr qint64 kReturned = 3;

// What the kitchen does with a line; the back-end's own counters, never taken from a request.
const QStringList kKitchenCounters{QStringLiteral("processingQuantity"), QStringLiteral("processedQuantity"),
    QStringLiteral("canceledQuantity"), QStringLiteral("deliveredQuantity")};

// For a request that cannot be read: no body, a field of the wrong type, a malformed query value.
// A readable request that the bill's state or contents rule out goes through refused with a
// message code instead.
Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

// An answer carrying bills, written in the records' key order.
Reply billAnswer(const QJsonObject &envelope)
{
    // orderedText goes into nested values, so the bill is put in the record order although it sits
    // inside the envelope object.
    Reply r;
    r.body = BillContract::orderedText(envelope);
    return r;
}

Reply refused(const QString &reason, const QString &code)
{
    return Reply::json(Envelope::refused(reason, code));
}

Reply notFound()
{
    return refused(QStringLiteral("Không tìm thấy đơn hàng"), QStringLiteral("BILL_NOT_FOUND"));
}

Collection &bills(DemoStore &store)
{
    // Dereferenced without a test: the collection is there once add has registered it, so seed too
    // has to come after add.
    return *store.collection(BillEndpoints::billCollection);
}

QString isoTime(const QDateTime &t)
{
    return t.toString(Qt::ISODate);
}

qint64 statusOf(const QJsonObject &bill)
{
    return bill.value(kStatus).toInteger();
}

// Why a bill in `status` can no longer be changed as a saved one.
QString notSavedReason(qint64 status)
{
    switch (status) {
    case kPaid: return QStringLiteral("Đơn hàng đã hoàn thành, không thể cập nhật");
    case kCancelled: return QStringLiteral("Đơn hàng đã bị huỷ, không thể cập nhật");
    default: return QStringLiteral("Đơn hàng đã trả hàng, không thể cập nhật");
    }
}

Reply notSaved(qint64 status)
{
    return refused(notSavedReason(status), QStringLiteral("BILL_NOT_PROCESSING"));
}

// The next number of the store's codes "HD<n>".
QString nextCode(DemoStore &store, qint64 comId)
{
    qint64 last = 0;
    for (const QJsonObject &bill : bills(store).records(comId)) {
        const QString code = bill.value(QLatin1String("code")).toString();
        // A code that is not HD and a number leaves the count as it is, since toLongLong gives 0
        // for it. With HD3 and HD7 the next is HD8; the highest number counts, not how many bills
        // there are, and the first bill of a store gets HD1.
        if (code.startsWith(QLatin1String("HD")))
            last = qMax(last, code.mid(2).toLongLong());
    }
    return QStringLiteral("HD%1").arg(last + 1);
}

// Line ids are unique over every bill, as database keys are.
qint64 nextLineId(DemoStore &store)
{
    qint64 last = 0;
    for (const QJsonObject &bill : bills(store).records()) {
        for (const QJsonValue &line : bill.value(kProducts).toArray())
            last = qMax(last, line.toObject().value(kId).toInteger());
    }
    return last + 1;
}

// The lines as stored: ids given to new lines, the kitchen's counters kept from the stored line
// of the same id, and the quantity of a line with a processing area told to the kitchen (what a
// save does). A line brought below what the kitchen was told has the difference cancelled.
QJsonArray storedLines(DemoStore &store, const QJsonArray &sent, const QJsonArray &before)
{
    // Read once, then counted up here: the new lines of this call are not in the store yet, so
    // asking again for each would give them the same id.
    qint64 next = nextLineId(store);
    QJsonArray out;
    for (const QJsonValue &value : sent) {
        QJsonObject line = value.toObject();
        const qint64 id = line.value(kId).toInteger();
        // The id > 0 test keeps a null or 0 id from matching. A positive id that the bill does not
        // have counts as new as well and is replaced, so a client cannot choose a line's id.
        const auto old = std::find_if(before.begin(), before.end(),
            [id](const QJsonValue &b) { return id > 0 && b.toObject().value(kId).toInteger() == id; });
        const double quantity = line.value(kQuantity).toDouble();
        if (old == before.end()) {
            line.insert(kId, next++);
            for (const QString &counter : kKitchenCounters)
                line.insert(counter, 0.0);
            line.insert(kNotified, 0.0);
        } else {
            const QJsonObject stored = old->toObject();
            for (const QString &counter : kKitchenCounters)
                line.insert(counter, stored.value(counter).toDouble());
            line.insert(kNotified, stored.value(kNotified).toDouble());
        }
        if (line.value(kProcessingArea).isObject()) {
            const double told = line.value(kNotified).toDouble();
            // Told 3 and now 1 adds 2 to the cancelled quantity and sets notified to 1; a raise
            // from 3 to 5 just moves notified to 5. The difference is taken before notified is
            // overwritten, or it would be lost.
            if (quantity < told)
                line.insert(kCanceled, line.value(kCanceled).toDouble() + told - quantity);
            line.insert(kNotified, quantity);
        }
        // What waits in the kitchen follows from the counters, as the kitchen queue reads it.
        KitchenEndpoints::settle(line);
        out.append(line);
    }
    return out;
}

// The payment as stored: its own id (the bill's), the bill's id, who recorded it and when.
QJsonObject storedPayment(
    const QJsonValue &sent, const QJsonObject &before, qint64 billId, qint64 userId, const QDateTime &now)
{
    QJsonObject payment = sent.isObject() ? sent.toObject() : QJsonObject();
    const QJsonObject defaults = BillContract::defaults(BillContract::paymentKeys());
    // A key not sent is taken from the stored payment, else from the defaults. This matters for a
    // null payment, and for a partial one passed to seed; an object that passed the contract has
    // its twelve keys already.
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        if (!payment.contains(it.key()))
            payment.insert(it.key(), before.contains(it.key()) ? before.value(it.key()) : it.value());
    }
    payment.insert(kId, billId);
    payment.insert(QStringLiteral("billId"), billId);
    // The first save stamps the creator and leaves the updater at 0; later ones keep the creator's
    // stamp and renew the updater's. A payment is stored even when the client sent null, so the
    // next update of that bill takes the second branch.
    if (before.isEmpty()) {
        payment.insert(QStringLiteral("creator"), userId);
        payment.insert(QStringLiteral("createTime"), isoTime(now));
        payment.insert(QStringLiteral("updater"), 0);
        payment.insert(QStringLiteral("updateTime"), QJsonValue::Null);
    } else {
        payment.insert(QStringLiteral("creator"), before.value(QLatin1String("creator")));
        payment.insert(QStringLiteral("createTime"), before.value(QLatin1String("createTime")));
        payment.insert(QStringLiteral("updater"), userId);
        payment.insert(QStringLiteral("updateTime"), isoTime(now));
    }
    return payment;
}

// The member card of the bill's customer, as the bills carry it; null without a card.
QJsonValue customerCard(DemoStore &store, qint64 comId, qint64 customerId)
{
    const Collection *book = store.collection(kCustomers);
    // Without a customer collection, or for a customer unknown in this store, the answer is null,
    // like that for a customer without a card.
    const std::optional<QJsonObject> customer = book ? book->get(comId, customerId) : std::nullopt;
    if (!customer || !customer->value(QLatin1String("cardInformation")).isObject())
        return QJsonValue::Null;
    return QJsonObject{
        {"pointBalance", customer->value(QLatin1String("pointBalance")).toInteger()},
        {"moneyBalance", customer->value(QLatin1String("moneyBalance")).toDouble()},
        {"cardInformation", customer->value(QLatin1String("cardInformation"))},
    };
}

// The parts of a bill the back-end decides: its identity, store, creator, times, lines, payment.
QJsonObject storedBill(
    DemoStore &store, QJsonObject bill, const QJsonObject &before, qint64 id, qint64 comId, qint64 userId)
{
    const QDateTime now = store.now();
    bill.insert(kId, id);
    bill.insert(QStringLiteral("comId"), comId);
    // An empty before means a new bill. nextCode runs here, at the moment of storing, so codes
    // follow the order of the inserts.
    if (before.isEmpty()) {
        const DemoUser *user = store.userById(userId);
        bill.insert(QStringLiteral("code"), nextCode(store, comId));
        bill.insert(QStringLiteral("creatorId"), userId);
        bill.insert(QStringLiteral("creatorName"), user ? user->fullName : QString());
        bill.insert(QStringLiteral("createTime"), isoTime(now));
        bill.insert(kProductReturns, QJsonArray());
    } else {
        // Whatever the client sent for these is overwritten with the stored values. returnLines is
        // what adds to productReturns, so an update cannot drop or invent a return.
        for (const char *kept : {"code", "creatorId", "creatorName", "createTime", "productReturns"})
            bill.insert(QLatin1String(kept), before.value(QLatin1String(kept)));
        // An empty code2 means not given and does not wipe the stored one.
        if (bill.value(QLatin1String("code2")).toString().isEmpty())
            bill.insert(QStringLiteral("code2"), before.value(QLatin1String("code2")));
    }
    // The client's own billDate wins, then the stored one, then the present time, so an update
    // without a date does not move the bill in the list.
    if (bill.value(QLatin1String("billDate")).toString().isEmpty())
        bill.insert(QStringLiteral("billDate"),
            before.value(QLatin1String("billDate")).isString() ? before.value(QLatin1String("billDate"))
                                                               : QJsonValue(now.toString(kTimeFormat)));
    // Looked up afresh at each create and update, so a changed customerId brings the matching card
    // and a balance sent by the client is not taken.
    bill.insert(QStringLiteral("customerCard"),
        customerCard(store, comId, bill.value(QLatin1String("customerId")).toInteger()));
    bill.insert(kProducts, storedLines(store, bill.value(kProducts).toArray(), before.value(kProducts).toArray()));
    bill.insert(kPayment, storedPayment(bill.value(kPayment), before.value(kPayment).toObject(), id, userId, now));
    return bill;
}

// The code a client sends when the store lacks what a real one is made of: shared by many bills.
bool isPlaceholderCode(const QString &code)
{
    // all_of is true for an empty text, so a bill without a code counts as a placeholder too.
    // 000-00 is one; 00A-00 is not. resentOf skips such codes, or unrelated sales with the same
    // lines and total would be merged.
    return std::all_of(code.begin(), code.end(), [](QChar c) { return c == u'0' || c == u'-'; });
}

// The lines of a sale, for telling a resent create from another bill under the same code.
QList<QPair<qint64, double>> saleLines(const QJsonObject &bill)
{
    QList<QPair<qint64, double>> out;
    for (const QJsonValue &v : bill.value(kProducts).toArray()) {
        const QJsonObject line = v.toObject();
        // Order matters in the comparison: the same goods in another order make another sale.
        // Toppings and prices are left out here; resentOf compares the total besides.
        out.append({line.value(QLatin1String("productProductUnitId")).toInteger(), line.value(kQuantity).toDouble()});
    }
    return out;
}

// The stored bill that `body` is a second copy of: the same tax-authority code (a real one, not
// the placeholder), status, total and lines. A bill made later under a code that a clock repeated
// is another sale, and is stored.
std::optional<QJsonObject> resentOf(DemoStore &store, qint64 comId, const QJsonObject &body)
{
    const QString code = body.value(QLatin1String("taxAuthorityCode")).toString();
    if (isPlaceholderCode(code))
        return std::nullopt;
    for (const QJsonObject &bill : bills(store).records(comId)) {
        // All four have to agree. A saved bill and a paid one under the same code thus stay two,
        // since their status differs, and so do two sales whose lines match but whose totals
        // differ.
        if (bill.value(QLatin1String("taxAuthorityCode")).toString() == code && statusOf(bill) == statusOf(body)
            && bill.value(QLatin1String("totalAmount")) == body.value(QLatin1String("totalAmount"))
            && saleLines(bill) == saleLines(body))
            return bill;
    }
    return std::nullopt;
}

QJsonObject insertNew(DemoStore &store, qint64 comId, qint64 userId, QJsonObject fields)
{
    fields.remove(kId);
    // The id has to be known before storedBill runs, because the payment carries it as id and
    // billId. A stub with just the company obtains it, and the full bill is then inserted with
    // that id. The stub has neither code nor lines, so nextCode and nextLineId are not disturbed
    // by it.
    const qint64 id = bills(store).insert(QJsonObject{{"comId", comId}}).value(kId).toInteger();
    return bills(store).insert(storedBill(store, std::move(fields), {}, id, comId, userId));
}

// A body of create or update: a JSON object that keeps the bill contract, of a state that a
// client may send. Sets `reply` when it is refused.
std::optional<QJsonObject> billBody(DemoStore &store, const Call &call, Reply *reply)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject()) {
        *reply = badRequest(store, call, QStringLiteral("Required request body is missing"));
        return std::nullopt;
    }
    const QJsonObject body = json.toObject();
    // The shape is read from the raw text because the parsed object no longer shows key order or
    // repeated keys, both of which the contract tests.
    const std::optional<JsonShape> shape = JsonShape::read(call.request.body);
    const QString breach = BillContract::check(*shape, body);
    if (!breach.isEmpty()) {
        *reply
            = refused(QStringLiteral("Dữ liệu đơn hàng không hợp lệ: %1").arg(breach), QStringLiteral("DATA_INVALID"));
        return std::nullopt;
    }
    const qint64 status = statusOf(body);
    // A client sends 0 or 1. Cancelled and returned are reached through cancelFrom and
    // returnLines, which look at the bill's present status first; a body with status 2 or 3 would
    // skip those tests.
    if (status != kSaved && status != kPaid) {
        *reply = refused(QStringLiteral("Trạng thái đơn hàng không hợp lệ"), QStringLiteral("DATA_INVALID"));
        return std::nullopt;
    }
    if (body.value(kProducts).toArray().isEmpty()) {
        *reply
            = refused(QStringLiteral("Danh sách sản phẩm không được để trống"), QStringLiteral("PRODUCT_LIST_EMPTY"));
        return std::nullopt;
    }
    return body;
}

// The bill named by `key` of a JSON body; sets `reply` when the body is bad or the bill unknown.
std::optional<QJsonObject> billOfBody(
    DemoStore &store, const Call &call, const QString &key, RequestBody *body, Reply *reply)
{
    // Callers read their other fields before calling this, because ok is asked here for the whole
    // body: a wrong type found in an earlier read ends in the 400 below. A field read after this
    // call would need its own test.
    const std::optional<qint64> id = body->integer(key);
    if (!body->ok()) {
        *reply = badRequest(store, call, body->error());
        return std::nullopt;
    }
    if (!id) {
        *reply = badRequest(store, call, QStringLiteral("%1 must not be null").arg(key));
        return std::nullopt;
    }
    // The lookup goes by the session's company, so another store's bill id is answered as unknown.
    const std::optional<QJsonObject> bill = bills(store).get(call.session->companyId, *id);
    if (!bill)
        *reply = notFound();
    return bill;
}

std::optional<RequestBody> objectBody(DemoStore &store, const Call &call, Reply *reply)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject()) {
        *reply = badRequest(store, call, QStringLiteral("Required request body is missing"));
        return std::nullopt;
    }
    return RequestBody(json.toObject());
}

void save(DemoStore &store, const Call &call, const QJsonObject &bill)
{
    (void)bills(store).update(call.session->companyId, bill, store.now());
}

// A row of the bills list.
QJsonObject listRow(const QJsonObject &bill)
{
    const QJsonObject payment = bill.value(kPayment).toObject();
    return QJsonObject{
        {"id", bill.value(kId)},
        {"code", bill.value(QLatin1String("code"))},
        {"code2", bill.value(QLatin1String("code2"))},
        {"totalAmount", bill.value(QLatin1String("totalAmount"))},
        {"customerId", bill.value(QLatin1String("customerId"))},
        {"customerName", bill.value(QLatin1String("customerName"))},
        {"paymentMethod", payment.value(QLatin1String("paymentMethod"))},
        {"status", bill.value(kStatus)},
        {"refund", payment.value(QLatin1String("refund")).toDouble()},
        {"debt", payment.value(QLatin1String("debt")).toDouble()},
        {"amount", payment.value(QLatin1String("amount")).toDouble()},
        {"createTime", bill.value(QLatin1String("createTime"))},
        {"billDate", bill.value(QLatin1String("billDate"))},
        {"customerCard", bill.value(QLatin1String("customerCard"))},
        {"vouchers", bill.value(QLatin1String("vouchers"))},
    };
}

QDateTime billDateOf(const QJsonObject &bill)
{
    return QDateTime::fromString(bill.value(QLatin1String("billDate")).toString(), kTimeFormat);
}

// A date of the list query: empty is none; another text than "yyyy-MM-dd HH:mm:ss" is an error.
bool readDate(const RecordedRequest &request, const QString &key, std::optional<QDateTime> *out)
{
    const QString text = request.queryValue(key).trimmed();
    // Leaves out unset and reports success, so the caller sees no bound. A day without a time
    // fails to parse and is an error, not midnight.
    if (text.isEmpty() || text == QLatin1String("null"))
        return true;
    const QDateTime t = QDateTime::fromString(text, kTimeFormat);
    if (!t.isValid())
        return false;
    *out = t;
    return true;
}
// One record per bill, under the bill's id, holding the lines of its latest return and whether
// byId has read the bill since. returnLines uses it to tell a resent request from a second, equal
// return.
const QString lastReturnCollection = QStringLiteral("billLastReturn");
const QString kLines = QStringLiteral("lines");
const QString kSeen = QStringLiteral("seen");

// The lines of each bill's last return, and whether the bill was read since.
Collection &lastReturns(DemoStore &store)
{
    return *store.collection(lastReturnCollection);
}

// What was bought of a returned line: a goods or promotion line by its product unit, a gift by
// its line's unit and its own; none for a topping, whose quantity is its line's business.
std::optional<double> bought(const QJsonObject &bill, const QJsonObject &back)
{
    const qint64 unit = back.value(QLatin1String("productProductUnitId")).toInteger();
    const QJsonValue parent = back.value(QLatin1String("parentProductId"));
    double total = 0;
    bool found = false;
    for (const QJsonValue &v : bill.value(kProducts).toArray()) {
        const QJsonObject line = v.toObject();
        const qint64 lineUnit = line.value(QLatin1String("productProductUnitId")).toInteger();
        // Two lines of the same product unit with 2 and 3 allow 5. A unit the bill does not hold
        // ends with 0, not with none, so returning it breaks the limit in withinBought.
        if (parent.isNull()) {
            if (lineUnit == unit) {
                total += line.value(kQuantity).toDouble();
                found = true;
            }
            continue;
        }
        if (lineUnit != parent.toInteger())
            continue;
        // For a record with a parent the limit is the sum of the matching gifts under lines of the
        // parent's unit. If none matches it is taken for a topping, and the empty result makes
        // withinBought pass over it.
        for (const QJsonValue &g : line.value(QLatin1String("voucherProducts")).toArray()) {
            if (g.toObject().value(QLatin1String("productProductUnitId")).toInteger() == unit) {
                total += g.toObject().value(kQuantity).toDouble();
                found = true;
            }
        }
    }
    if (!found && !parent.isNull())
        return std::nullopt;
    return total;
}

// No line comes back more often than it was bought, counting every return of the bill.
bool withinBought(const QJsonObject &bill, const QJsonArray &returns)
{
    for (const QJsonValue &v : returns) {
        const QJsonObject back = v.toObject();
        const std::optional<double> most = bought(bill, back);
        if (!most)
            continue;
        double all = 0;
        // Sums records of the same unit and parent, earlier returns included, because returnLines
        // passes the stored ones and the new ones together. Bought 3, returned 2 before and 2 now
        // gives 4, which is refused.
        for (const QJsonValue &w : returns) {
            const QJsonObject other = w.toObject();
            if (other.value(QLatin1String("productProductUnitId")) == back.value(QLatin1String("productProductUnitId"))
                && other.value(QLatin1String("parentProductId")) == back.value(QLatin1String("parentProductId")))
                all += other.value(kQuantity).toDouble();
        }
        // The slack absorbs binary rounding: 0.1 and 0.2 add up to slightly more than 0.3, which
        // would otherwise refuse a rightful return of fractional quantities.
        if (all > *most + 1e-9)
            return false;
    }
    return true;
}

} // namespace

void BillEndpoints::add(RouteTable &routes, DemoStore &store)
{
    store.addStateCollection(
        billCollection, QString(), {QStringLiteral("code"), QStringLiteral("code2"), QStringLiteral("customerName")});
    store.addStateCollection(lastReturnCollection, QString(), {});

    const QString base = QStringLiteral("/api/client/page/bill");
    // The handlers keep a reference to the store, so it must outlive the route table.
    routes.add("POST", base + QStringLiteral("/create"), [&store](const Call &call) { return create(store, call); });
    routes.add("POST", base + QStringLiteral("/update"), [&store](const Call &call) { return update(store, call); });
    routes.add("GET", base + QStringLiteral("/by-id/{id}"), [&store](const Call &call) { return byId(store, call); });
    routes.add(
        "GET", base + QStringLiteral("/get-with-paging"), [&store](const Call &call) { return page(store, call); });
    routes.add("GET", base + QStringLiteral("/check-bill-update"),
        [&store](const Call &call) { return checkUpdate(store, call); });
    routes.add("PUT", base + QStringLiteral("/done-by-id"), [&store](const Call &call) { return done(store, call); });
    routes.add(
        "PUT", base + QStringLiteral("/cancel-by-id"), [&store](const Call &call) { return cancel(store, call); });
    routes.add("PUT", base + QStringLiteral("/complete/cancel-by-id"),
        [&store](const Call &call) { return cancelCompleted(store, call); });
    routes.add(
        "POST", base + QStringLiteral("/pay-off-debt"), [&store](const Call &call) { return payOffDebt(store, call); });
    routes.add("PUT", base + QStringLiteral("/complete/return-by-id"),
        [&store](const Call &call) { return returnLines(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/invoice/check-status-by-bill-id/{id}"),
        [&store](const Call &call) { return invoiceStatus(store, call); });
}

QJsonObject BillEndpoints::blankBill()
{
    // Starting from the contract's defaults gives a bill with its 37 keys, so a seed names just
    // what differs.
    QJsonObject bill = BillContract::defaults(BillContract::billKeys());
    bill.insert(QStringLiteral("deliveryType"), 2);
    return bill;
}

QJsonObject BillEndpoints::blankLine(qint64 productProductUnitId, double quantity, double unitPrice)
{
    QJsonObject line = BillContract::defaults(BillContract::lineKeys());
    const double amount = quantity * unitPrice;
    line.insert(QStringLiteral("productProductUnitId"), productProductUnitId);
    line.insert(kQuantity, quantity);
    line.insert(QStringLiteral("unitPrice"), unitPrice);
    // No discount or tax is worked in: 2 at 15000 gives 30000 in each of the four amounts.
    for (const char *key : {"amount", "displayAmount", "totalPreTax", "totalAmount"})
        line.insert(QLatin1String(key), amount);
    // returnLines looks at lines of feature 1 when it decides whether a bill came back whole, so a
    // blank line counts there.
    line.insert(QStringLiteral("feature"), 1);
    line.insert(QStringLiteral("position"), 1);
    return line;
}

QJsonObject BillEndpoints::seed(DemoStore &store, qint64 comId, qint64 userId, const QJsonObject &fields)
{
    QJsonObject bill = blankBill();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        bill.insert(it.key(), it.value());
    // insertNew has the last word on id, company, code, creator, createTime, productReturns and
    // the customer card, whatever fields holds; status, billDate and the amounts stay as given.
    // The contract is not checked on this path.
    return insertNew(store, comId, userId, bill);
}

Reply BillEndpoints::create(DemoStore &store, const Call &call)
{
    Reply reply;
    const std::optional<QJsonObject> body = billBody(store, call, &reply);
    if (!body)
        return reply;
    const QString created = QStringLiteral("Tạo đơn hàng thành công");
    const qint64 comId = call.session->companyId;
    // A resent create (its answer was lost) carries the same tax-authority code: the bill it made
    // is answered again, nothing is stored twice.
    if (const std::optional<QJsonObject> made = resentOf(store, comId, *body))
        return billAnswer(Envelope::done(*made, created));
    return billAnswer(Envelope::done(insertNew(store, comId, call.session->userId, *body), created));
}

Reply BillEndpoints::update(DemoStore &store, const Call &call)
{
    Reply reply;
    const std::optional<QJsonObject> body = billBody(store, call, &reply);
    if (!body)
        return reply;
    const qint64 comId = call.session->companyId;
    const std::optional<QJsonObject> before = bills(store).get(comId, body->value(kId).toInteger());
    if (!before)
        return notFound();
    // Tested on the stored bill, not the body: once paid, cancelled or returned, a bill is closed
    // to update. A body with status 1 is allowed on a saved bill and so completes it.
    if (statusOf(*before) != kSaved)
        return notSaved(statusOf(*before));
    const QJsonObject bill
        = storedBill(store, *body, *before, before->value(kId).toInteger(), comId, call.session->userId);
    save(store, call, bill);
    return billAnswer(Envelope::done(bill, QStringLiteral("Cập nhật đơn hàng thành công")));
}

Reply BillEndpoints::byId(DemoStore &store, const Call &call)
{
    const std::optional<QJsonObject> bill = bills(store).get(call.session->companyId, call.argId());
    // A client that reads the bill knows of its returns: the same lines after this are a new return.
    if (std::optional<QJsonObject> last = lastReturns(store).get(call.session->companyId, call.argId())) {
        // Ends the span in which returnLines takes equal lines for a resend; a return of the same
        // lines after this is judged as a new one.
        last->insert(kSeen, true);
        lastReturns(store).insert(*last);
    }
    return bill ? billAnswer(Envelope::ok(*bill)) : notFound();
}

Reply BillEndpoints::page(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    if (!query)
        return badRequest(store, call, error);
    std::optional<qint64> status;
    const QString statusText = call.request.queryValue(kStatus).trimmed();
    // An absent status and the word null both mean no filter; status=0 filters for saved bills,
    // which is why an optional is used and not 0 as a mark.
    if (!statusText.isEmpty() && statusText != QLatin1String("null")) {
        bool ok = false;
        status = statusText.toLongLong(&ok);
        if (!ok)
            return badRequest(store, call, QStringLiteral("Failed to convert value of status to a number"));
    }
    std::optional<QDateTime> from;
    std::optional<QDateTime> to;
    if (!readDate(call.request, QStringLiteral("fromDate"), &from)
        || !readDate(call.request, QStringLiteral("toDate"), &to))
        return badRequest(store, call, QStringLiteral("fromDate and toDate must be yyyy-MM-dd HH:mm:ss"));

    const QString keyword = TextFold::fold(query->keyword);
    const QStringList keywordKeys = bills(store).shape().keywordKeys;
    QList<QJsonObject> matching;
    for (const QJsonObject &bill : bills(store).records(call.session->companyId)) {
        if (status && statusOf(bill) != *status)
            continue;
        const QDateTime date = billDateOf(bill);
        // Both bounds are inclusive: a bill dated exactly at from or to stays in.
        if ((from && date < *from) || (to && date > *to))
            continue;
        const bool found = keyword.isEmpty()
            || std::any_of(keywordKeys.begin(), keywordKeys.end(),
                [&](const QString &key) { return TextFold::fold(bill.value(key).toString()).contains(keyword); });
        if (found)
            matching << bill;
    }
    // Newest first, as the bills list shows them.
    std::stable_sort(matching.begin(), matching.end(), [](const QJsonObject &a, const QJsonObject &b) {
        const QDateTime da = billDateOf(a);
        const QDateTime db = billDateOf(b);
        // Bills of the same second are ordered by id, the larger first, so while the bills do not
        // change their order is the same from one page request to the next.
        return da != db ? da > db : a.value(kId).toInteger() > b.value(kId).toInteger();
    });
    QJsonArray rows;
    // Pages count from 0: page 1 of size 20 takes rows 20 to 39. A page past the end gives no
    // rows, yet the total still counts the matches.
    const qint64 first = query->page * query->size;
    for (qint64 i = first; i < qint64(matching.size()) && i < first + query->size; ++i)
        rows.append(listRow(matching[i]));
    return Reply::json(Envelope::page(rows, matching.size()));
}

Reply BillEndpoints::checkUpdate(DemoStore &store, const Call &call)
{
    bool ok = false;
    const qint64 id = call.request.queryValue(QStringLiteral("billId")).trimmed().toLongLong(&ok);
    if (!ok)
        return badRequest(store, call, QStringLiteral("Required parameter 'billId' is not present"));
    const std::optional<QJsonObject> bill = bills(store).get(call.session->companyId, id);
    if (!bill)
        return notFound();
    if (statusOf(*bill) != kSaved)
        return notSaved(statusOf(*bill));
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined)));
}

Reply BillEndpoints::done(DemoStore &store, const Call &call)
{
    Reply reply;
    std::optional<RequestBody> body = objectBody(store, call, &reply);
    if (!body)
        return reply;
    const std::optional<QString> code = body->text(QStringLiteral("billCode"));
    const std::optional<QString> method = body->text(QStringLiteral("paymentMethod"));
    (void)body->text(QStringLiteral("paymentTime"));
    // A missing figure counts as 0. A figure of the wrong type may read so for the moment, but
    // billOfBody then finds the body not ok and refuses before it is used.
    const double amount = body->number(QStringLiteral("amount")).value_or(0);
    const double cardAmount = body->number(QStringLiteral("cardAmount")).value_or(0);
    const double refund = body->number(QStringLiteral("refund")).value_or(0);
    const double debt = body->number(QStringLiteral("debt")).value_or(0);
    std::optional<QJsonObject> bill = billOfBody(store, call, QStringLiteral("billId"), &*body, &reply);
    if (!bill)
        return reply;
    // A guard against paying the wrong bill; without a code, or with an empty one, the id alone
    // decides.
    if (code && !code->isEmpty() && *code != bill->value(QLatin1String("code")).toString())
        return refused(QStringLiteral("Mã đơn hàng không khớp"), QStringLiteral("BILL_CODE_MISMATCH"));
    if (statusOf(*bill) == kPaid)
        return refused(QStringLiteral("Đơn hàng đã được thanh toán"), QStringLiteral("BILL_ALREADY_DONE"));
    if (statusOf(*bill) != kSaved)
        return notSaved(statusOf(*bill));

    // Starts from the stored payment so that id, billId and the creator's stamp survive; the four
    // figures and the method are replaced, not added to.
    QJsonObject payment = bill->value(kPayment).toObject();
    payment.insert(QStringLiteral("paymentMethod"), method ? QJsonValue(*method) : QJsonValue(QJsonValue::Null));
    payment.insert(QStringLiteral("amount"), amount);
    payment.insert(QStringLiteral("cardAmount"), cardAmount);
    payment.insert(QStringLiteral("refund"), refund);
    payment.insert(QStringLiteral("debt"), debt);
    payment.insert(QStringLiteral("updater"), call.session->userId);
    payment.insert(QStringLiteral("updateTime"), isoTime(store.now()));
    bill->insert(kPayment, payment);
    // From here update and cancel refuse the bill, while cancelCompleted, returnLines and, if a
    // debt was left, payOffDebt accept it.
    bill->insert(kStatus, kPaid);
    save(store, call, *bill);
    return Reply::json(
        Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Hoàn thành đơn hàng thành công")));
}

Reply BillEndpoints::cancel(DemoStore &store, const Call &call)
{
    // A paid bill is cancelled with its refund, through complete/cancel-by-id.
    return cancelFrom(store, call, kSaved,
        {{kPaid, {QStringLiteral("Đơn hàng đã hoàn thành, không thể huỷ"), QStringLiteral("BILL_ALREADY_DONE")}},
            {kCancelled, {QStringLiteral("Đơn hàng đã bị huỷ"), QStringLiteral("BILL_ALREADY_CANCELED")}},
            {kReturned, {QStringLiteral("Đơn hàng đã trả hàng, không thể huỷ"), QStringLiteral("BILL_RETURNED")}}});
}

Reply BillEndpoints::cancelCompleted(DemoStore &store, const Call &call)
{
    return cancelFrom(store, call, kPaid,
        {{kSaved, {QStringLiteral("Đơn hàng chưa hoàn thành"), QStringLiteral("BILL_NOT_DONE")}},
            {kCancelled, {QStringLiteral("Đơn hàng đã bị huỷ"), QStringLiteral("BILL_ALREADY_CANCELED")}},
            {kReturned, {QStringLiteral("Đơn hàng đã trả hàng, không thể huỷ"), QStringLiteral("BILL_RETURNED")}}});
}

Reply BillEndpoints::cancelFrom(
    DemoStore &store, const Call &call, qint64 from, const std::map<qint64, std::pair<QString, QString>> &refusals)
{
    Reply reply;
    std::optional<RequestBody> body = objectBody(store, call, &reply);
    if (!body)
        return reply;
    (void)body->text(QStringLiteral("billCode"));
    (void)body->text(QStringLiteral("paymentMethod"));
    std::optional<QJsonObject> bill = billOfBody(store, call, QStringLiteral("billId"), &*body, &reply);
    if (!bill)
        return reply;
    const qint64 status = statusOf(*bill);
    if (status != from) {
        // A status missing from the caller's table, such as 4, gets the general text of notSaved.
        const auto why = refusals.find(status);
        return why == refusals.end() ? notSaved(status) : refused(why->second.first, why->second.second);
    }
    bill->insert(kStatus, kCancelled);
    save(store, call, *bill);
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Huỷ đơn hàng thành công")));
}

Reply BillEndpoints::payOffDebt(DemoStore &store, const Call &call)
{
    Reply reply;
    std::optional<RequestBody> body = objectBody(store, call, &reply);
    if (!body)
        return reply;
    const double amount = body->number(QStringLiteral("amount")).value_or(0);
    const double cardAmount = body->number(QStringLiteral("cardAmount")).value_or(0);
    (void)body->text(QStringLiteral("paymentMethod"));
    std::optional<QJsonObject> bill = billOfBody(store, call, kId, &*body, &reply);
    if (!bill)
        return reply;
    QJsonObject payment = bill->value(kPayment).toObject();
    const double debt = payment.value(QLatin1String("debt")).toDouble();
    // A saved bill is refused even if its payment already names a debt: the debt counts once the
    // bill is paid, through done or a body with status 1.
    if (statusOf(*bill) != kPaid || debt <= 0)
        return refused(QStringLiteral("Đơn hàng không còn nợ"), QStringLiteral("BILL_HAS_NO_DEBT"));
    // Each part is tested as well as the sum: amount -5 with cardAmount 10 adds up to 5 but is
    // refused.
    if (amount < 0 || cardAmount < 0 || amount + cardAmount <= 0)
        return refused(QStringLiteral("Số tiền trả nợ phải lớn hơn 0"), QStringLiteral("DATA_INVALID"));
    if (amount + cardAmount > debt)
        return refused(QStringLiteral("Số tiền trả vượt quá số tiền nợ"), QStringLiteral("DATA_INVALID"));
    payment.insert(QStringLiteral("amount"), payment.value(QLatin1String("amount")).toDouble() + amount);
    payment.insert(QStringLiteral("cardAmount"), payment.value(QLatin1String("cardAmount")).toDouble() + cardAmount);
    // A debt of 100000 paid with amount 60000 and cardAmount 20000 leaves 20000. The limit above
    // keeps it from going below 0, and the paid parts are added to what the payment already had.
    payment.insert(QStringLiteral("debt"), debt - amount - cardAmount);
    payment.insert(QStringLiteral("updater"), call.session->userId);
    payment.insert(QStringLiteral("updateTime"), isoTime(store.now()));
    bill->insert(kPayment, payment);
    save(store, call, *bill);
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Thanh toán nợ thành công")));
}

Reply BillEndpoints::returnLines(DemoStore &store, const Call &call)
{
    Reply reply;
    std::optional<RequestBody> body = objectBody(store, call, &reply);
    if (!body)
        return reply;
    std::optional<QJsonObject> bill = billOfBody(store, call, QStringLiteral("billId"), &*body, &reply);
    if (!bill)
        return reply;
    if (statusOf(*bill) != kPaid)
        return refused(QStringLiteral("Chỉ trả hàng cho đơn hàng đã hoàn thành"), QStringLiteral("BILL_NOT_DONE"));

    // Every line given back (quantity above 0) is one return record; a topping or gift names
    // the product unit of its line.
    QJsonArray returns = bill->value(kProductReturns).toArray();
    const qsizetype before = returns.size();
    bool any = false;
    for (const QJsonValue &value : body->object().value(kProducts).toArray()) {
        const QJsonObject line = value.toObject();
        const double quantity = line.value(kQuantity).toDouble();
        // A line with quantity 0 is not being returned and is passed over; a request with nothing
        // else is refused below.
        if (quantity <= 0)
            continue;
        any = true;
        returns.append(QJsonObject{
            {"productId", line.value(QLatin1String("productId")).toInteger()},
            {"productProductUnitId", line.value(QLatin1String("productProductUnitId")).toInteger()},
            {"productCode", line.value(QLatin1String("productCode")).toString()},
            {"productName", line.value(QLatin1String("productName"))},
            {"quantity", quantity},
            {"unitId", line.value(QLatin1String("unitId"))},
            {"unit", line.value(QLatin1String("unit"))},
            {"unitPrice", line.value(QLatin1String("unitPrice")).toDouble()},
            {"amount", line.value(QLatin1String("amount")).toDouble()},
            {"totalAmount", line.value(QLatin1String("totalAmount")).toDouble()},
            {"voucherIds", QJsonArray()},
            {"parentProductId", line.value(QLatin1String("parentProductId"))},
        });
    }
    if (!any)
        return refused(
            QStringLiteral("Vui lòng chọn ít nhất một sản phẩm để trả hàng"), QStringLiteral("PRODUCT_LIST_EMPTY"));
    const QJsonArray given = QJsonArray::fromVariantList(returns.toVariantList().mid(before));
    const qint64 comId = call.session->companyId;
    const qint64 billId = bill->value(kId).toInteger();
    // The same lines again, and the bill not read since the return they made: the client did not
    // hear the answer and sent it again. It is answered as taken, and stored once.
    const std::optional<QJsonObject> last = lastReturns(store).get(comId, billId);
    // This comes before the limit test: with 3 bought and 2 returned, the resent 2 would make 4
    // and be refused, though the first was taken. Nothing is stored on this path, so the quantity
    // is not counted twice.
    if (last && !last->value(kSeen).toBool() && last->value(kLines).toArray() == given)
        return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Trả hàng thành công")));
    if (!withinBought(*bill, returns))
        return refused(
            QStringLiteral("Số lượng trả vượt quá số lượng còn lại"), QStringLiteral("RETURN_QUANTITY_INVALID"));
    // Written after the limit test, so a refused return does not become the one that resends are
    // compared with. seen stays false until byId sets it.
    lastReturns(store).insert(QJsonObject{{"id", billId}, {"comId", comId}, {kLines, given}, {kSeen, false}});
    bill->insert(kProductReturns, returns);

    // Given back whole when no goods line keeps a quantity.
    bool whole = true;
    for (const QJsonValue &value : bill->value(kProducts).toArray()) {
        const QJsonObject line = value.toObject();
        if (line.value(QLatin1String("feature")).toInteger() != 1)
            continue;
        // Sums the returns of this line's unit that have no parent, earlier ones included. With 2
        // of one product and 1 of another, returning the 2 leaves the bill paid; the later return
        // of the 1 turns it to returned.
        double back = 0;
        for (const QJsonValue &r : returns) {
            const QJsonObject ret = r.toObject();
            if (ret.value(QLatin1String("parentProductId")).isNull()
                && ret.value(QLatin1String("productProductUnitId"))
                    == line.value(QLatin1String("productProductUnitId")))
                back += ret.value(kQuantity).toDouble();
        }
        if (back < line.value(kQuantity).toDouble())
            whole = false;
    }
    // Returned closes the bill: both cancels and a further return refuse it. A partial return
    // leaves it paid, open to more.
    if (whole)
        bill->insert(kStatus, kReturned);
    save(store, call, *bill);
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Trả hàng thành công")));
}

Reply BillEndpoints::invoiceStatus(DemoStore &store, const Call &call)
{
    // The bill is looked up just for its existence; its contents do not affect the answer.
    if (!bills(store).get(call.session->companyId, call.argId()))
        return notFound();
    // No e-invoice is published from the stand-in: the state of a bill without one.
    return Reply::json(
        Envelope::ok(QJsonObject{{"status", 0}, {"ikey", QJsonValue::Null}, {"taxCheckStatus", QJsonValue::Null}}));
}

} // namespace qorv::backend
