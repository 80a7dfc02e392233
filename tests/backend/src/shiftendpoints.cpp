/*
 * Answers the cash-shift requests from records in the demo store, each handler checking its input,
 * reading or changing a collection and wrapping the result in an envelope. Malformed input gets an
 * HTTP 400, while a broken business rule gets a refusal with a code. A running shift's money is
 * worked out from the bills on each read through withFigures(), and close() is the step that
 * writes those figures down for good. The handlers use call.session without a null check, so their
 * paths have to stay among those that demand a token. They also expect the "shift" collection to
 * be registered before the first request.
 */
#include "shiftendpoints.h"

#include "billendpoints.h"
#include "envelope.h"
#include "pagequery.h"
#include "requestbody.h"

#include <QJsonArray>

#include <algorithm>

namespace qorv::backend {

namespace {
// Has to stay equal to shiftCollection in the header, or this code and the users of that constant
// would work on different collections.
const QString kShifts = QStringLiteral("shift");
constexpr qint64 kInProgress = 1;
constexpr qint64 kFinished = 0;

// A record without a numeric status reads as 0 and therefore counts as finished.
bool inProgress(const QJsonObject &shift)
{
    return shift.value(QLatin1String("status")).toInteger() == kInProgress;
}

// Missing text or another format gives an invalid time, which list() and checkOpen() test for
// before comparing.
QDateTime startOf(const QJsonObject &shift)
{
    return QDateTime::fromString(
        shift.value(QLatin1String("startTime")).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

// A bill with neither time gives an invalid result, and cashSales() then leaves it out.
QDateTime billTime(const QJsonObject &bill)
{
    // The payment's time when it was paid after being saved, else the bill's create time.
    const QJsonObject payment = bill.value(QLatin1String("payment")).toObject();
    const QString paid = payment.value(QLatin1String("updateTime")).toString();
    const QString created = bill.value(QLatin1String("createTime")).toString();
    return QDateTime::fromString(paid.isEmpty() ? created : paid, Qt::ISODate);
}

// Meant for finished shifts: a running one stores a null endTime, which comes out as an invalid
// time.
QDateTime endOf(const QJsonObject &shift)
{
    return QDateTime::fromString(
        shift.value(QLatin1String("endTime")).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The role names the employee list shows for a user's role.
QString roleName(const QString &role)
{
    if (role == QLatin1String("ROLE_OWNER"))
        return QStringLiteral("Chủ cửa hàng");
    if (role == QLatin1String("ROLE_CASHIER"))
        return QStringLiteral("Thu ngân");
    if (role == QLatin1String("ROLE_WAITER"))
        return QStringLiteral("Phục vụ");
    // A role without a display name is shown by its raw code.
    return role;
}

bool isOwner(const DemoUser &user)
{
    return user.role == QLatin1String("ROLE_OWNER");
}

// The refusal for a body whose comId differs from the store of the session.
Reply noShiftStore()
{
    return Reply::json(
        Envelope::refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND")));
}
} // namespace

// The handlers capture the store by reference, so it has to outlive the route table.
void ShiftEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // The permission collection is created here, ahead of the routes, because updatePermission()
    // uses it without a null check.
    store.addStateCollection(permissionCollection, QString(), {});
    routes.add("GET", QStringLiteral("/api/client/page/shift/get-with-paging"),
        [&store](const Call &call) { return list(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/shift/by-id/{id}"),
        [&store](const Call &call) { return byId(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/shift/check-open"),
        [&store](const Call &call) { return checkOpen(store, call); });
    routes.add("POST", QStringLiteral("/api/client/page/shift/open"),
        [&store](const Call &call) { return open(store, call); });
    routes.add("POST", QStringLiteral("/api/client/page/shift/close"),
        [&store](const Call &call) { return close(store, call); });
    routes.add("POST", QStringLiteral("/api/client/page/shift/update-permission"),
        [&store](const Call &call) { return updatePermission(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/employee/config/get-with-paging"),
        [&store](const Call &call) { return employees(store, call); });
}

// Walks the bills of one store and adds up what stayed in the drawer. A bill counts when its
// status is 1, its creator is the employee, it was paid in cash and its time lies in the period,
// both ends included. Bills of colleagues in the same store are left to their own shifts.
double ShiftEndpoints::cashSales(
    DemoStore &store, qint64 comId, qint64 employeeId, const QDateTime &from, const QDateTime &to)
{
    const Collection *bills = store.collection(BillEndpoints::billCollection);
    // Without a bill collection there are simply no sales, so the shift figures still work.
    if (!bills)
        return 0;
    double total = 0;
    for (const QJsonObject &bill : bills->records(comId)) {
        if (bill.value(QLatin1String("status")).toInteger() != 1
            || bill.value(QLatin1String("creatorId")).toInteger() != employeeId)
            continue;
        const QJsonObject payment = bill.value(QLatin1String("payment")).toObject();
        // Spaces around the method and differences in case are ignored, so " tiền mặt " is cash
        // too.
        if (payment.value(QLatin1String("paymentMethod")).toString().trimmed().compare(cashMethod, Qt::CaseInsensitive)
            != 0)
            continue;
        const QDateTime paid = billTime(bill);
        // A bill paid in the very second the shift opened belongs to it, because the comparison
        // with the start is strict.
        if (!paid.isValid() || paid < from || paid > to)
            continue;
        const double kept
            = payment.value(QLatin1String("amount")).toDouble() - payment.value(QLatin1String("refund")).toDouble();
        // An amount of 200000 with 50000 given back adds 150000. A refund above the amount adds 0,
        // so one odd bill can't lower the sales of the others.
        total += std::max(0.0, kept);
    }
    return total;
}

// Returns a copy and leaves the stored record alone. That matters because the stored receiveAmount
// is the base the bills are added to: writing the result back while the shift is still running
// would count the same bills again on the next read.
QJsonObject ShiftEndpoints::withFigures(DemoStore &store, const QJsonObject &shift, const QDateTime &now)
{
    // A finished shift keeps what close() stored, so bills changed later don't alter its figures.
    if (!inProgress(shift))
        return shift;
    QJsonObject out = shift;
    const double sales = shift.value(QLatin1String("receiveAmount")).toDouble()
        + cashSales(store, shift.value(QLatin1String("comId")).toInteger(),
            shift.value(QLatin1String("employeeId")).toInteger(), startOf(shift), now);
    // With opening cash 500000, sales 300000, other receipts 50000 and other payments 20000, the
    // drawer should hold 830000.
    const double expected = shift.value(QLatin1String("openingCash")).toDouble() + sales
        + shift.value(QLatin1String("otherReceiptAmount")).toDouble()
        - shift.value(QLatin1String("otherPaymentAmount")).toDouble();
    out.insert(QStringLiteral("receiveAmount"), sales);
    out.insert(QStringLiteral("expectedCash"), expected);
    // There is no variance until close() has a counted amount to compare with.
    out.insert(QStringLiteral("cashVariance"), QJsonValue::Null);
    return out;
}

// The owner is settled first, so a stored entry can't take the right from one. For others the
// entry is found under the user's own id, and both a missing entry and a missing flag mean
// allowed.
bool ShiftEndpoints::mayOpen(DemoStore &store, qint64 comId, qint64 userId)
{
    const DemoUser *user = store.userById(userId);
    if (user && isOwner(*user))
        return true;
    const Collection *rights = store.collection(permissionCollection);
    const std::optional<QJsonObject> right = rights ? rights->get(comId, userId) : std::nullopt;
    return !right || right->value(QLatin1String("havePermission")).toBool(true);
}

// Filters and sorts all shifts of the store, sums them, and cuts out the page last. The totals
// therefore cover the whole period and stay the same from page to page.
Reply ShiftEndpoints::list(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    if (!query)
        return badRequest(store, call, error);
    const QString fromText = call.request.queryValue(QStringLiteral("fromDate")).trimmed();
    const QString toText = call.request.queryValue(QStringLiteral("toDate")).trimmed();
    const QDate from = QDate::fromString(fromText, QStringLiteral("yyyy-MM-dd"));
    const QDate to = QDate::fromString(toText, QStringLiteral("yyyy-MM-dd"));
    // An empty date leaves that side of the period open, while text that isn't a date is an error
    // rather than being ignored.
    if ((!fromText.isEmpty() && !from.isValid()) || (!toText.isEmpty() && !to.isValid()))
        return badRequest(store, call, QStringLiteral("fromDate and toDate are yyyy-MM-dd dates"));

    const QDateTime now = store.now();
    QList<QJsonObject> shifts;
    for (const QJsonObject &shift : store.collection(kShifts)->records(call.session->companyId)) {
        // A shift is in the period when it ran on one of its days.
        const QDate start = startOf(shift).date();
        // A running shift has no end yet, so it counts as reaching today.
        const QDate end = inProgress(shift) ? now.date() : endOf(shift).date();
        // A shift from 3 May 22:00 to 4 May 06:00 is found with fromDate 4 May, since its end
        // isn't before that day, and also with toDate 3 May, since its start isn't after it. An
        // unreadable time never excludes a shift.
        if (from.isValid() && end.isValid() && end < from)
            continue;
        if (to.isValid() && start.isValid() && start > to)
            continue;
        shifts << withFigures(store, shift, now);
    }
    // The newest first: running shifts, then by start time.
    std::stable_sort(shifts.begin(), shifts.end(), [](const QJsonObject &a, const QJsonObject &b) {
        // Status is compared before time, so a shift still running from last week stands above one
        // that was closed today. Equal start times keep the order of the collection.
        if (inProgress(a) != inProgress(b))
            return inProgress(a);
        return startOf(a) > startOf(b);
    });
    double receipts = 0;
    double otherReceipts = 0;
    double otherPayments = 0;
    for (const QJsonObject &shift : shifts) {
        receipts += shift.value(QLatin1String("receiveAmount")).toDouble();
        otherReceipts += shift.value(QLatin1String("otherReceiptAmount")).toDouble();
        otherPayments += shift.value(QLatin1String("otherPaymentAmount")).toDouble();
    }
    QJsonArray page;
    // Pages count from 0: page 2 of size 10 covers the indexes 20 to 29. A page beyond the end
    // comes back empty, with the totals still filled in.
    const qint64 first = query->page * query->size;
    for (qint64 i = first; i >= 0 && i < shifts.size() && i < first + query->size; ++i)
        page.append(shifts.at(i));
    return Reply::json(Envelope::ok(QJsonObject{
        {"details", page},
        {"totalReceiptAmount", receipts},
        {"totalOtherReceiptAmount", otherReceipts},
        {"totalOtherPaymentAmount", otherPayments},
    }));
}

// The lookup uses the store of the session, and a running shift gets its figures as of this
// moment.
Reply ShiftEndpoints::byId(DemoStore &store, const Call &call)
{
    const std::optional<QJsonObject> shift = store.collection(kShifts)->get(call.session->companyId, call.argId());
    if (!shift)
        return Reply::json(
            Envelope::refused(QStringLiteral("Không tìm thấy ca làm việc"), QStringLiteral("SHIFT_NOT_FOUND")));
    return Reply::json(Envelope::ok(withFigures(store, *shift, store.now())));
}

// Tells the caller whether a new shift may be opened and which of their own shifts has run too
// long. Shifts of other employees are skipped, and a running shift blocks a new one even for the
// owner.
Reply ShiftEndpoints::checkOpen(DemoStore &store, const Call &call)
{
    Collection *shifts = store.collection(kShifts);
    const QDateTime now = store.now();
    bool hasOpen = false;
    QJsonValue overtime(QJsonValue::Null);
    for (const QJsonObject &shift : shifts->records(call.session->companyId)) {
        if (!inProgress(shift) || shift.value(QLatin1String("employeeId")).toInteger() != call.session->userId)
            continue;
        hasOpen = true;
        const QDateTime start = startOf(shift);
        // The limit itself isn't overdue: 86400 seconds pass, 86401 do not. The first overdue
        // shift found is kept, and later ones don't replace it.
        if (overtime.isNull() && start.isValid() && start.secsTo(now) > overdueHours * 3600)
            overtime = shift.value(QLatin1String("id"));
    }
    const bool canOpen = !hasOpen && mayOpen(store, call.session->companyId, call.session->userId);
    return Reply::json(Envelope::ok(QJsonObject{{"overtimeShiftId", overtime}, {"canOpenShift", canOpen}}));
}

// Creates a running shift for the caller. The checks go from the form of the body to the store,
// the right and finally the running shifts, and nothing is written until all have passed.
Reply ShiftEndpoints::open(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<double> money = body.number(QStringLiteral("money"));
    const std::optional<qint64> comId = body.integer(QStringLiteral("comId"));
    const std::optional<QString> description = body.text(QStringLiteral("description"));
    if (!body.ok())
        return badRequest(store, call, body.error());
    // An empty drawer is fine, so 0 is accepted.
    if (!money || *money < 0)
        return badRequest(store, call, QStringLiteral("money must be a number not below 0"));
    // The comId is optional; left out, the store of the session is taken.
    if (comId.value_or(call.session->companyId) != call.session->companyId)
        return noShiftStore();

    if (!mayOpen(store, call.session->companyId, call.session->userId)) {
        return Reply::json(Envelope::refused(
            QStringLiteral("Bạn không có quyền mở ca làm việc"), QStringLiteral("SHIFT_NOT_ALLOWED")));
    }
    Collection *shifts = store.collection(kShifts);
    // An employee has at most one running shift per store. With two, cashSales() would count the
    // same bills in both.
    for (const QJsonObject &shift : shifts->records(call.session->companyId)) {
        if (inProgress(shift) && shift.value(QLatin1String("employeeId")).toInteger() == call.session->userId) {
            return Reply::json(Envelope::refused(
                QStringLiteral("Bạn đang có ca làm việc chưa kết thúc"), QStringLiteral("SHIFT_IS_OPEN")));
        }
    }
    const DemoUser *user = store.userById(call.session->userId);
    // The sales start at 0 because withFigures() adds the bills to the stored value, and with no
    // sales yet the expected cash equals the opening cash.
    const QJsonObject shift = shifts->create(call.session->companyId,
        QJsonObject{
            {"startTime", Collection::timeText(store.now())},
            {"endTime", QJsonValue::Null},
            {"status", kInProgress},
            {"employeeId", call.session->userId},
            {"employeeName", user ? user->fullName : QString()},
            {"openingCash", *money},
            {"closingCash", QJsonValue::Null},
            {"expectedCash", *money},
            {"cashVariance", QJsonValue::Null},
            {"description", description ? QJsonValue(*description) : QJsonValue(QJsonValue::Null)},
            {"receiveAmount", 0.0},
            {"otherPaymentAmount", 0.0},
            {"otherReceiptAmount", 0.0},
        },
        store.now());
    return Reply::json(Envelope::ok(shift, QStringLiteral("Vào ca thành công")));
}

// Finishes a running shift with the counted cash. The figures are taken first and stored together
// with the new status, after which withFigures() returns them unchanged.
Reply ShiftEndpoints::close(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(QStringLiteral("id"));
    const std::optional<double> money = body.number(QStringLiteral("money"));
    const std::optional<qint64> comId = body.integer(QStringLiteral("comId"));
    const std::optional<QString> description = body.text(QStringLiteral("description"));
    const std::optional<double> expectedByClient = body.number(QStringLiteral("expectedCash"));
    if (!body.ok())
        return badRequest(store, call, body.error());
    if (!id || !money || *money < 0)
        return badRequest(store, call, QStringLiteral("id and money are required"));
    if (comId.value_or(call.session->companyId) != call.session->companyId)
        return noShiftStore();

    Collection *shifts = store.collection(kShifts);
    const std::optional<QJsonObject> shift = shifts->get(call.session->companyId, *id);
    if (!shift)
        return Reply::json(
            Envelope::refused(QStringLiteral("Không tìm thấy ca làm việc"), QStringLiteral("SHIFT_NOT_FOUND")));
    // A second close is refused, so the end time, counted cash and variance of the first one stay
    // as they were.
    if (!inProgress(*shift))
        return Reply::json(
            Envelope::refused(QStringLiteral("Ca làm việc đã kết thúc"), QStringLiteral("SHIFT_CLOSED")));
    // The back-end's own figures: the client's expected cash is not taken.
    (void)expectedByClient;
    // This has to happen while the record still says it is running, as withFigures() computes
    // nothing for a finished shift.
    const QJsonObject figures = withFigures(store, *shift, store.now());
    const double expected = figures.value(QLatin1String("expectedCash")).toDouble();
    // The variance is counted less expected: 820000 counted against 830000 expected stores -10000,
    // a shortage, and a surplus is positive.
    QJsonObject changes{
        {"id", *id},
        {"endTime", Collection::timeText(store.now())},
        {"status", kFinished},
        {"closingCash", *money},
        {"receiveAmount", figures.value(QLatin1String("receiveAmount"))},
        {"expectedCash", expected},
        {"cashVariance", *money - expected},
    };
    // A note left out of the body isn't part of the changes, so it isn't sent as a null over the
    // one from open().
    if (description)
        changes.insert(QStringLiteral("description"), *description);
    const std::optional<QJsonObject> closed = shifts->update(call.session->companyId, changes, store.now());
    return Reply::json(Envelope::ok(*closed, QStringLiteral("Kết ca thành công")));
}

// Lists the active staff of the store for the permission screen. Owners are left out, since
// mayOpen() lets them through whatever is stored.
Reply ShiftEndpoints::employees(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    if (!query)
        return badRequest(store, call, error);
    const qint64 comId = call.session->companyId;
    const Collection *rights = store.collection(permissionCollection);
    QJsonArray all;
    for (const DemoUser &user : store.users()) {
        if (!user.belongsTo(comId) || isOwner(user) || !user.activate)
            continue;
        // Covers each store the user belongs to, not just this one, with the same role name for
        // all of them.
        QJsonArray companies;
        for (const qint64 id : user.companyIds)
            companies.append(
                QJsonObject{{"comId", id}, {"roles", QJsonArray{QJsonObject{{"roleName", roleName(user.role)}}}}});
        const std::optional<QJsonObject> right = rights ? rights->get(comId, user.id) : std::nullopt;
        // The same default as in mayOpen(): no entry means allowed. The two have to change
        // together, or the screen would show a right that open() refuses.
        all.append(QJsonObject{
            {"id", user.id},
            {"comId", comId},
            {"name", user.fullName},
            {"havePermission", !right || right->value(QLatin1String("havePermission")).toBool(true)},
            {"companies", companies},
        });
    }
    QJsonArray page;
    const qint64 first = query->page * query->size;
    for (qint64 i = first; i >= 0 && i < all.size() && i < first + query->size; ++i)
        page.append(all.at(i));
    // The total is the number of employees before paging.
    return Reply::json(Envelope::page(page, all.size()));
}

// Sets the right to open shifts for a list of employees. The first loop only checks and collects,
// the second writes, so an error in the last entry leaves the earlier ones unapplied.
Reply ShiftEndpoints::updatePermission(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isArray() || json.toArray().isEmpty())
        return badRequest(store, call, QStringLiteral("a list of employees is required"));
    const qint64 comId = call.session->companyId;
    // Who may open shifts is the owner's to say.
    const DemoUser *caller = store.userById(call.session->userId);
    if (!caller || !isOwner(*caller))
        return Reply::json(Envelope::refused(
            QStringLiteral("Bạn không có quyền thực hiện chức năng này"), QStringLiteral("ACCESS_DENIED")));
    // One checked entry, kept until the whole list has passed.
    struct Change
    {
        qint64 id;
        bool on;
    };
    QList<Change> changes;
    for (const QJsonValue &entry : json.toArray()) {
        if (!entry.isObject())
            return badRequest(store, call, QStringLiteral("each employee is an object"));
        RequestBody body(entry.toObject());
        const std::optional<qint64> id = body.integer(QStringLiteral("id"));
        const std::optional<qint64> entryCom = body.integer(QStringLiteral("comId"));
        const QJsonValue have = entry.toObject().value(QLatin1String("havePermission"));
        if (!body.ok())
            return badRequest(store, call, body.error());
        // The flag has to be a real JSON boolean: a text such as "true" or a number is rejected
        // instead of being read as a default.
        if (!id || !have.isBool())
            return badRequest(store, call, QStringLiteral("id and havePermission are required"));
        if (entryCom.value_or(comId) != comId)
            return noShiftStore();
        const DemoUser *user = store.userById(*id);
        // Owners are turned down like unknown users, because an entry for them would have no
        // effect in mayOpen().
        if (!user || !user->belongsTo(comId) || isOwner(*user))
            return Reply::json(
                Envelope::refused(QStringLiteral("Không tìm thấy nhân viên"), QStringLiteral("EMPLOYEE_NOT_FOUND")));
        changes << Change{*id, have.toBool()};
    }
    // All or nothing: every entry was checked first.
    Collection *rights = store.collection(permissionCollection);
    // The record's id is the employee's id, which is how mayOpen() and employees() find it. When
    // an employee is listed twice, the entries are applied in order and the later one decides.
    for (const Change &c : changes) {
        if (rights->get(comId, c.id))
            rights->update(comId, QJsonObject{{"id", c.id}, {"havePermission", c.on}}, store.now());
        else
            rights->insert(QJsonObject{{"id", c.id}, {"comId", comId}, {"havePermission", c.on}});
    }
    return Reply::json(Envelope::ok(QJsonValue::Null, QStringLiteral("Cập nhật quyền mở ca thành công")));
}

} // namespace qorv::backend
