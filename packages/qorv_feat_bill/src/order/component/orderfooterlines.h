#pragma once

#include "createorder/utils/createorderstate.h"
#include "ordercomponent.h"
#include "platform/record/record.h"
#include "updatemoneyordermodel.h"

#include <optional>

namespace qorv {

/// One line of the order footer as its view draws it (rec::toVariantMap gives QML its keys).
struct OrderFooterLine
{
    bool shown = false;
    QString detail; ///< after the label: the VAT rate in brackets, or ""
    QString value;  ///< the value as shown

    friend bool operator==(const OrderFooterLine &, const OrderFooterLine &) = default;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("shown", &OrderFooterLine::shown),
            rec::field("detail", &OrderFooterLine::detail),
            rec::field("value", &OrderFooterLine::value),
        };
    }
};

/// The order-discount line of the footer: what it shows, the editor it opens and how the
/// editor's answer becomes the bill's discount. The create-order controller only forwards.
struct UpdateDiscountOrder
{
    /// Shown with a cart and the order discount allowed; the rate in brackets in invoice type 2
    /// when the discount carries one; "- " and the discount as money when there is one.
    [[nodiscard]] static OrderFooterLine line(const CreateOrderState &s);
    /// The editor's argument: the bill's discount (money and percent), the goods amount as the
    /// maximum, the switch and the VAT line on, the discount line's name.
    [[nodiscard]] static UpdateMoneyOrderModel editorModel(const CreateOrderState &s);
    /// The editor's sheet: a second display, two thirds of the window high.
    [[nodiscard]] static OrderSheetOptions sheetOptions(double windowHeight);
    /// Takes the editor's answer: rate, percent, money (a percent of the goods amount when a
    /// percent is set), the name of the discount line; then the whole chain. The discount is held
    /// between 0 and the goods amount and a percent between 0 and 100, whatever the answer says.
    /// Returns the chain's warning (a tiered discount that stopped applying), for the caller.
    [[nodiscard]] static std::optional<double> apply(CreateOrderState &s, const UpdateMoneyOrderModel &answer);
};

/// The VAT-rate line of the footer (one VAT rate for the bill).
struct SelectVatCompoment
{
    /// Shown in invoice type 1 with a cart, not for fuel; the rate's short title ("" while none
    /// is chosen).
    [[nodiscard]] static OrderFooterLine line(const CreateOrderState &s);
    /// The rate picked: the bill's rate and its VAT on the pre-tax amount less the discount (none
    /// for a rate not above 0), then the tail of the chain. False, and nothing changed, for a
    /// rate that is neither a table marker (-1 to -4) nor a percent from 0 to 100.
    static bool apply(CreateOrderState &s, int rate);
};

} // namespace qorv
