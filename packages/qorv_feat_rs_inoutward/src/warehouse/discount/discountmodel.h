#pragma once

#include "platform/record/record.h"

#include <QMetaType>

namespace qorv::warehouse {

/// The discount page's argument and its result: the discount as an amount or as a percentage
/// (a result carries exactly one of them), the largest amount allowed and a tax value carried
/// through unchanged.
struct DiscountModel
{
    double customMaxValue = 0; ///< the largest amount (the document's goods amount)
    std::optional<double> currentDiscount;
    std::optional<double> currentPercent;
    std::optional<int> taxCurrent;

    friend bool operator==(const DiscountModel &, const DiscountModel &) = default;

    static constexpr auto fields()
    {
        using T = DiscountModel;
        return std::tuple{
            rec::field("CustomMaxValue", &T::customMaxValue),
            rec::field("CurrentDiscount", &T::currentDiscount),
            rec::field("CurrentPercent", &T::currentPercent),
            rec::field("TaxCurrent", &T::taxCurrent),
        };
    }
};

} // namespace qorv::warehouse

Q_DECLARE_METATYPE(qorv::warehouse::DiscountModel)
