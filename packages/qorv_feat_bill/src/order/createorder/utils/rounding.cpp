#include "rounding.h"

#include "utils/convertdecimal.h"
#include "utils/currencyutils.h"

#include <cmath>
#include <cstdint>

namespace qorv {

namespace {
constexpr double kPow10[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
// Scaled sums stay exact below 2^53.
constexpr double kExactLimit = 9007199254740992.0;
} // namespace

double rounding(const StoreScales &scales, double x, bool isQuantity)
{
    const auto scale = isQuantity ? scales.roundScaleQuantity : scales.roundScaleAmount;
    return CurrencyUtils::roundToScale(ConvertDecimal::d(x), scale);
}

double sumAtScale(const StoreScales &scales, std::initializer_list<double> terms)
{
    const int scale = scales.roundScaleAmount.value_or(CurrencyUtils::kDefaultDecimals);
    double plain = 0;
    bool exact = scale >= 0 && scale <= 10;
    const double unit = exact ? kPow10[scale] : 1;
    double scaled = 0;
    for (const double t : terms) {
        const double r = rounding(scales, t);
        plain += r;
        if (exact) {
            // A rounded term is within a hair of a whole number of units: take that number.
            const double n = std::nearbyint(r * unit);
            if (std::fabs(n) >= kExactLimit || std::fabs(scaled + n) >= kExactLimit)
                exact = false;
            else
                scaled += n;
        }
    }
    return exact ? rounding(scales, scaled / unit) : rounding(scales, plain);
}

double caculatorVatAmount(const StoreScales &scales, int rate, double amount)
{
    return rounding(scales, -(finiteMoney(amount) * (double(rate) / 100) * 0.2));
}

double vatOf(double base, int rate)
{
    return rate > 0 ? finiteMoney(base) * double(rate) / 100 : 0.0;
}

double finiteMoney(double x)
{
    if (std::isnan(x))
        return 0;
    if (std::isinf(x))
        return x > 0 ? CurrencyUtils::kMaxMoney : -CurrencyUtils::kMaxMoney;
    return x;
}

} // namespace qorv
