#pragma once

#include "platform/record/record.h"

#include <optional>

namespace qorv {

/// The argument and the result of the money and percent editor: the opener fills it, the editor
/// hands the same record back filled in when the cashier confirms.
struct UpdateMoneyOrderModel
{
    /// The starting number; on return the confirmed one (money in value mode, the percent in
    /// percent mode).
    std::optional<double> value;
    /// The VAT rate attached to the value; the editor's VAT line changes it.
    std::optional<int> vatRate;
    /// Offers the value/percent switch and applies the maximum.
    bool allowPercent = false;
    /// The store's invoice type as the opener passes it; the VAT line needs 2.
    int invoiceType = 0;
    /// The largest value taken in value mode.
    std::optional<double> maxValue;
    /// The starting percent (the editor then starts in percent mode); on return the whole
    /// percent in percent mode, none in value mode.
    std::optional<int> percent;
    /// The opener wants the VAT line.
    bool showVat = false;
    /// The keypad offers a decimal point.
    bool allowDecimal = false;
    /// The discount name; on return the name field's trimmed text.
    std::optional<QString> name;

    friend bool operator==(const UpdateMoneyOrderModel &, const UpdateMoneyOrderModel &) = default;

    static constexpr auto fields()
    {
        using T = UpdateMoneyOrderModel;
        return std::tuple{
            rec::field("value", &T::value),
            rec::field("vatRate", &T::vatRate),
            rec::field("allowPercent", &T::allowPercent),
            rec::field("invoiceType", &T::invoiceType),
            rec::field("maxValue", &T::maxValue),
            rec::field("percent", &T::percent),
            rec::field("showVat", &T::showVat),
            rec::field("allowDecimal", &T::allowDecimal),
            rec::field("name", &T::name),
        };
    }
};

} // namespace qorv
