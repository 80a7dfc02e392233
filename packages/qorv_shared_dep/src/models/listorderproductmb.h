#pragma once

#include "orderproductmb.h"
#include "quantitymap.h"

namespace qorv {

/// What a list of order lines (a cart) gives as a whole.
struct ListOrderProductMB
{
    /// The quantities that go to a processing area, by product unit: goods and promotion lines
    /// with a processing area, and by the same rule the gift lines of every line. Toppings and
    /// lines of kinds 3 and 4 never count. The selling logic compares the map of a bill as taken
    /// over with the current one to tell whether the kitchen part changed.
    [[nodiscard]] static QuantityMap toMapQuantity(const QList<std::shared_ptr<OrderProductMB>> &lines);
};

} // namespace qorv
