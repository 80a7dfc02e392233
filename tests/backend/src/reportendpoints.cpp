/*
 * Answers GET requests for sales, bill, invoice and stock reports, working the figures out afresh
 * from the store's records on each call and writing nothing back. Each handler first runs
 * readQuery, which yields the store and days or fills in the refusal to send. Sales figures start
 * from billsOf, which selects by day only, so its callers filter by status themselves. salesOf
 * then folds the goods lines into one entry per product unit for the reports by product. Depending
 * on the report, figures leave as grouped text through grouped() or as JSON numbers through
 * amount().
 */
#include "reportendpoints.h"

#include "billendpoints.h"
#include "envelope.h"
#include "productendpoints.h"

#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace qorv::backend {

namespace {

const QString kInvoices = QStringLiteral("invoice");
const QString kBillTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");
constexpr qint64 kCompleted = 1;
constexpr qint64 kProcessing = 0;

/// The store and days of a report query.
struct Query
{
    // readQuery lets this through only when it equals the session's company, so handlers can use
    // it to select records without another check.
    qint64 comId = 0;
    QDate from;
    QDate to;
    // Its meaning depends on the report: revenue() takes it as the step of the chart, hotSales()
    // as the sort order, and the other handlers ignore it.
    std::optional<int> type;
};

/// The query of `call`, or the reply that refuses it.
std::optional<Query> readQuery(DemoStore &store, const Call &call, Reply *refusal)
{
    // The refusal is written only on the paths that return nothing, so a caller may read it only
    // when the result is empty.
    const RecordedRequest &r = call.request;
    Query q;
    bool ok = false;
    q.comId = r.queryValue(QStringLiteral("comId")).toLongLong(&ok);
    if (!ok) {
        *refusal = Envelope::httpErrorReply(400, QStringLiteral("comId is required"), r.path, store.now());
        return std::nullopt;
    }
    // Another store's id is answered as an unknown store, through the envelope and not as an HTTP
    // 400. The call must carry a session by now, since it is dereferenced here.
    if (q.comId != call.session->companyId) {
        *refusal = Reply::json(Envelope::refused(
            QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND")));
        return std::nullopt;
    }
    // The text must match the pattern in full: a day followed by a time does not parse and is
    // refused below. The same day for both ends is a valid range of one day.
    q.from = QDate::fromString(r.queryValue(QStringLiteral("fromDate")), QStringLiteral("yyyy-MM-dd"));
    q.to = QDate::fromString(r.queryValue(QStringLiteral("toDate")), QStringLiteral("yyyy-MM-dd"));
    if (!q.from.isValid() || !q.to.isValid() || q.to < q.from) {
        *refusal = Envelope::httpErrorReply(
            400, QStringLiteral("fromDate and toDate must be days yyyy-MM-dd, in order"), r.path, store.now());
        return std::nullopt;
    }
    const QString type = r.queryValue(QStringLiteral("type"));
    // A missing or non-numeric type is not refused. It leaves q.type empty, and each report that
    // uses it falls back to its own default.
    const int t = type.toInt(&ok);
    if (ok)
        q.type = t;
    return q;
}

QString day(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString nowText(DemoStore &store)
{
    return store.now().toString(Qt::ISODate);
}

/// When a bill was made: its billDate, else its createTime.
QDateTime billTime(const QJsonObject &bill)
{
    // The two fields are written differently: billDate has a space between day and time,
    // createTime is ISO text. When neither parses the result is invalid, so callers must check it
    // before using its date.
    QDateTime t = QDateTime::fromString(bill.value(QLatin1String("billDate")).toString(), kBillTime);
    if (!t.isValid())
        t = QDateTime::fromString(bill.value(QLatin1String("createTime")).toString(), Qt::ISODate);
    return t;
}

/// The bills of the store made on the days of `q` (the to-day to its last second).
QList<QJsonObject> billsOf(DemoStore &store, const Query &q)
{
    QList<QJsonObject> out;
    for (const QJsonObject &bill : store.collection(BillEndpoints::billCollection)->records(q.comId)) {
        const QDateTime t = billTime(bill);
        // Comparing days and not times takes in both end days whole. A bill without a readable
        // time belongs to no range and so is missing from counts and sums alike.
        if (t.isValid() && t.date() >= q.from && t.date() <= q.to)
            out.append(bill);
    }
    return out;
}

double number(const QJsonObject &o, const char *key)
{
    // Takes JSON numbers only: a figure stored as text gives 0 here, while figure() would parse
    // it.
    return o.value(QLatin1String(key)).toDouble();
}

/// The product unit records of the store by id.
std::map<qint64, QJsonObject> productsOf(DemoStore &store, qint64 comId)
{
    std::map<qint64, QJsonObject> out;
    if (Collection *products = store.collection(ProductEndpoints::productCollection)) {
        // If an id occurs twice, emplace keeps the first record. A store without the collection
        // gives an empty map, and sales then carry no cost.
        for (const QJsonObject &p : products->records(comId))
            out.emplace(p.value(QLatin1String("id")).toInteger(), p);
    }
    return out;
}

/// A stored number that may be missing or of another kind: 0 then.
double figure(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble())
        return v.toDouble();
    // Text is read in plain C notation: "12000" gives 12000, while "12,000" does not parse and
    // gives 0.
    if (v.isString())
        return v.toString().toDouble();
    return 0;
}

/// One product unit's sales over the bills.
struct Sales
{
    // Lines that name no product unit share the id 0 and are summed as one entry.
    qint64 unitId = 0;
    QString code;
    QString name;
    QString unit;
    QJsonValue image;
    double quantity = 0;
    double revenue = 0;
    double discount = 0;
    // Built from the product record's present purchase price, so changing that price also changes
    // the profit reported for past days.
    double cost = 0;
    double purchasePrice = 0;
};

/// The goods lines of the completed bills, summed by product unit, in the order first sold.
QList<Sales> salesOf(DemoStore &store, const Query &q)
{
    // Only an entry's first line sets its code, name, unit and price; later lines of the same unit
    // add to the sums alone, even if they carry another name.
    const auto products = productsOf(store, q.comId);
    QList<Sales> out;
    // Maps a unit id to its index in out. An index stays right when appending moves the list's
    // storage, which a stored pointer or reference would not.
    std::map<qint64, qsizetype> at;
    for (const QJsonObject &bill : billsOf(store, q)) {
        if (bill.value(QLatin1String("status")).toInteger() != kCompleted)
            continue;
        for (const QJsonValue &v : bill.value(QLatin1String("products")).toArray()) {
            const QJsonObject line = v.toObject();
            // A line without a feature counts as goods, because the default given to toInteger is
            // 1.
            if (line.value(QLatin1String("feature")).toInteger(1) != 1)
                continue; // promotion and note lines sell nothing
            const qint64 unitId = line.value(QLatin1String("productProductUnitId")).toInteger();
            auto found = at.find(unitId);
            if (found == at.end()) {
                Sales s;
                s.unitId = unitId;
                const auto product = products.find(unitId);
                const QJsonObject record = product != products.end() ? product->second : QJsonObject();
                // The text on the bill line comes before that of the product record. The fallback
                // applies only when the line holds no string at all; an empty string on the line
                // is kept.
                s.code = line.value(QLatin1String("productCode"))
                             .toString(record.value(QLatin1String("productCode")).toString());
                s.name = line.value(QLatin1String("productName"))
                             .toString(record.value(QLatin1String("productName")).toString());
                s.unit = line.value(QLatin1String("unit")).toString(record.value(QLatin1String("unit")).toString());
                s.image = record.value(QLatin1String("imageUrl")).isString() ? record.value(QLatin1String("imageUrl"))
                                                                             : QJsonValue(QJsonValue::Null);
                s.purchasePrice = figure(record, "purchasePrice");
                out.append(s);
                found = at.emplace(unitId, out.size() - 1).first;
            }
            // Taken only after the append above, which could otherwise leave the reference
            // dangling.
            Sales &s = out[found->second];
            const double quantity = number(line, "quantity");
            s.quantity += quantity;
            s.revenue += number(line, "totalAmount");
            // The presence of the key decides, not its value: a totalDiscount of 0 is used as it
            // is, and discountAmount is not looked at.
            s.discount += line.contains(QLatin1String("totalDiscount")) ? number(line, "totalDiscount")
                                                                        : number(line, "discountAmount");
            // Three sold at a purchase price of 8000 add 24000. A unit without a product record
            // has price 0, so its whole revenue shows as profit.
            s.cost += quantity * s.purchasePrice;
        }
    }
    return out;
}

/// A figure written as the back-end writes its report texts: whole units, grouped with ",".
QString grouped(double value)
{
    // A fixed locale keeps the "," grouping the same on every machine, whatever its regional
    // settings.
    static const QLocale us(QLocale::English, QLocale::UnitedStates);
    // Halves round away from zero: 1234567.5 becomes "1,234,568" and a quantity of 1.5 becomes
    // "2".
    return us.toString(qint64(std::llround(value)));
}

/// A whole figure stays a whole JSON number.
QJsonValue amount(double value)
{
    // Three decimals are kept, which also clears the small errors left by summing doubles: 1.23456
    // becomes 1.235, and 2.0000001 becomes the whole number 2.
    const double rounded = std::round(value * 1000) / 1000;
    // The limit lies just under 2^53, so the cast to qint64 cannot overflow and the whole number
    // is exact. Larger values stay doubles.
    if (rounded == std::trunc(rounded) && std::fabs(rounded) < 9e15)
        return qint64(rounded);
    return rounded;
}

Reply revenue(DemoStore &store, const Call &call)
{
    Reply refusal;
    const auto q = readQuery(store, call, &refusal);
    if (!q)
        return refusal;
    // A missing or unknown type means by month. The answer reports the type used, not the one
    // asked for.
    const int type = q->type == ReportEndpoints::kByDay || q->type == ReportEndpoints::kByHour
        ? *q->type
        : ReportEndpoints::kByMonth;
    // The points of the range, each with its revenue and profit.
    struct Point
    {
        QString from;
        QString to;
        double revenue = 0;
        double profit = 0;
    };
    // The points are laid out before any bill is read, so a period without sales still appears,
    // with zeros.
    QList<Point> points;
    if (type == ReportEndpoints::kByHour) {
        // There are 24 points however many days the range has: the nine o'clock sales of all its
        // days add up in "09:00:00" to "09:59:59".
        for (int h = 0; h < 24; ++h)
            points.append({QStringLiteral("%1:00:00").arg(h, 2, 10, QLatin1Char('0')),
                QStringLiteral("%1:59:59").arg(h, 2, 10, QLatin1Char('0'))});
    } else if (type == ReportEndpoints::kByDay) {
        for (QDate d = q->from; d <= q->to; d = d.addDays(1))
            points.append({day(d) + QStringLiteral(" 00:00:00"), day(d) + QStringLiteral(" 23:59:59")});
    } else {
        // Starts from the first of the month so that adding months never meets a shorter one. A
        // range from 15 January to 10 March gives three points labelled with whole months, though
        // only bills within the range are counted in them.
        for (QDate m(q->from.year(), q->from.month(), 1); m <= q->to; m = m.addMonths(1))
            points.append({day(m), day(m.addMonths(1).addDays(-1))});
    }
    const auto products = productsOf(store, q->comId);
    double revenueSum = 0;
    double profitSum = 0;
    for (const QJsonObject &bill : billsOf(store, *q)) {
        if (bill.value(QLatin1String("status")).toInteger() != kCompleted)
            continue;
        // Revenue is the bill's own total, while the cost is built up from its lines. Only bills
        // of status kCompleted get this far.
        const double billRevenue = number(bill, "totalAmount");
        double cost = 0;
        for (const QJsonValue &v : bill.value(QLatin1String("products")).toArray()) {
            const QJsonObject line = v.toObject();
            const auto product = products.find(line.value(QLatin1String("productProductUnitId")).toInteger());
            // A line whose product unit has no record adds no cost. Lines of every feature are
            // counted here, unlike in salesOf, so the profit here need not equal that of the
            // reports by product.
            if (product != products.end())
                cost += number(line, "quantity") * figure(product->second, "purchasePrice");
        }
        const QDateTime t = billTime(bill);
        // Must match the way the points were laid out above. By month, a range starting in
        // November puts a bill of the next February at 1 * 12 + 2 - 11 = 3, the fourth point.
        const qsizetype index = type == ReportEndpoints::kByHour ? t.time().hour()
            : type == ReportEndpoints::kByDay
            ? q->from.daysTo(t.date())
            : (t.date().year() - q->from.year()) * 12 + t.date().month() - q->from.month();
        if (index >= 0 && index < points.size()) {
            points[index].revenue += billRevenue;
            points[index].profit += billRevenue - cost;
        }
        // The totals are summed from the raw figures and not from the points, whose values are
        // rounded when written out.
        revenueSum += billRevenue;
        profitSum += billRevenue - cost;
    }
    QJsonArray detail;
    for (const Point &p : points)
        detail.append(QJsonObject{
            {"fromDate", p.from}, {"toDate", p.to}, {"revenue", amount(p.revenue)}, {"profit", amount(p.profit)}});
    return Reply::json(Envelope::ok(
        QJsonObject{{"type", type}, {"fromDate", day(q->from)}, {"toDate", day(q->to)}, {"revenue", amount(revenueSum)},
            {"profit", amount(profitSum)}, {"createTime", nowText(store)}, {"detail", detail}}));
}

Reply billCounts(DemoStore &store, const Call &call)
{
    Reply refusal;
    const auto q = readQuery(store, call, &refusal);
    if (!q)
        return refusal;
    const QList<QJsonObject> bills = billsOf(store, *q);
    // A bill without a status also counts as processing, since toInteger() gives 0 for a missing
    // value. The total below takes in bills of every status.
    const auto processing = std::count_if(bills.cbegin(), bills.cend(),
        [](const QJsonObject &b) { return b.value(QLatin1String("status")).toInteger() == kProcessing; });
    return Reply::json(Envelope::ok(QJsonObject{{"comId", q->comId}, {"fromDate", day(q->from)}, {"toDate", day(q->to)},
        {"processingCount", qint64(processing)}, {"allCount", qint64(bills.size())}, {"createTime", nowText(store)}}));
}

Reply invoiceCounts(DemoStore &store, const Call &call)
{
    Reply refusal;
    const auto q = readQuery(store, call, &refusal);
    if (!q)
        return refusal;
    qint64 fresh = 0, checking = 0, valid = 0, all = 0;
    if (Collection *invoices = store.collection(kInvoices)) {
        // Reads the invoices of all stores, so the owner check below is what keeps other stores'
        // invoices out of the counts.
        for (const QJsonObject &invoice : invoices->records()) {
            // companyId is used only when the comId key is absent. A comId that is present but
            // null reads as 0 and does not fall back.
            const qint64 owner = invoice.contains(QLatin1String("comId"))
                ? invoice.value(QLatin1String("comId")).toInteger()
                : invoice.value(QLatin1String("companyId")).toInteger();
            if (owner != q->comId)
                continue;
            // The invoice's own date decides, and its creation day stands in when that date is
            // missing or unreadable. With neither, the invoice is left out even of allCount.
            QDate on = QDate::fromString(
                invoice.value(QLatin1String("arisingDate")).toString(), QStringLiteral("dd/MM/yyyy"));
            if (!on.isValid())
                on = QDateTime::fromString(invoice.value(QLatin1String("createTime")).toString(), Qt::ISODate).date();
            if (!on.isValid() || on < q->from || on > q->to)
                continue;
            ++all;
            // Null or absent counts as new, -1 as processing and 1 as done. Any other value goes
            // into allCount only: invoices with null, -1, 1 and 2 give 1, 1, 1 and 4 in all, so
            // the three counts need not add up to the total.
            const QJsonValue check = invoice.value(QLatin1String("taxCheckStatus"));
            if (check.isNull() || check.isUndefined())
                ++fresh;
            else if (check.toInteger() == -1)
                ++checking;
            else if (check.toInteger() == 1)
                ++valid;
        }
    }
    return Reply::json(Envelope::ok(
        QJsonObject{{"comId", q->comId}, {"fromDate", day(q->from)}, {"toDate", day(q->to)}, {"newCount", fresh},
            {"processingCount", checking}, {"doneCount", valid}, {"allCount", all}, {"createTime", nowText(store)}}));
}

Reply hotSales(DemoStore &store, const Call &call)
{
    Reply refusal;
    const auto q = readQuery(store, call, &refusal);
    if (!q)
        return refusal;
    QList<Sales> sales = salesOf(store, *q);
    // An empty optional never equals 1, so without a type the ranking is by revenue, as it is for
    // any type but 1.
    const bool byQuantity = q->type == 1;
    // The sort is stable so that products with equal figures stay in the order they were first
    // sold and repeated calls give the same list.
    std::stable_sort(sales.begin(), sales.end(), [byQuantity](const Sales &a, const Sales &b) {
        return byQuantity ? a.quantity > b.quantity : a.revenue > b.revenue;
    });
    QJsonArray detail;
    for (const Sales &s : sales)
        detail.append(QJsonObject{{"id", s.unitId}, {"name", s.name}, {"unitName", s.unit},
            {"totalAmount", amount(s.revenue)}, {"totalQuantity", amount(s.quantity)}, {"image", s.image}});
    return Reply::json(Envelope::ok(
        QJsonObject{{"comId", q->comId}, {"fromDate", day(q->from)}, {"toDate", day(q->to)}, {"detail", detail}}));
}

Reply revenueByProduct(DemoStore &store, const Call &call)
{
    Reply refusal;
    const auto q = readQuery(store, call, &refusal);
    if (!q)
        return refusal;
    double quantity = 0, revenueSum = 0, discount = 0, profit = 0;
    QJsonArray details;
    for (const Sales &s : salesOf(store, *q)) {
        // Totals add the unrounded figures and are rounded once at the end, so they can differ
        // from the sum of the rows: two rows of 0.5 each show "1", and their total also shows "1".
        quantity += s.quantity;
        revenueSum += s.revenue;
        discount += s.discount;
        // The discount is reported beside the profit but not subtracted from it.
        profit += s.revenue - s.cost;
        details.append(QJsonObject{{"productCode", s.code}, {"productName", s.name}, {"unitName", s.unit},
            {"quantity", grouped(s.quantity)}, {"revenue", grouped(s.revenue)}, {"discountAmount", grouped(s.discount)},
            {"sumProfit", grouped(s.revenue - s.cost)}, {"inPrice", grouped(s.purchasePrice)}});
    }
    return Reply::json(Envelope::ok(QJsonObject{{"comId", q->comId}, {"fromDate", day(q->from)}, {"toDate", day(q->to)},
        {"sumQuantity", grouped(quantity)}, {"sumRevenue", grouped(revenueSum)}, {"sumDiscount", grouped(discount)},
        {"sumProfit", grouped(profit)}, {"details", details}}));
}

/// The stock a product record holds now; a record without a stock figure holds none.
double onHand(const QJsonObject &product)
{
    return figure(product, "inventoryCount");
}

Reply stockMovements(DemoStore &store, const Call &call)
{
    Reply refusal;
    const auto q = readQuery(store, call, &refusal);
    if (!q)
        return refusal;
    // What went out over the days: the quantities sold. Nothing comes in here but stock counted
    // on the products, so the opening stock is the closing stock plus what went out.
    std::map<qint64, Sales> sold;
    // salesOf gives one entry per unit, so emplace drops none.
    for (const Sales &s : salesOf(store, *q))
        sold.emplace(s.unitId, s);
    // Indexed like values below: quantity then amount, for opening, in, out and closing. The two
    // arrays and the keys of the answer must keep the same order.
    double sums[8] = {};
    QJsonArray details;
    if (Collection *products = store.collection(ProductEndpoints::productCollection)) {
        for (const QJsonObject &p : products->records(q->comId)) {
            // Rows come from the product records, not from the sales. Quantities sold of a
            // topping, or of a unit with no record, therefore appear in neither the rows nor the
            // totals.
            if (p.value(QLatin1String("isTopping")).toBool())
                continue;
            const qint64 id = p.value(QLatin1String("id")).toInteger();
            const double price = figure(p, "purchasePrice");
            const auto out = sold.find(id);
            const double owQuantity = out != sold.end() ? out->second.quantity : 0;
            // Works backwards from the stock held at the time of the call: with 7 on hand, 3 sold
            // and a price of 10000, opening is 10 worth 100000, out is 3 worth 30000 and closing
            // is 7 worth 70000.
            const double closing = onHand(p);
            const double opening = closing + owQuantity;
            const double values[8]
                = {opening, opening * price, 0, 0, owQuantity, owQuantity * price, closing, closing * price};
            for (int i = 0; i < 8; ++i)
                sums[i] += values[i];
            details.append(QJsonObject{{"productCode", p.value(QLatin1String("productCode")).toString()},
                {"productName", p.value(QLatin1String("productName")).toString()},
                {"unitName", p.value(QLatin1String("unit")).toString()}, {"openingQuantity", grouped(values[0])},
                {"openingAmount", grouped(values[1])}, {"iwQuantity", grouped(values[2])},
                {"iwAmount", grouped(values[3])}, {"owQuantity", grouped(values[4])}, {"owAmount", grouped(values[5])},
                {"closingQuantity", grouped(values[6])}, {"closingAmount", grouped(values[7])}});
        }
    }
    return Reply::json(Envelope::ok(QJsonObject{{"comId", q->comId}, {"fromDate", day(q->from)}, {"toDate", day(q->to)},
        {"sumOpeningQuantity", grouped(sums[0])}, {"sumOpeningAmount", grouped(sums[1])},
        {"sumIWQuantity", grouped(sums[2])}, {"sumIWAmount", grouped(sums[3])}, {"sumOWQuantity", grouped(sums[4])},
        {"sumOWAmount", grouped(sums[5])}, {"sumClosingQuantity", grouped(sums[6])},
        {"sumClosingAmount", grouped(sums[7])}, {"details", details}}));
}

Reply inventory(DemoStore &store, const Call &call)
{
    // The days must be valid here too, or readQuery refuses the call, although the stock figures
    // do not depend on them.
    Reply refusal;
    const auto q = readQuery(store, call, &refusal);
    if (!q)
        return refusal;
    bool pageOk = false, sizeOk = false;
    const qint64 page = call.request.queryValue(QStringLiteral("page")).toLongLong(&pageOk);
    const qint64 size = call.request.queryValue(QStringLiteral("size")).toLongLong(&sizeOk);
    // Both values are required, as a missing one fails to parse. A size of at least 1 keeps a page
    // from being empty by definition, and the upper limit bounds one answer.
    if (!pageOk || !sizeOk || page < 0 || size < 1 || size > 1000)
        return Envelope::httpErrorReply(
            400, QStringLiteral("page must be 0 or more and size 1 to 1000"), call.request.path, store.now());
    QList<QJsonObject> stocked;
    double totalOnHand = 0, totalValue = 0;
    if (Collection *products = store.collection(ProductEndpoints::productCollection)) {
        for (const QJsonObject &p : products->records(q->comId)) {
            if (p.value(QLatin1String("isTopping")).toBool())
                continue;
            stocked.append(p);
            // Summed over all stocked products before paging, so each page carries the same
            // totals.
            totalOnHand += onHand(p);
            totalValue += onHand(p) * figure(p, "purchasePrice");
        }
    }
    // Pages in a stable order: by product unit id.
    std::stable_sort(stocked.begin(), stocked.end(), [](const QJsonObject &a, const QJsonObject &b) {
        // Sorting by id keeps a product from showing up on two pages, or on none, while the
        // records stay unchanged.
        return a.value(QLatin1String("id")).toInteger() < b.value(QLatin1String("id")).toInteger();
    });
    QJsonArray detail;
    // Pages count from 0: page 2 of size 50 covers indexes 100 to 149. A page beyond the end gives
    // an empty detail list, not a refusal.
    for (qsizetype i = page * size; i < stocked.size() && i < (page + 1) * size; ++i) {
        const QJsonObject &p = stocked[i];
        detail.append(QJsonObject{{"id", p.value(QLatin1String("id")).toInteger()},
            {"code2", p.value(QLatin1String("productCode")).toString()},
            {"name", p.value(QLatin1String("productName")).toString()}, {"toOnHand", amount(onHand(p))},
            {"toValue", amount(onHand(p) * figure(p, "purchasePrice"))}});
    }
    return Reply::json(Envelope::ok(
        QJsonObject{{"comId", q->comId}, {"keyword", QJsonValue(QJsonValue::Null)}, {"toOnHand", amount(totalOnHand)},
            {"toValue", amount(totalValue)}, {"createTime", nowText(store)}, {"detail", detail}}));
}

Reply productProfit(DemoStore &store, const Call &call)
{
    Reply refusal;
    const auto q = readQuery(store, call, &refusal);
    if (!q)
        return refusal;
    double quantity = 0, revenueSum = 0, profit = 0;
    QJsonArray detail;
    // Uses the same sums as revenueByProduct, but answers with JSON numbers that keep up to three
    // decimals instead of grouped text. A product sold below its purchase price shows a negative
    // profit.
    for (const Sales &s : salesOf(store, *q)) {
        quantity += s.quantity;
        revenueSum += s.revenue;
        profit += s.revenue - s.cost;
        detail.append(QJsonObject{{"id", s.unitId}, {"name", s.name}, {"unitName", s.unit},
            {"quantity", amount(s.quantity)}, {"revenue", amount(s.revenue)}, {"profit", amount(s.revenue - s.cost)}});
    }
    return Reply::json(Envelope::ok(QJsonObject{{"comId", q->comId}, {"fromDate", day(q->from)}, {"toDate", day(q->to)},
        {"totalQuantity", amount(quantity)}, {"totalRevenue", amount(revenueSum)}, {"totalProfit", amount(profit)},
        {"detail", detail}}));
}

} // namespace

void ReportEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // The outer lambda runs only within add(), but the inner one is handed to the route table. It
    // holds the store by reference, so the store must outlive the routes, while the handler
    // pointer is copied. Each handler needs exactly this signature to be registered here.
    const auto route = [&routes, &store](const char *path, Reply (*handler)(DemoStore &, const Call &)) {
        routes.add(
            "GET", QString::fromLatin1(path), [&store, handler](const Call &call) { return handler(store, call); });
    };
    route("/api/client/page/home/revenue-common-stats", &revenue);
    route("/api/client/page/home/bill-common-stats", &billCounts);
    route("/api/client/page/home/invoice-common-stats", &invoiceCounts);
    route("/api/client/page/report/product-hot-sales-stats", &hotSales);
    route("/api/client/page/report/revenue-cost-price-by-product", &revenueByProduct);
    route("/api/client/page/report/general-input-output-inventory", &stockMovements);
    route("/api/client/page/report/inventory-common-stats-v2", &inventory);
    route("/api/client/page/report/product-profit-stats", &productProfit);
}

} // namespace qorv::backend
