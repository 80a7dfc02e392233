#pragma once

#include <QString>

#include <optional>

namespace qorv {

/// Fixed-width number texts and the MD5 names of the MQTT topics.
class FormatUtils
{
public:
    /// The number (none counts as 0) with "0" put in front up to `width` characters; a longer
    /// text is left whole.
    [[nodiscard]] static QString formatNumber(std::optional<qint64> number, int width);
    /// The number part of local bill codes: width 9.
    [[nodiscard]] static QString formatBillNo(qint64 number) { return formatNumber(number, 9); }
    /// The device code of a store's device: width 3.
    [[nodiscard]] static QString formatDeviceCode(std::optional<qint64> number) { return formatNumber(number, 3); }
    /// The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal characters.
    [[nodiscard]] static QString converMd5(const QString &text);
};

} // namespace qorv
