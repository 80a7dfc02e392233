/*
 * Fills convertRate from the raw JSON, because the field table only writes it; absent or null
 * leaves it unset, and an unusable value puts its key on the error path.
 */
#include "conversionunit.h"

#include <QJsonValue>

#include <cmath>

namespace qorv::product {

bool ConversionUnit::afterRead(ConversionUnit &u, const QJsonObject &o, rec::ReadContext &ctx)
{
    const QJsonValue rate = o.value(QLatin1String("convertRate"));
    u.convertRate.reset();
    if (rate.isUndefined() || rate.isNull())
        return true;
    if (rate.isDouble()) {
        u.convertRate = rate.toDouble();
        return true;
    }
    if (rate.isString()) {
        bool ok = false;
        const double value = rate.toString().trimmed().toDouble(&ok);
        if (ok && std::isfinite(value)) {
            u.convertRate = value;
            return true;
        }
    }
    ctx.path.append(QStringLiteral("convertRate"));
    return ctx.fail(QStringLiteral("expected a number or a numeric text"));
}

} // namespace qorv::product
