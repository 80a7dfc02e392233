/*
 * Serves the kitchen's queue and its status changes straight from the stored bills. Both handlers
 * build their list of dishes with dishesOf, oldest bill first and each line settled. queue() keeps
 * what waits, shapes it by entry, product unit or table, then cuts out one page. updateStatus()
 * collects moves as bill id, line index and quantity, and hands them to writeMoves once its checks
 * have passed, so a refused request leaves the bills as they were. The counters on the bills'
 * lines are the state the two share.
 */
#include "kitchenendpoints.h"

#include "billendpoints.h"
#include "envelope.h"
#include "requestbody.h"

#include <QJsonArray>

#include <algorithm>
#include <map>

namespace qorv::backend {

namespace {
const QString kProducts = QStringLiteral("products");
const QString kNotified = QStringLiteral("notifiedQuantity");
const QString kProcessing = QStringLiteral("processingQuantity");
const QString kProcessed = QStringLiteral("processedQuantity");
const QString kDelivered = QStringLiteral("deliveredQuantity");
const QString kCanceled = QStringLiteral("canceledQuantity");

// The status names the step a quantity waits at, not the one it goes to: an update with kWaiting
// turns waiting dishes into prepared ones, and one with kPrepared turns prepared dishes into
// served ones.
constexpr int kWaiting = 0;
constexpr int kPrepared = 1;
// View types of the queue. An update singles out kByDish; with another type it addresses one line,
// unless doneWithTable is true, which outranks the type.
constexpr int kByEntry = 1;
constexpr int kByDish = 2;
constexpr int kByTable = 3;
// Bill states whose dishes the kitchen makes: saved and paid.
constexpr qint64 kSaved = 0;
constexpr qint64 kPaid = 1;
// Quantities are doubles, and sums of fractions leave tiny remains: 0.1 + 0.2 - 0.3 gives about
// 5.6e-17, which must count as nothing left.
constexpr double kEpsilon = 1e-9;

Reply refused(const QString &message, const QString &code)
{
    return Reply::json(Envelope::refused(message, code));
}

Reply notFound()
{
    return refused(QStringLiteral("Không tìm thấy món cần chế biến"), QStringLiteral("PROCESSING_NOT_FOUND"));
}

Reply tooMuch()
{
    return refused(QStringLiteral("Số lượng vượt quá số lượng món đang chờ"), QStringLiteral("QUANTITY_INVALID"));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

Collection &bills(DemoStore &store)
{
    return *store.collection(BillEndpoints::billCollection);
}

/// One dish: a line with a processing area of a bill the kitchen makes.
struct Dish
{
    QJsonObject bill;
    QJsonObject line;
    // Position in the bill's full products array, counting the lines without a processing area, so
    // that writeMoves replaces the right one.
    int lineIndex = 0;

    [[nodiscard]] qint64 billId() const { return bill.value(QLatin1String("id")).toInteger(); }
    [[nodiscard]] qint64 lineId() const { return line.value(QLatin1String("id")).toInteger(); }
    [[nodiscard]] qint64 unitId() const { return line.value(QLatin1String("productProductUnitId")).toInteger(); }
    [[nodiscard]] qint64 tableId() const { return bill.value(QLatin1String("areaUnitId")).toInteger(); }
    // What still waits at the given step. The kWaiting answer relies on dishesOf having settled
    // the line first, since processingQuantity is derived from the other counters.
    [[nodiscard]] double remainder(int status) const
    {
        return status == kWaiting ? line.value(kProcessing).toDouble() : line.value(kProcessed).toDouble();
    }
};

/// The store's dishes, oldest bill first and in each bill in line order; each line settled.
QList<Dish> dishesOf(DemoStore &store, qint64 comId)
{
    QList<Dish> out;
    QList<QJsonObject> all = bills(store).records(comId);
    // createTime is compared as text, so this is time order only when the timestamps share one
    // format that sorts as text. Equal times fall back to the bill id, which keeps the order the
    // same between a queue read and a later update.
    std::stable_sort(all.begin(), all.end(), [](const QJsonObject &a, const QJsonObject &b) {
        const QString ta = a.value(QLatin1String("createTime")).toString();
        const QString tb = b.value(QLatin1String("createTime")).toString();
        return ta != tb ? ta < tb : a.value(QLatin1String("id")).toInteger() < b.value(QLatin1String("id")).toInteger();
    });
    for (const QJsonObject &bill : all) {
        const qint64 state = bill.value(QLatin1String("status")).toInteger();
        if (state != kSaved && state != kPaid)
            continue;
        const QJsonArray lines = bill.value(kProducts).toArray();
        for (int i = 0; i < lines.size(); ++i) {
            QJsonObject line = lines.at(i).toObject();
            if (!line.value(QLatin1String("processingArea")).isObject())
                continue;
            // Recomputed on a copy of the line, so the processingQuantity stored with the bill has
            // no influence on what counts as waiting.
            KitchenEndpoints::settle(line);
            out.append(Dish{bill, line, i});
        }
    }
    return out;
}

QList<Dish> waitingIn(const QList<Dish> &dishes, int status)
{
    QList<Dish> out;
    std::copy_if(dishes.begin(), dishes.end(), std::back_inserter(out),
        [status](const Dish &d) { return d.remainder(status) > kEpsilon; });
    return out;
}

// Turns an absent, null or non-string field into a string value, so the reply's field keeps its
// type.
QJsonValue textOrEmpty(const QJsonValue &v)
{
    return v.isString() ? v : QJsonValue(QString());
}

QJsonArray toppingsOf(const Dish &d)
{
    QJsonArray out;
    for (const QJsonValue &value : d.line.value(QLatin1String("toppings")).toArray()) {
        const QJsonObject t = value.toObject();
        out.append(QJsonObject{
            {"processingRequestId", d.lineId()},
            {"productProductUnitId", t.value(QLatin1String("productProductUnitId")).toInteger()},
            {"productName", textOrEmpty(t.value(QLatin1String("productName")))},
            {"createTime", d.bill.value(QLatin1String("createTime"))},
            {"creatorName", textOrEmpty(d.bill.value(QLatin1String("creatorName")))},
            {"quantity", t.value(QLatin1String("quantity")).toDouble()},
            {"billId", d.billId()},
            {"areaUnitId", d.tableId()},
            {"areaUnitName", textOrEmpty(d.bill.value(QLatin1String("areaUnitName")))},
        });
    }
    return out;
}

// The line's cancellation, as of the bill's last save: who saved it then, and when.
QJsonArray deletesOf(DemoStore &store, const Dish &d)
{
    const double canceled = d.line.value(kCanceled).toDouble();
    if (canceled <= kEpsilon)
        return {};
    // The payment's updater stands for whoever cancelled; an unknown user gives way to the bill's
    // creator, and a missing update time to the bill's createTime.
    const QJsonObject payment = d.bill.value(QLatin1String("payment")).toObject();
    const DemoUser *user = store.userById(payment.value(QLatin1String("updater")).toInteger());
    const QJsonValue when = payment.value(QLatin1String("updateTime")).isString()
        ? payment.value(QLatin1String("updateTime"))
        : d.bill.value(QLatin1String("createTime"));
    return {QJsonObject{{"creatorName", user ? user->fullName : d.bill.value(QLatin1String("creatorName")).toString()},
        {"createTime", when}, {"canceledQuantity", canceled}}};
}

// The `id` is the one updateStatus looks up together with billId. Both counters are reported for
// either status, but totalQuantity follows it: with 3 waiting and 2 prepared it is 3 for status 0
// and 2 for status 1.
QJsonObject entryOf(DemoStore &store, const Dish &d, int status)
{
    return QJsonObject{
        {"id", d.lineId()},
        {"processingRequestId", d.lineId()},
        {"productProductUnitId", d.unitId()},
        {"productName", textOrEmpty(d.line.value(QLatin1String("productName")))},
        {"unitName", textOrEmpty(d.line.value(QLatin1String("unit")))},
        {"createTime", d.bill.value(QLatin1String("createTime"))},
        {"creatorName", textOrEmpty(d.bill.value(QLatin1String("creatorName")))},
        {"processingQuantity", d.line.value(kProcessing).toDouble()},
        {"processedQuantity", d.line.value(kProcessed).toDouble()},
        {"canceledQuantity", d.line.value(kCanceled).toDouble()},
        {"localQuantity", 0.0},
        {"totalQuantity", d.remainder(status)},
        {"billId", d.billId()},
        {"billCode", textOrEmpty(d.bill.value(QLatin1String("code")))},
        {"areaUnitId", d.tableId()},
        {"areaUnitName", textOrEmpty(d.bill.value(QLatin1String("areaUnitName")))},
        {"status", status},
        {"isTopping", d.line.value(QLatin1String("isTopping")).toBool()},
        {"toppings", toppingsOf(d)},
        {"deletes", deletesOf(store, d)},
        {"areaProcessing", QJsonArray()},
    };
}

// A missing key counts as 0, so the first amount creates it; a negative amount subtracts, as
// moveOn does for served dishes.
void addTo(QJsonObject &o, const QString &key, double amount)
{
    o.insert(key, o.value(key).toDouble() + amount);
}

// One entry per product unit, in the order of its oldest dish; toppings summed by product unit.
QList<QJsonObject> byDish(DemoStore &store, const QList<Dish> &dishes, int status)
{
    QList<QJsonObject> out;
    // Maps a product unit to its index in `out`; an index stays valid while the list grows, which
    // a reference into it might not.
    std::map<qint64, qsizetype> at;
    for (const Dish &d : dishes) {
        const QJsonObject entry = entryOf(store, d, status);
        const auto found = at.find(d.unitId());
        if (found == at.end()) {
            at.emplace(d.unitId(), out.size());
            QJsonObject first = entry;
            // The summed row drops the cancellation details, though canceledQuantity is still
            // added up. Its other fields, such as id, billId and createTime, stay those of the
            // oldest dish.
            first.insert(QStringLiteral("deletes"), QJsonArray());
            out.append(first);
            continue;
        }
        QJsonObject &sum = out[found->second];
        for (const QString &key : {kProcessing, kProcessed, kCanceled, QStringLiteral("totalQuantity")})
            addTo(sum, key, entry.value(key).toDouble());
        // Works on a copy of the row's array, so the insert after the loop is what makes the merge
        // take effect. A topping whose unit is already there adds its quantity; a new one is
        // appended.
        QJsonArray toppings = sum.value(QLatin1String("toppings")).toArray();
        for (const QJsonValue &value : entry.value(QLatin1String("toppings")).toArray()) {
            const QJsonObject t = value.toObject();
            auto same = std::find_if(toppings.begin(), toppings.end(), [&t](const QJsonValue &u) {
                return u.toObject().value(QLatin1String("productProductUnitId"))
                    == t.value(QLatin1String("productProductUnitId"));
            });
            if (same == toppings.end()) {
                toppings.append(t);
            } else {
                QJsonObject merged = same->toObject();
                addTo(merged, QStringLiteral("quantity"), t.value(QLatin1String("quantity")).toDouble());
                *same = merged;
            }
        }
        sum.insert(QStringLiteral("toppings"), toppings);
    }
    return out;
}

// The group a dish belongs to: its table, or its bill when it has none.
QString groupKey(const Dish &d)
{
    // The prefix keeps table 5 (`t5`) apart from tableless bill 5 (`b5`). An absent areaUnitId
    // reads as 0 and so leads to the bill key. updateStatus uses the same key, so a table update
    // follows the same grouping as the queue's table view.
    return d.tableId() > 0 ? QStringLiteral("t%1").arg(d.tableId()) : QStringLiteral("b%1").arg(d.billId());
}

// One group per table in the order of its oldest dish; the group names its oldest bill.
QList<QJsonObject> byTable(const QList<Dish> &dishes, int status)
{
    QList<QJsonObject> out;
    std::map<QString, qsizetype> at;
    for (const Dish &d : dishes) {
        const QString key = groupKey(d);
        if (at.find(key) == at.end()) {
            at.emplace(key, out.size());
            out.append(QJsonObject{
                {"id", d.tableId()},
                {"processingRequestId", 0},
                {"productProductUnitId", 0},
                {"productName", QString()},
                {"unitName", QString()},
                {"createTime", d.bill.value(QLatin1String("createTime"))},
                {"creatorName", textOrEmpty(d.bill.value(QLatin1String("creatorName")))},
                {"processingQuantity", 0.0},
                {"processedQuantity", 0.0},
                {"canceledQuantity", 0.0},
                {"localQuantity", 0.0},
                {"totalQuantity", 0.0},
                {"billId", d.billId()},
                {"billCode", textOrEmpty(d.bill.value(QLatin1String("code")))},
                {"areaUnitId", d.tableId()},
                {"areaUnitName", textOrEmpty(d.bill.value(QLatin1String("areaUnitName")))},
                {"status", status},
                {"isTopping", false},
                {"toppings", QJsonArray()},
                {"deletes", QJsonArray()},
                {"areaProcessing", QJsonArray()},
            });
        }
        // The reference is taken after the append, which may have moved the list's elements. The
        // group's counters started at 0, so its first dish is added here like the later ones.
        QJsonObject &group = out[at[key]];
        addTo(group, kProcessing, d.line.value(kProcessing).toDouble());
        addTo(group, kProcessed, d.line.value(kProcessed).toDouble());
        addTo(group, kCanceled, d.line.value(kCanceled).toDouble());
        addTo(group, QStringLiteral("totalQuantity"), d.remainder(status));
        QJsonArray dishList = group.value(QLatin1String("areaProcessing")).toArray();
        dishList.append(QJsonObject{
            {"id", d.lineId()},
            {"processingRequestId", d.lineId()},
            {"productProductUnitId", d.unitId()},
            {"productName", textOrEmpty(d.line.value(QLatin1String("productName")))},
            {"createTime", d.bill.value(QLatin1String("createTime"))},
            {"creatorName", textOrEmpty(d.bill.value(QLatin1String("creatorName")))},
            {"processingQuantity", d.line.value(kProcessing).toDouble()},
            {"canceledQuantity", d.line.value(kCanceled).toDouble()},
            {"processedQuantity", d.line.value(kProcessed).toDouble()},
            {"billId", d.billId()},
            {"toppings", toppingsOf(d)},
        });
        group.insert(QStringLiteral("areaProcessing"), dishList);
    }
    return out;
}

/// A whole number of the query, `fallback` when absent or empty; nullopt when it is no number.
std::optional<qint64> queryNumber(const Call &call, const QString &key, qint64 fallback)
{
    // Blank text and the literal `null` both take the fallback; `2x` or a number too big for 64
    // bits gives nullopt, which queue() answers with a 400.
    const QString text = call.request.queryValue(key).trimmed();
    if (text.isEmpty() || text == QLatin1String("null"))
        return fallback;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

/// Moves `quantity` of a line on from `status`, and settles it.
void moveOn(QJsonObject &line, int status, double quantity)
{
    // With 5 notified, 1 prepared and 1 served, 3 wait. Preparing 2 raises prepared to 3, and
    // settle leaves 1 waiting. Serving 2 then takes prepared to 1 and served to 3; their sum is
    // unchanged, so 1 still waits.
    if (status == kWaiting) {
        addTo(line, kProcessed, quantity);
    } else {
        addTo(line, kProcessed, -quantity);
        addTo(line, kDelivered, quantity);
    }
    KitchenEndpoints::settle(line);
}

/// Writes the moves (line index -> quantity, per bill) into the stored bills.
void writeMoves(DemoStore &demo, qint64 comId, const std::map<qint64, std::map<int, double>> &moves, int status)
{
    // Moves are grouped by bill so that several lines of one bill go into a single update, made on
    // a freshly read bill. The line indexes must still fit it, so nothing may reorder products
    // between dishesOf and this call. A bill that is gone by then is skipped.
    for (const auto &[billId, lines] : moves) {
        std::optional<QJsonObject> bill = bills(demo).get(comId, billId);
        if (!bill)
            continue;
        QJsonArray products = bill->value(kProducts).toArray();
        for (const auto &[index, quantity] : lines) {
            QJsonObject line = products.at(index).toObject();
            moveOn(line, status, quantity);
            products.replace(index, line);
        }
        bill->insert(kProducts, products);
        (void)bills(demo).update(comId, *bill, demo.now());
    }
}
} // namespace

void KitchenEndpoints::settle(QJsonObject &line)
{
    // With 5 notified, 2 prepared and 1 served, 2 wait. When notifiedQuantity falls below what was
    // already prepared and served, the negative result is stored as 0. Cancellations are already
    // taken off notifiedQuantity, so canceledQuantity stays out of the sum.
    const double waiting
        = line.value(kNotified).toDouble() - line.value(kProcessed).toDouble() - line.value(kDelivered).toDouble();
    line.insert(kProcessing, waiting > kEpsilon ? waiting : 0.0);
}

void KitchenEndpoints::add(RouteTable &routes, DemoStore &store)
{
    const QString base = QStringLiteral("/api/client/page/processing-area");
    // The handlers keep a reference to the store, so it must outlive the route table.
    routes.add(
        "GET", base + QStringLiteral("/get-for-processing"), [&store](const Call &call) { return queue(store, call); });
    routes.add("POST", base + QStringLiteral("/update-status"),
        [&store](const Call &call) { return updateStatus(store, call); });
}

Reply KitchenEndpoints::queue(DemoStore &store, const Call &call)
{
    const std::optional<qint64> type = queryNumber(call, QStringLiteral("type"), kByEntry);
    const std::optional<qint64> status = queryNumber(call, QStringLiteral("status"), kWaiting);
    const std::optional<qint64> page = queryNumber(call, QStringLiteral("page"), 0);
    const std::optional<qint64> size = queryNumber(call, QStringLiteral("size"), 20);
    // Text that is no number gets a 400; numbers out of range get the refusal below. This test
    // must come before the dereferences that follow.
    if (!type || !status || !page || !size)
        return badRequest(store, call, QStringLiteral("type, status, page and size must be numbers"));
    if (*type < kByEntry || *type > kByTable || (*status != kWaiting && *status != kPrepared) || *page < 0 || *size < 1)
        return refused(QStringLiteral("Dữ liệu không hợp lệ"), QStringLiteral("DATA_INVALID"));

    const int list = int(*status);
    const QList<Dish> dishes = waitingIn(dishesOf(store, call.session->companyId), list);
    QList<QJsonObject> entries;
    if (*type == kByDish) {
        entries = byDish(store, dishes, list);
    } else if (*type == kByTable) {
        entries = byTable(dishes, list);
    } else {
        for (const Dish &d : dishes)
            entries.append(entryOf(store, d, list));
    }
    QJsonArray rows;
    // Pages are cut after grouping, so they count rows rather than dishes: page 1 of size 20 holds
    // rows 20 to 39. A page past the end is empty, and the total still counts all rows.
    const qint64 first = *page * *size;
    for (qint64 i = first; i < qint64(entries.size()) && i < first + *size; ++i)
        rows.append(entries.at(i));
    return Reply::json(Envelope::page(rows, entries.size()));
}

Reply KitchenEndpoints::updateStatus(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const double quantity = body.number(QStringLiteral("quantity")).value_or(0);
    const std::optional<qint64> status = body.integer(QStringLiteral("status"));
    const qint64 type = body.integer(QStringLiteral("type")).value_or(kByEntry);
    const std::optional<qint64> billId = body.integer(QStringLiteral("billId"));
    const qint64 id = body.integer(QStringLiteral("id")).value_or(0);
    const qint64 unitId = body.integer(QStringLiteral("productProductUnitId")).value_or(0);
    const QJsonValue table = body.object().value(QLatin1String("doneWithTable"));
    if (!body.ok())
        return badRequest(store, call, body.error());
    // Absent and null both count as false, since toBool() yields false for them; another value
    // that is no boolean is rejected rather than quietly read as false.
    if (!table.isNull() && !table.isUndefined() && !table.isBool())
        return badRequest(store, call, QStringLiteral("doneWithTable must be a boolean"));
    if (!status || (*status != kWaiting && *status != kPrepared))
        return refused(QStringLiteral("Trạng thái món không hợp lệ"), QStringLiteral("DATA_INVALID"));
    if (!(quantity > kEpsilon))
        return refused(QStringLiteral("Số lượng phải lớn hơn 0"), QStringLiteral("QUANTITY_INVALID"));

    const int from = int(*status);
    const qint64 comId = call.session->companyId;
    // Every dish, waiting or not: a change of one that no longer waits is too much, not unknown.
    const QList<Dish> dishes = dishesOf(store, comId);
    std::map<qint64, std::map<int, double>> moves;
    if (table.toBool()) {
        // The whole table: every dish waiting at the bill's table (the bill's alone without one).
        const auto named = std::find_if(
            dishes.begin(), dishes.end(), [&billId](const Dish &d) { return billId && d.billId() == *billId; });
        // One dish of the bill is enough to find the table, whether it still waits or not; the
        // quantity check below decides that. A missing billId matches no dish.
        if (named == dishes.end())
            return notFound();
        // The quantity the kitchen saw is moved, oldest dish first: a dish ordered at the table
        // after the page was read still waits.
        const QString key = groupKey(*named);
        double left = quantity;
        for (const Dish &d : dishes) {
            // With 3 and 4 waiting at the table and a quantity of 5, the first dish gives 3 and
            // the second 2. Dishes of another group give 0.
            const double take = groupKey(d) == key ? std::min(left, d.remainder(from)) : 0.0;
            if (take > kEpsilon) {
                moves[d.billId()][d.lineIndex] += take;
                left -= take;
            }
        }
        // Something is left when the quantity exceeds everything waiting: 8 against 3 and 4 leaves
        // 1. The collected moves are then dropped unwritten.
        if (left > kEpsilon)
            return tooMuch();
    } else if (type == kByDish) {
        // A dish total: spread over that product unit's dishes, oldest first.
        double left = quantity;
        // Tells a unit with no dish at all (not found) from one whose dishes no longer have enough
        // waiting (too much).
        bool known = false;
        for (const Dish &d : dishes) {
            if (d.unitId() != unitId)
                continue;
            known = true;
            const double take = std::min(left, d.remainder(from));
            if (take > kEpsilon) {
                moves[d.billId()][d.lineIndex] += take;
                left -= take;
            }
        }
        if (!known)
            return notFound();
        if (left > kEpsilon)
            return tooMuch();
    } else {
        // Bill and line id must both match, and a request without a billId finds nothing.
        const auto line = std::find_if(dishes.begin(), dishes.end(),
            [&](const Dish &d) { return billId && d.billId() == *billId && d.lineId() == id; });
        if (line == dishes.end())
            return notFound();
        // The tolerance lets through a quantity that exceeds the remainder only by rounding.
        if (quantity > line->remainder(from) + kEpsilon)
            return tooMuch();
        moves[line->billId()][line->lineIndex] = quantity;
    }
    writeMoves(store, comId, moves, from);
    const QString done = from == kWaiting ? QStringLiteral("Cập nhật trạng thái chế biến thành công")
                                          : QStringLiteral("Cập nhật trạng thái cung ứng thành công");
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), done));
}

} // namespace qorv::backend
