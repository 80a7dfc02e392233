#pragma once

#include "createorderstate.h"

namespace qorv {

/// The store's rounding of a money figure (of a quantity with `isQuantity`): CurrencyUtils'
/// rule at the store's scale. A value that is not a number gives 0, an infinite one the money cap.
[[nodiscard]] double rounding(const StoreScales &scales, double x, bool isQuantity = false);

/// The sum of money terms, each taken as the decimal it stands for and added
/// exactly, then rounded at the amount scale: the difference of two large amounts carries no
/// binary noise into the cut.
[[nodiscard]] double sumAtScale(const StoreScales &scales, double a, double b, double c = 0);

/// Tax reduction: 20 % of `rate` applied to `amount`, rounded, negative.
[[nodiscard]] double caculatorVatAmount(const StoreScales &scales, int rate, double amount);

/// VAT of a base at a rate (CurrencyUtils::updateTaxValue: none for the markers -1 to -4), with a
/// base that is not a number read as 0. Not rounded.
[[nodiscard]] double vatOf(double base, int rate);

/// A figure the arithmetic sums without rounding, made safe: not a number gives 0, an infinite
/// value the money cap with its sign.
[[nodiscard]] double finiteMoney(double x);

} // namespace qorv
