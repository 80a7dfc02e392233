#pragma once

#include "topping/sellingsettings.h"

#include "models/orderproductmb.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qorv {

/// The argument of the order-line editor.
struct LineDetailArgument
{
    /// The cart line to edit. The editor works on a copy and never changes it.
    std::shared_ptr<const OrderProductMB> product;
    /// The bill's settings (modes included); absent: the session's store record, a new bill.
    std::optional<SellingSettings> settings;
    /// Dish cancellation, for a quantity below what the kitchen was told: given the edited line,
    /// completes with the line the cancel dialog gave back, or null when it was cancelled.
    /// Absent: the quantity cannot go below what the kitchen was told.
    std::function<QCoro::Task<std::shared_ptr<OrderProductMB>>(std::shared_ptr<OrderProductMB> line)> cancelDish;
};

} // namespace qorv
