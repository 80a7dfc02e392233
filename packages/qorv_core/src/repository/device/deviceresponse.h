#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The device registered under a name: its code as a text of at least three digits ("007"),
/// empty when the answer has none.
struct DeviceResponse
{
    QString taxCode;
    QString name;
    QString deviceCode;

    /// "deviceCode" arrives as a whole number (or a text of digits) and is kept padded to three digits.
    static bool afterRead(DeviceResponse &device, const QJsonObject &o, rec::ReadContext &ctx);
    static QString codeText(qint64 code) { return QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0')); }

    static constexpr auto fields()
    {
        using D = DeviceResponse;
        return std::tuple{
            rec::field("taxCode", &D::taxCode), rec::field("name", &D::name),
            rec::field("deviceCode", &D::deviceCode).writeOnly(), // read by afterRead
        };
    }
};

} // namespace qorv
