/*
 * Turns a voucher's JSON into a VoucherModel and the model into a QVariantMap. fromJson first
 * reads the object into VoucherWire, where each field may be absent, and then fills the model with
 * a default for whatever was not given. Dates are read leniently, so an unreadable one gives an
 * invalid QDateTime and does not fail the voucher.
 */
#include "vouchermodel.h"

#include "model/promotiontype.h"

#include "platform/record/recordio.h"

namespace qorv::voucher {

namespace {

// The voucher as it stands on the wire: the values whose kind may vary kept as JSON values.
struct VoucherWire
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id;
    std::optional<QString> code;
    std::optional<QString> name;
    std::optional<int> status;
    std::optional<QString> applyType;
    QJsonValue startTime;
    QJsonValue endTime;
    QJsonValue type;
    std::optional<QList<VoucherConditionModel>> conditions;

    static constexpr auto fields()
    {
        using T = VoucherWire;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("code", &T::code),
            rec::field("name", &T::name),
            rec::field("status", &T::status),
            rec::field("applyType", &T::applyType),
            rec::field("startTime", &T::startTime),
            rec::field("endTime", &T::endTime),
            rec::field("type", &T::type),
            rec::field("conditions", &T::conditions),
        };
    }
};

// An ISO 8601 date or date-time; invalid when absent, empty or unreadable.
QDateTime readDate(const QJsonValue &value)
{
    if (!value.isString())
        return {};
    const QString t = value.toString().trimmed();
    if (t.isEmpty())
        return {};
    // Tries the full ISO form first; the steps below run only while no valid date-time has been
    // found.
    QDateTime at = QDateTime::fromString(t, Qt::ISODateWithMs);
    // Swaps a space separator for the ISO one: "2024-12-31 08:30:00" is retried as
    // "2024-12-31T08:30:00". The size check comes first so that at(10) stays within the text.
    if (!at.isValid() && t.size() > 10 && t.at(10) == QLatin1Char(' '))
        at = QDateTime::fromString(t.left(10) + QLatin1Char('T') + t.mid(11), Qt::ISODateWithMs);
    if (!at.isValid()) {
        const QDate day = QDate::fromString(t, Qt::ISODate);
        // A day without a time becomes the start of that day in local time, for an end date as
        // well.
        if (day.isValid())
            at = day.startOfDay();
    }
    return at;
}

QString dateText(const QDateTime &at)
{
    return at.isValid() ? at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

} // namespace

// Returns nothing when the JSON is not an object or a field cannot be read, with the reason in
// `error`; the caller may pass null if it does not need the reason.
std::optional<VoucherModel> VoucherModel::fromJson(const QJsonValue &json, QString *error)
{
    if (!json.isObject()) {
        if (error)
            *error = QStringLiteral("a voucher: expected an object");
        return std::nullopt;
    }
    VoucherWire w;
    rec::ReadContext ctx;
    if (!rec::readRecord(json.toObject(), w, ctx)) {
        if (error)
            *error = ctx.error;
        return std::nullopt;
    }
    VoucherModel v;
    v.id = w.id.value_or(0);
    v.code = w.code.value_or(QString());
    v.name = w.name.value_or(QString());
    // A voucher without a status counts as not running.
    v.status = w.status.value_or(NotRunning);
    v.applyType = w.applyType.value_or(QString());
    v.startTime = readDate(w.startTime);
    v.endTime = readDate(w.endTime);
    std::optional<int> code;
    // Only a JSON number is taken as the code; a type sent as text leaves it empty and ends up as
    // t300, like an unknown code.
    if (w.type.isDouble())
        code = int(w.type.toDouble());
    v.type = promotion::promotionTypeOf(code).value_or(PromotionTypeEnum::t300);
    v.conditions = w.conditions.value_or(QList<VoucherConditionModel>());
    return v;
}

QVariantMap VoucherModel::toVariantMap() const
{
    // Conditions go through the same conversion as their JSON form, so the nested maps use the
    // wire's key names.
    QVariantList list;
    for (const VoucherConditionModel &c : conditions)
        list << rec::Kind<VoucherConditionModel>::toVariant(c);
    return QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("code"), code}, {QStringLiteral("name"), name},
        {QStringLiteral("status"), status}, {QStringLiteral("applyType"), applyType},
        {QStringLiteral("startTime"), dateText(startTime)}, {QStringLiteral("endTime"), dateText(endTime)},
        {QStringLiteral("type"), promotion::promotionTypeCode(type)}, {QStringLiteral("conditions"), list}};
}

} // namespace qorv::voucher
