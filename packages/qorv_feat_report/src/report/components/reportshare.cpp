/*
 * Turns two loosely typed QML values into a percentage text, treating whatever does not read as a
 * number as absent.
 */
#include "reportshare.h"

#include <optional>

namespace qorv::report {

namespace {
std::optional<double> numberOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}
} // namespace

QString ReportShare::label(const QVariant &count, const QVariant &allCount)
{
    const auto all = numberOf(allCount);
    const auto c = numberOf(count);
    // Stops a zero total before the division; 1 of 8 goes on to give "12.50%".
    if (!all || *all == 0 || !c)
        return {};
    return QString::number(*c / *all * 100.0, 'f', 2) + QLatin1Char('%');
}

} // namespace qorv::report
