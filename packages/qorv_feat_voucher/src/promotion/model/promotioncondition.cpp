#include "promotioncondition.h"

#include "model/promotiontype.h"

#include "platform/record/recordio.h"

#include <cmath>

namespace qorv::promotion {

namespace {

// The tier as it stands on the wire, in the written order. The values whose JSON kind depends on
// their direction (a percent read as a number and written as a text, a discount kind read as a
// truth value and written as a number, money read with a fraction and written whole) are kept
// as JSON values and turned into the tier's fields below.
struct ConditionWire
{
    static constexpr bool strictListElements = true;

    std::optional<int> type;
    std::optional<QString> desc;
    QJsonValue discountPercent;
    QJsonValue discountValue;
    QJsonValue discountType;
    QJsonValue minValue;
    QJsonValue maxValue;
    std::optional<int> buyQuantity;
    std::optional<int> getQuantity;
    QList<qint64> getProductProductUnitId;
    QList<qint64> getProductGroupId;
    QList<qint64> buyProductProductUnitId;
    QList<qint64> buyProductGroupId;
    std::optional<QString> conditionGetContent;
    std::optional<QString> conditionBuyContent;
    std::optional<qint64> conditionGetType; ///< derived: checked for its kind when read, not kept
    std::optional<qint64> conditionBuyType;

    static constexpr auto fields()
    {
        using T = ConditionWire;
        return std::tuple{
            rec::field("type", &T::type),
            rec::field("desc", &T::desc),
            rec::field("discountPercent", &T::discountPercent),
            rec::field("discountValue", &T::discountValue),
            rec::field("discountType", &T::discountType),
            rec::field("minValue", &T::minValue),
            rec::field("maxValue", &T::maxValue),
            rec::field("buyQuantity", &T::buyQuantity),
            rec::field("getQuantity", &T::getQuantity),
            rec::field("getProductProductUnitId", &T::getProductProductUnitId),
            rec::field("getProductGroupId", &T::getProductGroupId),
            rec::field("buyProductProductUnitId", &T::buyProductProductUnitId),
            rec::field("buyProductGroupId", &T::buyProductGroupId),
            rec::field("conditionGetContent", &T::conditionGetContent),
            rec::field("conditionBuyContent", &T::conditionBuyContent),
            rec::field("conditionGetType", &T::conditionGetType),
            rec::field("conditionBuyType", &T::conditionBuyType),
        };
    }
};

bool isNone(const QJsonValue &v)
{
    return v.isNull() || v.isUndefined();
}

bool wrongKind(rec::ReadContext &ctx, const char *key, const char *expected)
{
    ctx.path.append(QLatin1String(key));
    ctx.fail(QStringLiteral("expected %1").arg(QLatin1String(expected)));
    ctx.path.removeLast();
    return false;
}

// Money: a number, its fraction cut (150000.7 is 150000).
bool readWhole(const QJsonValue &v, const char *key, std::optional<qint64> &out, rec::ReadContext &ctx)
{
    if (isNone(v)) {
        out.reset();
        return true;
    }
    if (!v.isDouble())
        return wrongKind(ctx, key, "a number");
    const double d = std::trunc(v.toDouble());
    if (std::fabs(d) > 9.2e18)
        return wrongKind(ctx, key, "a number in range");
    out = qint64(d);
    return true;
}

// The percent: a whole number, or the decimal text this record writes ("15"), so that a tier
// sent back as it was sent reads the same.
bool readPercent(const QJsonValue &v, std::optional<int> &out, rec::ReadContext &ctx)
{
    if (isNone(v)) {
        out.reset();
        return true;
    }
    if (v.isString()) {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        if (!ok)
            return wrongKind(ctx, "discountPercent", "a whole number or its decimal text");
        out = n;
        return true;
    }
    if (!v.isDouble() || std::trunc(v.toDouble()) != v.toDouble() || std::fabs(v.toDouble()) > 2.0e9)
        return wrongKind(ctx, "discountPercent", "a whole number or its decimal text");
    out = int(v.toDouble());
    return true;
}

// The discount kind: the back-end's truth value (true: by percent), or the 0 or 1 this record
// writes. Without one, the amounts decide: a discount value of 0 is a percent tier; so is a tier
// whose percent is set and whose value is absent or repeats the percent (the written form of a
// percent tier), which would otherwise come back as an amount of that many money units.
bool readDiscountType(const ConditionWire &w, const PromotionCondition &tier, int &out, rec::ReadContext &ctx)
{
    const QJsonValue &v = w.discountType;
    if (v.isBool()) {
        out = v.toBool() ? PromotionCondition::ByPercent : PromotionCondition::ByAmount;
        return true;
    }
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d != 0 && d != 1)
            return wrongKind(ctx, "discountType", "a truth value, 0 or 1");
        out = int(d);
        return true;
    }
    if (!isNone(v))
        return wrongKind(ctx, "discountType", "a truth value, 0 or 1");
    const bool percentSet = tier.discountPercent.value_or(0) != 0;
    if (tier.discountValue && *tier.discountValue == 0)
        out = PromotionCondition::ByPercent;
    else if (percentSet && (!tier.discountValue || *tier.discountValue == *tier.discountPercent))
        out = PromotionCondition::ByPercent;
    else
        out = PromotionCondition::ByAmount;
    return true;
}

std::optional<PromotionCondition> fromWire(const ConditionWire &w, rec::ReadContext &ctx)
{
    PromotionCondition t;
    t.type = w.type;
    t.desc = w.desc;
    if (!readPercent(w.discountPercent, t.discountPercent, ctx)
        || !readWhole(w.discountValue, "discountValue", t.discountValue, ctx)
        || !readWhole(w.minValue, "minValue", t.minValue, ctx) || !readWhole(w.maxValue, "maxValue", t.maxValue, ctx))
        return std::nullopt;
    if (!readDiscountType(w, t, t.discountType, ctx))
        return std::nullopt;
    t.getProductProductUnitId = w.getProductProductUnitId;
    t.getProductGroupId = w.getProductGroupId;
    t.getQuantity = w.getQuantity;
    t.buyProductProductUnitId = w.buyProductProductUnitId;
    t.buyProductGroupId = w.buyProductGroupId;
    t.buyQuantity = w.buyQuantity;
    t.conditionGetContent = w.conditionGetContent;
    t.conditionBuyContent = w.conditionBuyContent;
    return t;
}

QJsonValue wholeOrNull(const std::optional<qint64> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

ConditionWire toWire(const PromotionCondition &t)
{
    ConditionWire w;
    w.type = t.type;
    w.desc = t.desc.value_or(QString());
    w.discountPercent = QString::number(t.discountPercent.value_or(0));
    // The back-end takes the value for both kinds: a percent tier repeats its percent there.
    if (t.discountValue && *t.discountValue != 0)
        w.discountValue = QJsonValue(*t.discountValue);
    else
        w.discountValue = t.discountPercent ? QJsonValue(qint64(*t.discountPercent)) : QJsonValue(QJsonValue::Null);
    w.discountType = t.discountType;
    w.minValue = wholeOrNull(t.minValue);
    w.maxValue = wholeOrNull(t.maxValue);
    w.buyQuantity = t.buyQuantity;
    w.getQuantity = t.getQuantity;
    w.getProductProductUnitId = t.getProductProductUnitId;
    w.getProductGroupId = t.getProductGroupId;
    w.buyProductProductUnitId = t.buyProductProductUnitId;
    w.buyProductGroupId = t.buyProductGroupId;
    w.conditionGetContent = t.conditionGetContent;
    w.conditionBuyContent = t.conditionBuyContent;
    w.conditionGetType = t.conditionGetType();
    w.conditionBuyType = t.conditionBuyType();
    return w;
}

} // namespace

PromotionCondition PromotionCondition::fromType(PromotionTypeEnum::Value kind)
{
    PromotionCondition t;
    t.type = promotionTypeCode(kind);
    t.discountType = ByPercent;
    return t;
}

} // namespace qorv::promotion

namespace qorv::rec {

using promotion::ConditionWire;

bool Kind<promotion::PromotionCondition>::read(
    const QJsonValue &v, promotion::PromotionCondition &out, ReadContext &ctx)
{
    if (!v.isObject())
        return detail::wrongKind(ctx, "an object", v);
    ConditionWire w;
    if (!readRecord(v.toObject(), w, ctx))
        return false;
    auto tier = promotion::fromWire(w, ctx);
    if (!tier)
        return false;
    out = std::move(*tier);
    return true;
}

void Kind<promotion::PromotionCondition>::write(JsonWriter &w, const promotion::PromotionCondition &v)
{
    writeRecord(w, promotion::toWire(v));
}

QVariant Kind<promotion::PromotionCondition>::toVariant(const promotion::PromotionCondition &v)
{
    return recordToVariant(promotion::toWire(v));
}

} // namespace qorv::rec
