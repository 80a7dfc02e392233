/*
 * Converts a voucher's discount condition between JSON and VoucherConditionModel, and decides
 * whether it is a percentage or a money amount. Reading goes through ConditionWire, which accepts
 * loosely typed values, and then checks and converts them one by one. Writing and the QVariant
 * form share toWire, so both carry the same fields in the same order.
 */
#include "voucherconditionmodel.h"

#include "model/promotiontype.h"

#include "platform/record/recordio.h"

#include <cmath>

namespace qorv::voucher {

namespace {

// The condition as it stands on the wire, in the written order. The values whose JSON kind may
// vary are kept as JSON values and turned into the condition's fields below.
struct ConditionWire
{
    QJsonValue type;
    QJsonValue discountValue;
    QJsonValue discountPercent;
    std::optional<QString> desc;
    QJsonValue discountType;

    static constexpr auto fields()
    {
        using T = ConditionWire;
        return std::tuple{
            rec::field("type", &T::type),
            rec::field("discountValue", &T::discountValue),
            rec::field("discountPercent", &T::discountPercent),
            rec::field("desc", &T::desc),
            rec::field("discountType", &T::discountType),
        };
    }
};

// Treats a null value and an undefined one alike, as not given.
bool isNone(const QJsonValue &v)
{
    return v.isNull() || v.isUndefined();
}

// Adds the key to the path only while the error is recorded, then restores the path for the
// caller. The result is false in every case, so a reader can return it directly.
bool wrongKind(rec::ReadContext &ctx, const char *key, const char *expected)
{
    ctx.path.append(QLatin1String(key));
    ctx.fail(QStringLiteral("expected %1").arg(QLatin1String(expected)));
    ctx.path.removeLast();
    return false;
}

// A whole number of a number (its fraction cut) or of a decimal text; none gives 0.
bool readWhole(const QJsonValue &v, const char *key, qint64 &out, rec::ReadContext &ctx)
{
    if (isNone(v)) {
        out = 0;
        return true;
    }
    double d = 0;
    if (v.isDouble()) {
        d = v.toDouble();
    } else if (v.isString()) {
        bool ok = false;
        d = v.toString().trimmed().toDouble(&ok);
        if (!ok)
            return wrongKind(ctx, key, "a number");
    } else {
        return wrongKind(ctx, key, "a number");
    }
    // Cuts towards zero: 12.9 gives 12 and -12.9 gives -12.
    d = std::trunc(d);
    // Must come before the cast: text such as "inf" or "nan" parses as a double, and the limit
    // lies just below the qint64 maximum of about 9.22e18.
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
        return wrongKind(ctx, key, "a number in range");
    out = qint64(d);
    return true;
}

} // namespace

bool VoucherConditionModel::isPercent() const
{
    if (discountTypeGiven)
        return discountType == ByPercent;
    return discountPercent != 0;
}

qint64 VoucherConditionModel::amount() const
{
    // A percentage is held to 0 to 100, so 150 gives 100 and -5 gives 0; a money value is returned
    // unchanged.
    if (isPercent())
        return qBound(0, discountPercent, 100);
    return discountValue;
}

} // namespace qorv::voucher

namespace qorv::rec {

using voucher::ConditionWire;
using voucher::VoucherConditionModel;

// Builds the condition in a local and moves it to `out` only at the end, so a failed read leaves
// `out` untouched.
bool Kind<VoucherConditionModel>::read(const QJsonValue &v, VoucherConditionModel &out, ReadContext &ctx)
{
    if (!v.isObject())
        return detail::wrongKind(ctx, "an object", v);
    ConditionWire w;
    if (!readRecord(v.toObject(), w, ctx))
        return false;
    VoucherConditionModel c;
    // Any other code, or none, is a simple voucher.
    std::optional<int> code;
    if (w.type.isDouble())
        code = int(w.type.toDouble());
    c.type = promotion::promotionTypeOf(code).value_or(PromotionTypeEnum::t300);
    qint64 percent = 0;
    if (!voucher::readWhole(w.discountValue, "discountValue", c.discountValue, ctx)
        || !voucher::readWhole(w.discountPercent, "discountPercent", percent, ctx))
        return false;
    // Keeps the value within the range of int before it is narrowed below.
    if (percent < -2000000000 || percent > 2000000000)
        return voucher::wrongKind(ctx, "discountPercent", "a number in range");
    c.discountPercent = int(percent);
    c.desc = w.desc.value_or(QString());
    const QJsonValue &kind = w.discountType;
    if (kind.isBool()) {
        // The truth value runs against the numeric codes: true becomes 0 and false becomes 1, so
        // it cannot simply be cast.
        c.discountType = kind.toBool() ? VoucherConditionModel::ByPercent : VoucherConditionModel::ByAmount;
        c.discountTypeGiven = true;
    } else if (kind.isDouble()) {
        // Compared before the cast, because 0.5 would otherwise be cut to 0 and pass as a
        // percentage.
        if (kind.toDouble() != 0 && kind.toDouble() != 1)
            return voucher::wrongKind(ctx, "discountType", "0, 1 or a truth value");
        c.discountType = int(kind.toDouble());
        c.discountTypeGiven = true;
    } else if (voucher::isNone(kind)) {
        // discountTypeGiven stays false here, so isPercent looks at the percent instead: a record
        // with only discountPercent 10 still counts as a percentage although discountType holds
        // ByAmount.
        c.discountType = VoucherConditionModel::ByAmount;
    } else {
        return voucher::wrongKind(ctx, "discountType", "0, 1 or a truth value");
    }
    out = std::move(c);
    return true;
}

namespace {
ConditionWire toWire(const VoucherConditionModel &c)
{
    ConditionWire w;
    w.type = promotion::promotionTypeCode(c.type);
    w.discountValue = c.discountValue;
    w.discountPercent = c.discountPercent;
    w.desc = c.desc;
    w.discountType = c.discountType;
    return w;
}
} // namespace

void Kind<VoucherConditionModel>::write(JsonWriter &w, const VoucherConditionModel &v)
{
    writeRecord(w, toWire(v));
}

QVariant Kind<VoucherConditionModel>::toVariant(const VoucherConditionModel &v)
{
    return recordToVariant(toWire(v));
}

} // namespace qorv::rec
