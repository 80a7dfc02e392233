#pragma once

#include "platform/record/record.h"

#include <QVariantMap>

#include <optional>

namespace qorv {

/// The tax reduction of a bill as the tax-reduction page is given it and closes with it: the
/// pre-tax base (0 in the result), the reduction as a positive amount, the deduction rate in
/// percent (none: not chosen) and whether the reduction applies.
struct DiscountVatModel
{
    double totalPreTax = 0;
    double discountVatAmount = 0;
    std::optional<int> discountVatRate;
    bool haveDiscountVat = false;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("totalPreTax", &DiscountVatModel::totalPreTax),
            rec::field("discountVatAmount", &DiscountVatModel::discountVatAmount),
            rec::field("discountVatRate", &DiscountVatModel::discountVatRate),
            rec::field("haveDiscountVat", &DiscountVatModel::haveDiscountVat),
        };
    }

    /// The page's "model" property (a map with the keys above; a missing or null rate is none,
    /// a base or amount that is not a finite number is 0).
    [[nodiscard]] static DiscountVatModel fromVariant(const QVariant &value);
    /// The map the page closes with, under the keys above in their order.
    [[nodiscard]] QVariantMap toVariant() const;
};

} // namespace qorv
