#pragma once

#include "models/orderproductmb.h"

#include <QString>

namespace qorv {

/// The toppings of a line as its topping box writes them: in order, each "x" + its quantity
/// (grouped; the shown quantity when there is one) + " " + its name, joined by " - ".
[[nodiscard]] QString toppingTextOf(const OrderProductMB &line);

} // namespace qorv
