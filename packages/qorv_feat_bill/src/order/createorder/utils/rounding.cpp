/*
 * Brings bill figures to the store's amount or quantity scale; sums and tax figures pass through
 * finiteMoney first, so one NaN or infinite term cannot spoil a whole total.
 */
#include "rounding.h"

#include "utils/convertdecimal.h"
#include "utils/currencyutils.h"

#include <cmath>

namespace qorv {

double rounding(const StoreScales &scales, double x, bool isQuantity)
{
    const auto scale = isQuantity ? scales.roundScaleQuantity : scales.roundScaleAmount;
    return CurrencyUtils::roundToScale(ConvertDecimal::d(x), scale);
}

double sumAtScale(const StoreScales &scales, double a, double b, double c)
{
    return CurrencyUtils::roundSumToScale({finiteMoney(a), finiteMoney(b), finiteMoney(c)}, scales.roundScaleAmount);
}

double caculatorVatAmount(const StoreScales &scales, int rate, double amount)
{
    // At rate 10 an amount of 100000 gives 100000 * 0.1 * 0.2 = 2000, returned as -2000 so callers
    // can add it.
    return rounding(scales, -(finiteMoney(amount) * (double(rate) / 100) * 0.2));
}

double vatOf(double base, int rate)
{
    return CurrencyUtils::updateTaxValue(finiteMoney(base), rate);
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
