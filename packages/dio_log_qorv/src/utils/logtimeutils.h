#pragma once

#include <QDateTime>
#include <QString>

namespace qorv {

/// The two time texts of the HTTP log.
class LogTimeUtils
{
public:
    /// Below 10: "0" and the digit; otherwise the digits.
    [[nodiscard]] static QString twoNum(int n);
    /// 2024.05.07-09:03:05:7 (the millisecond without leading zeros).
    [[nodiscard]] static QString getTimeStr(const QDateTime &t);
    /// 09:03:05
    [[nodiscard]] static QString getTimeStr1(const QDateTime &t);
};

} // namespace qorv
