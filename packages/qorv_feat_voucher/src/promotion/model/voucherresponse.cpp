/*
 * Converts a promotion between the form it is held in, with real date-times, and a wire record
 * whose dates are texts. Input passes through Kind::read, which fills a VoucherWire and hands it
 * to fromWire; output starts from toWire. fromJson and toJsonText put the current store in place
 * of a missing comId on top of that, while the Kind functions and toVariantMap leave comId as it
 * is.
 */
#include "voucherresponse.h"

#include "model/promotiontype.h"

#include "platform/clock/clock.h"
#include "platform/record/recordio.h"
#include "utils/dateutils.h"

namespace qorv::promotion {

namespace {

const QString kWireDate = QStringLiteral("yyyy-MM-dd");

// The promotion as it stands on the wire, in the written order: the dates as texts, the rest as
// the promotion holds it.
struct VoucherWire
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id;
    std::optional<QString> code;
    QString name;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<QString> applyType;
    std::optional<int> status;
    std::optional<int> type;
    QJsonValue voucherValue;
    QList<PromotionCondition> conditions;
    std::optional<QList<HistoryUsage>> historyUsage;
    QList<PromotionExtTimeCondition> extTimeConditions;
    std::optional<PromotionDiffExtCondition> differentExtConditions;
    std::optional<qint64> comId;

    static constexpr auto fields()
    {
        using T = VoucherWire;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("code", &T::code),
            rec::field("name", &T::name),
            rec::field("startTime", &T::startTime),
            rec::field("endTime", &T::endTime),
            rec::field("applyType", &T::applyType),
            rec::field("status", &T::status),
            rec::field("type", &T::type),
            rec::field("voucherValue", &T::voucherValue),
            rec::field("conditions", &T::conditions),
            rec::field("historyUsage", &T::historyUsage),
            rec::field("extTimeConditions", &T::extTimeConditions),
            rec::field("differentExtConditions", &T::differentExtConditions),
            rec::field("comId", &T::comId),
        };
    }
};

// An ISO 8601 date or date-time ("yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss",
// with or without milliseconds and zone); invalid when unreadable.
QDateTime readDate(const std::optional<QString> &text)
{
    if (!text)
        return {};
    const QString t = text->trimmed();
    if (t.isEmpty())
        return {};
    QDateTime at = QDateTime::fromString(t, Qt::ISODateWithMs);
    // Second try for a blank between date and time: index 10 is the character right after the ten
    // of "yyyy-MM-dd", so replacing it with T gives "yyyy-MM-ddTHH:mm:ss". The size test keeps
    // at(10) inside the text.
    if (!at.isValid() && t.size() > 10 && t.at(10) == QLatin1Char(' '))
        at = QDateTime::fromString(t.left(10) + QLatin1Char('T') + t.mid(11), Qt::ISODateWithMs);
    // Last try, as a day alone; the result is then the first moment of that day in local time.
    if (!at.isValid()) {
        const QDate day = QDate::fromString(t, Qt::ISODate);
        if (day.isValid())
            at = day.startOfDay();
    }
    return at;
}

// No text for an invalid date, which readDate() turns back into an invalid one. A valid date loses
// its time here, so 14:30 on a day reads back as the start of that day.
std::optional<QString> writeDate(const QDateTime &at)
{
    if (!at.isValid())
        return std::nullopt;
    return convertDateToString(at, kWireDate);
}

VoucherResponse fromWire(VoucherWire w)
{
    VoucherResponse v;
    v.id = w.id;
    v.code = std::move(w.code);
    v.name = std::move(w.name);
    v.startTime = readDate(w.startTime);
    // Only the start gets a substitute; an unreadable end stays invalid and so means no end.
    // Because the clock supplies the value, two reads of the same JSON without a start can compare
    // unequal.
    if (!v.startTime.isValid())
        v.startTime = Clock::instance().now();
    v.endTime = readDate(w.endTime);
    v.applyType = std::move(w.applyType);
    v.status = w.status;
    v.type = w.type;
    v.voucherValue = std::move(w.voucherValue);
    v.conditions = std::move(w.conditions);
    v.historyUsage = std::move(w.historyUsage);
    v.extTimeConditions = std::move(w.extTimeConditions);
    v.differentExtConditions = std::move(w.differentExtConditions);
    v.comId = w.comId;
    return v;
}

VoucherWire toWire(const VoucherResponse &v)
{
    VoucherWire w;
    w.id = v.id;
    w.code = v.code;
    w.name = v.name;
    w.startTime = writeDate(v.startTime);
    w.endTime = writeDate(v.endTime);
    // A held none and a held empty text give the same JSON here, although operator== tells them
    // apart.
    w.applyType = v.applyType.value_or(QString());
    w.status = v.status;
    w.type = v.type;
    // Undefined is Qt's mark for a missing value and not a JSON value, so it becomes null and the
    // key can still be written.
    w.voucherValue = v.voucherValue.isUndefined() ? QJsonValue(QJsonValue::Null) : v.voucherValue;
    w.conditions = v.conditions;
    w.historyUsage = v.historyUsage;
    w.extTimeConditions = v.extTimeConditions;
    w.differentExtConditions = v.differentExtConditions;
    w.comId = v.comId;
    return w;
}

} // namespace

bool VoucherResponse::operator==(const VoucherResponse &o) const
{
    // Usage lists are compared through their JSON text. None and an empty list differ; with both
    // none, the test of a returns true before either list is dereferenced.
    const auto sameUsage
        = [](const std::optional<QList<HistoryUsage>> &a, const std::optional<QList<HistoryUsage>> &b) {
              if (a.has_value() != b.has_value())
                  return false;
              return !a || rec::listToJsonText(*a) == rec::listToJsonText(*b);
          };
    return id == o.id && code == o.code && name == o.name && startTime == o.startTime && endTime == o.endTime
        && applyType == o.applyType && status == o.status && type == o.type && voucherValue == o.voucherValue
        && conditions == o.conditions && sameUsage(historyUsage, o.historyUsage)
        && extTimeConditions == o.extTimeConditions && differentExtConditions == o.differentExtConditions
        && comId == o.comId;
}

std::optional<PromotionTypeEnum::Value> VoucherResponse::promotionType() const
{
    return promotionTypeOf(type);
}

bool VoucherResponse::birthday() const
{
    // Doubles as the marker that a "days" condition was already seen. One such condition with the
    // flag set gives true; a second one gives false at once, whatever the two flags say.
    const PromotionExtTimeCondition *days = nullptr;
    for (const PromotionExtTimeCondition &c : extTimeConditions) {
        if (c.type != PromotionExtTimeCondition::kDays)
            continue;
        if (days)
            return false;
        days = &c;
    }
    return days && days->birthday.value_or(false);
}

// A comId found in the JSON wins over currentStore. The error text is written only on failure, and
// only when the caller passed a pointer.
std::optional<VoucherResponse> VoucherResponse::fromJson(const QJsonValue &json, qint64 currentStore, QString *error)
{
    rec::ReadContext ctx;
    VoucherResponse v;
    if (!rec::Kind<VoucherResponse>::read(json, v, ctx)) {
        if (error)
            *error = ctx.error;
        return std::nullopt;
    }
    if (!v.comId)
        v.comId = currentStore;
    return v;
}

QByteArray VoucherResponse::toJsonText(qint64 currentStore) const
{
    // The store is filled into the wire copy, so the promotion itself keeps its comId of none.
    VoucherWire w = toWire(*this);
    if (!w.comId)
        w.comId = currentStore;
    return rec::toJsonText(w);
}

QVariantMap VoucherResponse::toVariantMap() const
{
    return rec::toVariantMap(toWire(*this));
}

} // namespace qorv::promotion

namespace qorv::rec {

bool Kind<promotion::VoucherResponse>::read(const QJsonValue &v, promotion::VoucherResponse &out, ReadContext &ctx)
{
    if (!v.isObject())
        return detail::wrongKind(ctx, "an object", v);
    // Read into a local record first: out is assigned only after the whole record was read, so a
    // failure leaves the caller's promotion as it was.
    promotion::VoucherWire w;
    if (!readRecord(v.toObject(), w, ctx))
        return false;
    out = promotion::fromWire(std::move(w));
    return true;
}

void Kind<promotion::VoucherResponse>::write(JsonWriter &w, const promotion::VoucherResponse &v)
{
    writeRecord(w, promotion::toWire(v));
}

QVariant Kind<promotion::VoucherResponse>::toVariant(const promotion::VoucherResponse &v)
{
    return recordToVariant(promotion::toWire(v));
}

} // namespace qorv::rec
