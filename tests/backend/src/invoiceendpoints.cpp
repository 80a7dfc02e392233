/*
 * Keeps each store's invoices and serves the requests that list, read, edit, publish, mail and
 * hand them out as PDF. Invoices are derived late: listing or reading one first turns the store's
 * paid bills without an invoice into records, and the other handlers work on records that already
 * exist. An invoice starts with a null number and tax check; while both are null it can be edited
 * or published, and publishing fills both, which closes it to either. Malformed input gets a 400
 * error body, while breaking a rule of editing or publishing gets a refusal envelope.
 */
#include "invoiceendpoints.h"

#include "billendpoints.h"
#include "envelope.h"
#include "requestbody.h"
#include "textfold.h"

#include <QFile>
#include <QJsonArray>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kNo = QStringLiteral("no");
const QString kStatus = QStringLiteral("status");
const QString kTaxCheck = QStringLiteral("taxCheckStatus");
const QString kArising = QStringLiteral("arisingDate");
const QString kIkey = QStringLiteral("ikey");
// Stored invoice dates and the edit body use this format, while the list's date filters use the
// next one: 5 March 2026 is "05/03/2026" in a record and "2026-03-05" in a query.
const QString kDayFormat = QStringLiteral("dd/MM/yyyy");
const QString kQueryDayFormat = QStringLiteral("yyyy-MM-dd");

// This is a value of a bill's status field, and the next constant is a value of the field of the
// same name on an invoice. They are equal by number only, so one must not stand in for the other.
constexpr qint64 kPaidBill = 1;
constexpr qint64 kPublished = 1;
constexpr qint64 kTaxChecking = -1;

QJsonObject refuse(const QString &text, const QString &code = QStringLiteral("INVOICE_INVALID"))
{
    return Envelope::refused(text, code);
}

// For requests that can't be read at all; the time in the body comes from the store's clock, the
// same one that dates the records.
Reply badRequest(DemoStore &store, const Call &call, const QString &why)
{
    return Envelope::httpErrorReply(400, why, call.request.path, store.now());
}

// Gives an invalid date when the text is empty or in another format, so callers test isValid()
// before they rely on a comparison.
QDate dayOf(const QJsonObject &invoice)
{
    return QDate::fromString(invoice.value(kArising).toString(), kDayFormat);
}

// The day a bill was made: its bill date, else its create time, else none.
QDate billDay(const QJsonObject &bill)
{
    // Parsing is tied to this exact pattern; a bill date that is missing or written otherwise
    // falls through to the create time. If that can't be read either, the result is an invalid
    // date, which the caller must handle.
    const QDateTime billDate = QDateTime::fromString(
        bill.value(QLatin1String("billDate")).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (billDate.isValid())
        return billDate.date();
    return QDateTime::fromString(bill.value(QLatin1String("createTime")).toString(), Qt::ISODateWithMs).date();
}

// Lists every field so that each invoice has the same keys. The explicit nulls of no and
// taxCheckStatus matter: a missing key reads as undefined, for which isNull() is false, and
// editing and publishing would then treat the invoice as already published.
QJsonObject blankInvoice()
{
    return QJsonObject{{"createTime", QJsonValue::Null}, {"updater", 0}, {"updateTime", QJsonValue::Null},
        {"billCode", QString()}, {"billId", 0}, {"customerId", 0}, {"customerName", QString()},
        {"customerAddress", QString()}, {"customerTaxCode", QString()}, {"taxCode", QString()}, {"idNumber", QString()},
        {"customerPhone", QString()}, {"pattern", InvoiceEndpoints::demoPattern}, {"no", QJsonValue::Null},
        {"arisingDate", QString()}, {"publishDate", QString()}, {"paymentMethod", QString()}, {"exchangeRate", 1},
        {"currencyUnit", QStringLiteral("VND")}, {"discountAmount", 0.0}, {"totalPreTax", 0.0}, {"vatRate", 0},
        {"vatAmount", 0.0}, {"totalAmount", 0.0}, {"type", 0}, {"status", QJsonValue::Null},
        {"taxCheckStatus", QJsonValue::Null}, {"taxAuthorityCode", QString()}, {"taxErrorMessage", QString()},
        {"ikey", QString()}, {"refIkey", QString()}, {"extra", QString()}, {"userId", 0}, {"updateUserId", 0},
        {"amount", 0.0}, {"errorPublish", QString()}, {"typeInv", 0}, {"invoiceProducts", QJsonArray()}};
}

// Copies a bill's products into invoice lines, renaming productCode to code and productName to
// name and repeating the bill's id on each line. A unit that isn't text becomes an empty string,
// so the field is text on every line. A bill without products gives an empty array.
QJsonArray linesOf(const QJsonObject &bill)
{
    QJsonArray out;
    for (const QJsonValue &v : bill.value(QLatin1String("products")).toArray()) {
        const QJsonObject p = v.toObject();
        out.append(QJsonObject{{"id", p.value(kId)}, {"billId", bill.value(kId)}, {"productId", p.value("productId")},
            {"code", p.value("productCode")}, {"position", p.value("position")}, {"feature", p.value("feature")},
            {"name", p.value("productName")}, {"quantity", p.value("quantity")},
            {"unit", p.value("unit").isString() ? p.value("unit") : QJsonValue(QString())},
            {"unitPrice", p.value("unitPrice")}, {"discountAmount", p.value("discountAmount")},
            {"totalPreTax", p.value("totalPreTax")}, {"vatRate", p.value("vatRate")},
            {"vatAmount", p.value("vatAmount")}, {"totalAmount", p.value("totalAmount")}, {"extra", QJsonValue::Null}});
    }
    return out;
}
} // namespace

void InvoiceEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // Both collections are registered before any route, because the handlers use the pointers they
    // look up by these names directly. The route lambdas hold the store by reference, so it must
    // outlive the route table.
    store.addStateCollection(invoiceCollection, QString(), {QStringLiteral("customerName")});
    store.addStateCollection(mailCollection, QString(), {});

    const QString base = QStringLiteral("/api/client/page/invoice/");
    routes.add(
        "GET", base + QStringLiteral("get-with-paging"), [&store](const Call &call) { return page(store, call); });
    routes.add("GET", base + QStringLiteral("by-id/{id}"), [&store](const Call &call) { return byId(store, call); });
    routes.add("PUT", base + QStringLiteral("modify/{id}"), [&store](const Call &call) { return modify(store, call); });
    routes.add("POST", base + QStringLiteral("publish"), [&store](const Call &call) { return publish(store, call); });
    routes.add(
        "POST", base + QStringLiteral("send-mail"), [&store](const Call &call) { return sendMail(store, call); });
    routes.add("GET", base + QStringLiteral("view-pdf"), [&store](const Call &call) { return viewPdf(store, call); });
}

QJsonObject InvoiceEndpoints::seed(DemoStore &store, qint64 comId, const QJsonObject &fields)
{
    QJsonObject record = blankInvoice();
    // The order matters: given fields overwrite the defaults, and the store's ids are written
    // last, so a comId among the fields can't put the record under another store.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        record.insert(it.key(), it.value());
    record.insert(QStringLiteral("comId"), comId);
    record.insert(QStringLiteral("companyId"), comId);
    QJsonObject stored = store.collection(invoiceCollection)->insert(record);
    // The default key is built from the record's id, which is known only after the insert, hence
    // the second write. An invoice stored with id 7 gets "IK7"; a key given in the fields is kept.
    if (stored.value(kIkey).toString().isEmpty()) {
        stored.insert(kIkey, QStringLiteral("IK%1").arg(stored.value(kId).toInteger()));
        stored = store.collection(invoiceCollection)->update(comId, stored, store.now()).value_or(stored);
    }
    return stored;
}

void InvoiceEndpoints::invoiceBills(DemoStore &store, qint64 comId)
{
    const Collection *bills = store.collection(BillEndpoints::billCollection);
    Collection *invoices = store.collection(invoiceCollection);
    if (!bills || !invoices)
        return;
    // Read once before the loop to learn which bills already have an invoice. The link is billId,
    // so calling this again adds nothing for a bill that was handled earlier.
    const QList<QJsonObject> made = invoices->records(comId);
    for (const QJsonObject &bill : bills->records(comId)) {
        if (bill.value(kStatus).toInteger() != kPaidBill)
            continue;
        const qint64 billId = bill.value(kId).toInteger();
        const bool has = std::any_of(made.begin(), made.end(),
            [billId](const QJsonObject &i) { return i.value(QLatin1String("billId")).toInteger() == billId; });
        if (has)
            continue;
        // An unreadable bill day falls back to the store's current day below, so the invoice gets
        // a date that the filters and the publish check can read.
        const QDate day = billDay(bill);
        const QJsonObject payment = bill.value(QLatin1String("payment")).toObject();
        seed(store, comId,
            QJsonObject{{"createTime", Collection::timeText(store.now())}, {"billCode", bill.value("code")},
                {"billId", billId}, {"customerId", bill.value("customerId")},
                {"customerName", bill.value("customerName")},
                {"arisingDate", (day.isValid() ? day : store.now().date()).toString(kDayFormat)},
                {"paymentMethod",
                    payment.value("paymentMethod").isString() ? payment.value("paymentMethod")
                                                              : QJsonValue(QStringLiteral("Tiền mặt"))},
                {"discountAmount", bill.value("discountAmount")}, {"totalPreTax", bill.value("totalPreTax")},
                {"vatRate", bill.value("vatRate")}, {"vatAmount", bill.value("vatAmount")},
                {"totalAmount", bill.value("totalAmount")}, {"amount", bill.value("amount")},
                {"userId", bill.value("creatorId")}, {"typeInv", bill.value("typeInv")},
                {"invoiceProducts", linesOf(bill)}});
    }
}

Reply InvoiceEndpoints::page(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    // A GET can therefore write: bills paid since the last request must have their invoices before
    // the rows are gathered and counted.
    invoiceBills(store, comId);
    const RecordedRequest &r = call.request;
    bool ok = true;
    // Empty text and the literal "null" give the fallback, and unreadable text clears the shared
    // flag. The flag is only ever combined with "and", so a later good value can't restore it and
    // one check after the last call covers all the parameters: size=abc leaves it false whatever
    // the page is.
    const auto number = [&](const QString &key, qint64 fallback) -> qint64 {
        const QString text = r.queryValue(key).trimmed();
        if (text.isEmpty() || text == QLatin1String("null"))
            return fallback;
        bool good = false;
        const qint64 n = text.toLongLong(&good);
        ok = ok && good;
        return n;
    };
    const QString statusText = r.queryValue(kTaxCheck).trimmed();
    // Kept apart from the parsed number, since the fallback 0 alone would look the same as a
    // request for tax check 0.
    const bool allStatuses = statusText.isEmpty() || statusText == QLatin1String("null");
    const qint64 status = number(kTaxCheck, 0);
    const qint64 pageNo = number(QStringLiteral("page"), 0);
    const qint64 size = number(QStringLiteral("size"), 10);
    if (!ok || pageNo < 0 || size <= 0)
        return badRequest(store, call, QStringLiteral("Failed to convert value to a number"));
    // An empty text gives an invalid date without clearing the flag, which means no limit on that
    // side. A text that is not a real day in the query format clears it, as 2026-02-30 does.
    const auto day = [&](const QString &key, bool *good) {
        const QString text = r.queryValue(key).trimmed();
        if (text.isEmpty())
            return QDate();
        const QDate d = QDate::fromString(text, kQueryDayFormat);
        *good = *good && d.isValid();
        return d;
    };
    bool datesOk = true;
    const QDate from = day(QStringLiteral("fromDate"), &datesOk);
    const QDate to = day(QStringLiteral("toDate"), &datesOk);
    if (!datesOk)
        return badRequest(store, call, QStringLiteral("Failed to convert value of fromDate or toDate to a date"));
    const QString keyword = TextFold::fold(r.queryValue(QStringLiteral("customerName")).trimmed());

    QList<QJsonObject> rows;
    for (const QJsonObject &invoice : store.collection(invoiceCollection)->records(comId)) {
        const QJsonValue check = invoice.value(kTaxCheck);
        // Null is tested first because it converts to 0; without that test, a filter for 0 would
        // also return invoices not yet sent.
        if (!allStatuses && (check.isNull() || check.toInteger() != status))
            continue;
        const QDate d = dayOf(invoice);
        // Both limits include their own day: 2026-03-01 to 2026-03-31 keeps an invoice dated on
        // either end. Once one limit is set, an invoice whose date can't be read drops out.
        if ((from.isValid() && (!d.isValid() || d < from)) || (to.isValid() && (!d.isValid() || d > to)))
            continue;
        if (!keyword.isEmpty()) {
            const bool byName
                = TextFold::fold(invoice.value(QLatin1String("customerName")).toString()).contains(keyword);
            // The number must match whole, so the keyword 12 finds invoice 12 but not 112. The
            // null test keeps the keyword 0 from finding every unnumbered invoice.
            const bool byNo
                = !invoice.value(kNo).isNull() && QString::number(invoice.value(kNo).toInteger()) == keyword;
            if (!byName && !byNo)
                continue;
        }
        rows << invoice;
    }
    // The id settles ties between invoices of the same day, so the order does not depend on how
    // the records were read and pages line up between requests.
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
        const QDate da = dayOf(a);
        const QDate db = dayOf(b);
        if (da != db)
            return da > db;
        return a.value(kId).toInteger() > b.value(kId).toInteger();
    });
    QJsonArray data;
    // Pages count from zero. With 25 matches and size 10, page 1 takes indexes 10 to 19, page 2
    // takes 20 to 24 and page 3 is empty, while the count sent along stays 25.
    for (qint64 i = pageNo * size; i < rows.size() && i < (pageNo + 1) * size; ++i)
        data.append(rows[i]);
    return Reply::json(Envelope::page(data, rows.size()));
}

Reply InvoiceEndpoints::byId(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    // An invoice's id exists only once its bill has been turned into a record, so this runs before
    // the lookup here too.
    invoiceBills(store, comId);
    const std::optional<QJsonObject> invoice = store.collection(invoiceCollection)->get(comId, call.argId());
    if (!invoice)
        return Reply::json(refuse(QStringLiteral("Không tìm thấy hóa đơn"), QStringLiteral("INVOICE_NOT_FOUND")));
    return Reply::json(Envelope::ok(*invoice));
}

Reply InvoiceEndpoints::modify(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> customerId = body.integer(QStringLiteral("customerId"));
    const std::optional<QString> arising = body.text(kArising);
    const std::optional<QString> method = body.text(QStringLiteral("paymentMethod"));
    const std::optional<qint64> vatRate = body.integer(QStringLiteral("vatRate"));
    // Collects only the values to write, along with the id that names the record. An amount that
    // is absent from the body is not added, so no zero is written in its place.
    QJsonObject changes{{kId, call.argId()}};
    for (const char *key : {"discountAmount", "totalPreTax", "vatAmount", "totalAmount", "amount"}) {
        const std::optional<double> n = body.number(QLatin1String(key));
        if (n)
            changes.insert(QLatin1String(key), *n);
    }
    // Reading errors gather in the body object and are checked once, after the last read and
    // before anything is looked up or changed.
    if (!body.ok())
        return badRequest(store, call, body.error());

    const qint64 comId = call.session->companyId;
    Collection *invoices = store.collection(invoiceCollection);
    const std::optional<QJsonObject> invoice = invoices->get(comId, call.argId());
    if (!invoice)
        return Reply::json(refuse(QStringLiteral("Không tìm thấy hóa đơn"), QStringLiteral("INVOICE_NOT_FOUND")));
    // Either value being set is enough to lock the invoice, as publishing writes both.
    if (!invoice->value(kNo).isNull() || !invoice->value(kTaxCheck).isNull())
        return Reply::json(refuse(QStringLiteral("Hóa đơn đã phát hành, không thể chỉnh sửa")));
    // The date is the one required value of the edit; a missing one is refused just like one in
    // the wrong format, such as "2026-03-05".
    if (!arising || !QDate::fromString(*arising, kDayFormat).isValid())
        return Reply::json(refuse(QStringLiteral("Ngày hóa đơn không hợp lệ")));
    changes.insert(kArising, *arising);
    if (customerId)
        changes.insert(QStringLiteral("customerId"), *customerId);
    if (method)
        changes.insert(QStringLiteral("paymentMethod"), *method);
    if (vatRate)
        changes.insert(QStringLiteral("vatRate"), *vatRate);
    if (customerId) {
        // The buyer's name follows the chosen customer.
        if (const Collection *customers = store.collection(QStringLiteral("customer")))
            if (const auto c = customers->get(comId, *customerId))
                changes.insert(QStringLiteral("customerName"), c->value(QLatin1String("name")));
    }
    // If the update returns no record, the answer falls back to the invoice as it was read above.
    const std::optional<QJsonObject> stored = invoices->update(comId, changes, store.now());
    return Reply::json(Envelope::ok(stored.value_or(*invoice)));
}

Reply InvoiceEndpoints::publish(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isArray())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    const QJsonArray asked = json.toArray();
    if (asked.isEmpty())
        return Reply::json(refuse(QStringLiteral("Chưa chọn hóa đơn để phát hành")));
    const qint64 comId = call.session->companyId;
    Collection *invoices = store.collection(invoiceCollection);
    const QDate today = store.now().date();

    // Every invoice is checked before any is published: all or none.
    QList<QJsonObject> chosen;
    for (const QJsonValue &v : asked) {
        if (!v.isObject())
            return badRequest(store, call, QStringLiteral("Each invoice to publish must be an object"));
        RequestBody item(v.toObject());
        const std::optional<qint64> id = item.integer(QStringLiteral("invoiceId"));
        const std::optional<QString> key = item.text(QStringLiteral("invoiceIKey"));
        if (!item.ok())
            return badRequest(store, call, item.error());
        const std::optional<QJsonObject> invoice = id ? invoices->get(comId, *id) : std::nullopt;
        // A missing id, an unknown id and a key that doesn't match all get the same answer. The
        // lookup is by the session's store, so another store's invoice counts as unknown.
        if (!invoice || !key || invoice->value(kIkey).toString() != *key)
            return Reply::json(refuse(QStringLiteral("Không tìm thấy hóa đơn"), QStringLiteral("INVOICE_NOT_FOUND")));
        if (!invoice->value(kNo).isNull() || !invoice->value(kTaxCheck).isNull())
            return Reply::json(refuse(QStringLiteral("Hóa đơn đã được phát hành")));
        const QDate d = dayOf(*invoice);
        // An invoice dated today passes; yesterday's is refused, and so is one whose date can't be
        // read.
        if (!d.isValid() || d < today)
            return Reply::json(refuse(QStringLiteral("Ngày hóa đơn nhỏ hơn ngày hiện tại, không thể phát hành")));
        // Nothing is written during this loop, so the same invoice listed twice would pass the
        // number check both times and use up two numbers. Comparing with those already chosen
        // catches it.
        if (std::any_of(chosen.begin(), chosen.end(),
                [&](const QJsonObject &c) { return c.value(kId) == invoice->value(kId); }))
            return Reply::json(refuse(QStringLiteral("Hóa đơn bị chọn trùng")));
        chosen << *invoice;
    }
    // Numbering continues from the store's highest number, with null counting as 0. If the highest
    // is 41, two chosen invoices get 42 and 43 in the order they were asked for; a store's first
    // invoice gets 1.
    qint64 number = 0;
    for (const QJsonObject &i : invoices->records(comId))
        number = std::max(number, i.value(kNo).toInteger());
    for (const QJsonObject &invoice : chosen) {
        // Number and tax check are written in the same update, so no record is left with one but
        // not the other.
        invoices->update(comId,
            QJsonObject{{kId, invoice.value(kId)}, {kNo, ++number}, {kStatus, kPublished}, {kTaxCheck, kTaxChecking},
                {"publishDate", today.toString(kDayFormat)}, {"errorPublish", QString()}},
            store.now());
    }
    return Reply::json(Envelope::ok(true));
}

Reply InvoiceEndpoints::sendMail(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(QStringLiteral("invoiceId"));
    const std::optional<QString> key = body.text(kIkey);
    const std::optional<QString> emails = body.text(QStringLiteral("emails"));
    if (!body.ok())
        return badRequest(store, call, body.error());
    const qint64 comId = call.session->companyId;
    const std::optional<QJsonObject> invoice = id ? store.collection(invoiceCollection)->get(comId, *id) : std::nullopt;
    // Past this test both the id and the key are known to hold values, which the record written
    // below relies on.
    if (!invoice || !key || invoice->value(kIkey).toString() != *key)
        return Reply::json(refuse(QStringLiteral("Không tìm thấy hóa đơn"), QStringLiteral("INVOICE_NOT_FOUND")));
    // Empty parts are skipped, so missing text and a lone comma both count as no address. A
    // non-empty list also proves that emails holds a value.
    const QStringList addresses = emails.value_or(QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (addresses.isEmpty())
        return Reply::json(refuse(QStringLiteral("Chưa có địa chỉ email")));
    // The address text is kept as it was received, not as the split list.
    store.collection(mailCollection)
        ->create(comId, QJsonObject{{"invoiceId", *id}, {"ikey", *key}, {"emails", *emails}}, store.now());
    return Reply::json(Envelope::ok(true));
}

Reply InvoiceEndpoints::viewPdf(DemoStore &store, const Call &call)
{
    bool ok = false;
    const qint64 id = call.request.queryValue(QStringLiteral("invoiceId")).toLongLong(&ok);
    if (!ok)
        return badRequest(store, call, QStringLiteral("Failed to convert value of invoiceId to a number"));
    const std::optional<QJsonObject> invoice = store.collection(invoiceCollection)->get(call.session->companyId, id);
    // Unlike the other handlers, an unknown id or a wrong key is answered as a success with null
    // data. Only an invoiceId that is missing or not a number gets a 400.
    if (!invoice || invoice->value(kIkey).toString() != call.request.queryValue(kIkey))
        return Reply::json(Envelope::ok(QJsonValue::Null));
    return Reply::json(Envelope::ok(QString::fromLatin1(samplePdf().toBase64())));
}

QByteArray InvoiceEndpoints::samplePdf()
{
    // Read from the Qt resources compiled into the program, and the same bytes serve for every
    // invoice. If the resource can't be opened the result is empty, and so is the Base64 text made
    // from it.
    QFile file(QStringLiteral(":/backend/data/invoice_sample.pdf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace qorv::backend
