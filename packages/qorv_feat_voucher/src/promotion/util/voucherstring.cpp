/*
 * Builds the display texts of a promotion from its goods, status, kind, validity and discount
 * tiers. Fixed wording goes through tr_, while codes, names and dates from the data are converted
 * or passed on as they are. The time-condition texts share one helper that filters by condition
 * type and takes a function for showing each value; the weekday text has its own loop because it
 * accepts only a single matching condition. Absent or unknown input mostly ends in an empty text.
 */
#include "voucherstring.h"

#include "util/weekdays.h"

#include "datefilter/timefilterdatetimeext.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"
#include "utils/dateutils.h"

#include <functional>

namespace qorv::promotion {

namespace {
const QString kJoin = QStringLiteral(", ");
// Serves both to build the promotion type label and to split it again, so the two uses must keep
// the same separator.
const QString kDash = QStringLiteral(" - ");

// The values of every condition of `type`, each condition's joined by ", ", run together.
QString joinedValues(const QList<PromotionExtTimeCondition> &conditions, const QString &type,
    const std::function<QString(const QString &)> &shown)
{
    QString out;
    for (const PromotionExtTimeCondition &c : conditions) {
        if (c.type != type)
            continue;
        QStringList values;
        for (const QString &v : c.values)
            values << shown(v);
        // An empty value list adds nothing, and no separator is put between two conditions: "1, 2"
        // followed by "5" reads "1, 25".
        out += values.join(kJoin);
    }
    return out;
}
} // namespace

QString VoucherString::getProducts(const QList<OrderProductMB> &products)
{
    QStringList out;
    for (const OrderProductMB &p : products)
        out << p.productCode + kDash + p.productName;
    return out.join(kJoin);
}

QString VoucherString::getProductGroups(const QList<ProductGroup> &groups)
{
    QStringList out;
    for (const ProductGroup &g : groups)
        out << g.name;
    return out.join(kJoin);
}

QString VoucherString::getProductType(std::optional<int> kind)
{
    // An optional without a value equals neither number, so an unset kind falls through to the
    // empty text.
    if (kind == 1)
        return tr_(QStringLiteral("promotion_product"));
    if (kind == 0)
        return tr_(QStringLiteral("promotion_productGroup"));
    return {};
}

std::optional<QString> VoucherString::getProductProductGroups(
    const QList<OrderProductMB> &products, const QList<ProductGroup> &groups)
{
    // Products take precedence: when both lists are filled, the groups are left out of the text.
    if (!products.isEmpty())
        return getProducts(products);
    if (!groups.isEmpty())
        return getProductGroups(groups);
    return std::nullopt;
}

QString VoucherString::getStatusVoucher(std::optional<int> status)
{
    if (status == 0)
        return tr_(QStringLiteral("promotion_notActive"));
    if (status == 1)
        return tr_(QStringLiteral("promotion_active"));
    return {};
}

QString VoucherString::getPromotionType(std::optional<PromotionTypeEnum::Value> kind, std::optional<bool> primary)
{
    QString label;
    // An unset kind is handled as t300, whose label is the prompt to choose a type.
    switch (kind.value_or(PromotionTypeEnum::t300)) {
    case PromotionTypeEnum::t100:
        label = tr_(QStringLiteral("promotion_promotionCart")) + kDash + tr_(QStringLiteral("promotion_type100"));
        break;
    case PromotionTypeEnum::t102:
        label = tr_(QStringLiteral("promotion_promotionCart")) + kDash + tr_(QStringLiteral("promotion_type102"));
        break;
    case PromotionTypeEnum::t200:
        label = tr_(QStringLiteral("promotion_promotionProduct")) + kDash + tr_(QStringLiteral("promotion_type200"));
        break;
    case PromotionTypeEnum::t300: label = tr_(QStringLiteral("promotion_selectType")); break;
    }
    // The t300 label is built without the separator, so it is returned whole even when one half is
    // asked for, unless its translation contains " - ".
    if (!primary || !label.contains(kDash))
        return label;
    // The two halves are cut at different separators, last here and first below. For "A - B - C"
    // this gives "C" and the other gives "A", so a translation that itself contains " - " loses
    // its middle in both.
    if (*primary)
        return label.mid(label.lastIndexOf(kDash) + kDash.size());
    return label.left(label.indexOf(kDash));
}

QString VoucherString::getApplyTime(const QDateTime &start, const QDateTime &end, const QString &pattern)
{
    QString out
        = tr_(QStringLiteral("promotion_from")) + QLatin1Char(' ') + TimeFilterDateTimeExt::toStr(start, pattern);
    // An invalid end means the promotion is open-ended, so the text stops after the start date.
    if (end.isValid())
        out += QLatin1Char(' ') + tr_(QStringLiteral("promotion_to")) + QLatin1Char(' ')
            + TimeFilterDateTimeExt::toStr(end, pattern);
    return out;
}

QString VoucherString::getIgnoreCondition(const QList<PromotionExtTimeCondition> &conditions)
{
    // Stored dates are turned to day-first order one by one before joining: "2024-03-05" is shown
    // as "05/03/2024".
    return joinedValues(conditions, PromotionExtTimeCondition::kIgnoreDays, &VoucherString::revertDateTime);
}

QString VoucherString::revertDateTime(const QString &date)
{
    if (date.isEmpty())
        return {};
    const QDateTime day = convertStringToDate(date, QStringLiteral("yyyy-MM-dd"));
    // A text this form did not write is shown as it came rather than as nothing.
    return day.isValid() ? convertDateToString(day, QStringLiteral("dd/MM/yyyy")) : date;
}

QString VoucherString::getWeekdaysCondition(const QList<PromotionExtTimeCondition> &conditions)
{
    const PromotionExtTimeCondition *weekdays = nullptr;
    for (const PromotionExtTimeCondition &c : conditions) {
        if (c.type != PromotionExtTimeCondition::kWeekdays)
            continue;
        // A second weekday condition makes the choice ambiguous, so the result is empty rather
        // than the first one's days.
        if (weekdays)
            return {};
        weekdays = &c;
    }
    if (!weekdays)
        return {};
    QStringList out;
    for (const QString &code : weekdays->values) {
        // A code without a label is shown as it came.
        const QString label = WeekDays::labelOf(code);
        out << (label.isEmpty() ? code : label);
    }
    return out.join(kJoin);
}

QString VoucherString::getExtTimeCondition(const QList<PromotionExtTimeCondition> &conditions, const QString &type)
{
    return joinedValues(conditions, type, [](const QString &v) { return v; });
}

QString VoucherString::getTierDiscount(const PromotionCondition &tier)
{
    // The tier's discount type alone decides which value is read; a percent tier without a percent
    // gives an empty text even if an amount is set.
    if (tier.isPercent()) {
        if (!tier.discountPercent)
            return {};
        return QString::number(*tier.discountPercent) + tr_(QStringLiteral("bills_percentSpace"));
    }
    if (!tier.discountValue)
        return {};
    return CurrencyUtils::formatCurrency(double(*tier.discountValue)) + tr_(QStringLiteral("bills_vnd"));
}

} // namespace qorv::promotion
