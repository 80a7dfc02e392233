/*
 * Converts the tax reduction between the QML map and the typed model, replacing unusable numbers
 * on the way in so that the page can calculate without checking them again.
 */
#include "discountvatmodel.h"

#include <cmath>

namespace qorv {

namespace {
double finiteOf(const QVariant &v)
{
    bool ok = false;
    // Conversion can succeed and still give NaN or infinity, hence the second test.
    const double x = v.toDouble(&ok);
    return ok && std::isfinite(x) ? x : 0.0;
}
} // namespace

DiscountVatModel DiscountVatModel::fromVariant(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    DiscountVatModel m;
    m.totalPreTax = finiteOf(map.value(QStringLiteral("totalPreTax")));
    // The sign is dropped: -10000 is read as 10000.
    m.discountVatAmount = std::fabs(finiteOf(map.value(QStringLiteral("discountVatAmount"))));
    if (const QVariant r = map.value(QStringLiteral("discountVatRate")); r.isValid() && !r.isNull()) {
        bool ok = false;
        const int rate = r.toInt(&ok);
        if (ok)
            m.discountVatRate = rate;
    }
    m.haveDiscountVat = map.value(QStringLiteral("haveDiscountVat")).toBool();
    return m;
}

// A missing rate is written as an invalid value under its key, which fromVariant reads back as
// none.
QVariantMap DiscountVatModel::toVariant() const
{
    return {
        {QStringLiteral("totalPreTax"), totalPreTax},
        {QStringLiteral("discountVatAmount"), discountVatAmount},
        {QStringLiteral("discountVatRate"), discountVatRate ? QVariant(*discountVatRate) : QVariant()},
        {QStringLiteral("haveDiscountVat"), haveDiscountVat},
    };
}

} // namespace qorv
