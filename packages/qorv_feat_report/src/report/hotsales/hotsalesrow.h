#pragma once

#include "platform/record/record.h"

namespace qorv::report {

/// One product of the hot-selling lists as the views show it.
struct HotSalesRow
{
    /// The position from 1.
    QString no;
    QString name;
    /// "" when the product has none.
    QString unitName;
    /// The name and unit made safe for a styled text.
    QString nameHtml;
    QString unitNameHtml;
    /// The revenue grouped ("150,000"), and in the short chart form ("150K", "--" for 0).
    QString amount;
    QString amountShort;
    /// The quantity sold, grouped ("1,500").
    QString quantity;
    QString image;
    /// The figures themselves, for the views that write them their own way.
    double amountValue = 0;
    double quantityValue = 0;

    friend bool operator==(const HotSalesRow &, const HotSalesRow &) = default;

    static constexpr auto fields()
    {
        using S = HotSalesRow;
        return std::tuple{rec::field("no", &S::no), rec::field("name", &S::name), rec::field("unitName", &S::unitName),
            rec::field("nameHtml", &S::nameHtml), rec::field("unitNameHtml", &S::unitNameHtml),
            rec::field("amount", &S::amount), rec::field("amountShort", &S::amountShort),
            rec::field("quantity", &S::quantity), rec::field("image", &S::image),
            rec::field("amountValue", &S::amountValue), rec::field("quantityValue", &S::quantityValue)};
    }
};

} // namespace qorv::report
