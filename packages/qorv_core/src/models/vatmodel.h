#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One VAT choice of the VAT picker. Rates 0, 5, 8 and 10 are percentages; the negative rates
/// are the special values below.
struct VatModel
{
    static constexpr int NotSubjectToVat = -1;  ///< "KCT"
    static constexpr int VatNotCalculated = -2; ///< "KTT"
    static constexpr int TypedRate = -3;        ///< a rate typed by the user
    static constexpr int NoRateChosen = -4;     ///< the default of a bill

    int rate = 0;
    QString title;  ///< short text or translation key ("0%", "productDetail_noApplyTax")
    QString detail; ///< longer text or translation key

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("rate", &VatModel::rate),
            rec::field("title", &VatModel::title),
            rec::field("detail", &VatModel::detail),
        };
    }
};

} // namespace qorv
