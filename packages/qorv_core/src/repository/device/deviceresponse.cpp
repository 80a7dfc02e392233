/*
 * Reads the device code by hand, since its field is write-only for the record reader: a number or
 * a digit text becomes a padded text, and anything else fails the read.
 */
#include "deviceresponse.h"

#include "platform/record/recordio.h"

#include <cmath>

namespace qorv {

bool DeviceResponse::afterRead(DeviceResponse &device, const QJsonObject &o, rec::ReadContext &ctx)
{
    const QJsonValue v = o.value(QLatin1String("deviceCode"));
    // Cleared first, so a missing or null code succeeds with an empty text.
    device.deviceCode.clear();
    if (v.isNull() || v.isUndefined())
        return true;
    const auto refuse = [&ctx](const QString &what) {
        // The path names the field only while the error is recorded, then returns to what the
        // caller had.
        ctx.path.append(QStringLiteral("deviceCode"));
        ctx.fail(what);
        ctx.path.removeLast();
        return false;
    };
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Up to 9.0e15 a double holds whole numbers exactly. 7 becomes "007"; 7.5 and -1 are
        // refused.
        if (std::trunc(d) != d || d < 0 || d > 9.0e15)
            return refuse(QStringLiteral("expected a whole number not below 0, got %1").arg(d));
        device.deviceCode = codeText(v.toInteger());
        return true;
    }
    if (v.isString()) {
        const QString text = v.toString().trimmed();
        // Fifteen digits always fit a qint64. Going through the number drops extra zeros: "0012"
        // becomes "012".
        bool ok = !text.isEmpty() && text.size() <= 15;
        for (const QChar c : text)
            ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!ok)
            return refuse(QStringLiteral("expected digits, got \"%1\"").arg(v.toString()));
        device.deviceCode = codeText(text.toLongLong());
        return true;
    }
    return refuse(QStringLiteral("expected a whole number"));
}

} // namespace qorv
