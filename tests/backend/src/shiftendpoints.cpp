#include "shiftendpoints.h"

#include "envelope.h"
#include "requestbody.h"

namespace qorv::backend {

namespace {
const QString kShifts = QStringLiteral("shift");
constexpr qint64 kInProgress = 1;
constexpr qint64 kFinished = 0;

bool inProgress(const QJsonObject &shift)
{
    return shift.value(QLatin1String("status")).toInteger() == kInProgress;
}

QDateTime startOf(const QJsonObject &shift)
{
    return QDateTime::fromString(
        shift.value(QLatin1String("startTime")).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

Reply noShiftStore()
{
    return Reply::json(
        Envelope::refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND")));
}
} // namespace

void ShiftEndpoints::add(RouteTable &routes, DemoStore &store)
{
    routes.add("GET", QStringLiteral("/api/client/page/shift/check-open"),
        [&store](const Call &call) { return checkOpen(store, call); });
    routes.add("POST", QStringLiteral("/api/client/page/shift/open"),
        [&store](const Call &call) { return open(store, call); });
    routes.add("POST", QStringLiteral("/api/client/page/shift/close"),
        [&store](const Call &call) { return close(store, call); });
}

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
        if (overtime.isNull() && start.isValid() && start.secsTo(now) > overdueHours * 3600)
            overtime = shift.value(QLatin1String("id"));
    }
    return Reply::json(Envelope::ok(QJsonObject{{"overtimeShiftId", overtime}, {"canOpenShift", !hasOpen}}));
}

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
    if (!money || *money < 0)
        return badRequest(store, call, QStringLiteral("money must be a number not below 0"));
    if (comId.value_or(call.session->companyId) != call.session->companyId)
        return noShiftStore();

    Collection *shifts = store.collection(kShifts);
    for (const QJsonObject &shift : shifts->records(call.session->companyId)) {
        if (inProgress(shift) && shift.value(QLatin1String("employeeId")).toInteger() == call.session->userId) {
            return Reply::json(Envelope::refused(
                QStringLiteral("Bạn đang có ca làm việc chưa kết thúc"), QStringLiteral("SHIFT_IS_OPEN")));
        }
    }
    const DemoUser *user = store.userById(call.session->userId);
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
    if (!inProgress(*shift))
        return Reply::json(
            Envelope::refused(QStringLiteral("Ca làm việc đã kết thúc"), QStringLiteral("SHIFT_CLOSED")));
    // The back-end's own expected cash wins; the client's is used only when it has none.
    const QJsonValue stored = shift->value(QLatin1String("expectedCash"));
    const double expected = stored.isDouble() ? stored.toDouble() : expectedByClient.value_or(0.0);
    QJsonObject changes{
        {"id", *id},
        {"endTime", Collection::timeText(store.now())},
        {"status", kFinished},
        {"closingCash", *money},
        {"expectedCash", expected},
        {"cashVariance", *money - expected},
    };
    if (description)
        changes.insert(QStringLiteral("description"), *description);
    const std::optional<QJsonObject> closed = shifts->update(call.session->companyId, changes, store.now());
    return Reply::json(Envelope::ok(*closed, QStringLiteral("Kết ca thành công")));
}

} // namespace qorv::backend
