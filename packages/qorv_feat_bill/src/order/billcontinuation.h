#pragma once

#include "models/ordermodelbe.h"
#include "models/ordermodelmb.h"

namespace qorv {

/// A stored bill as the create-order screen continues it: the cart's copy of the whole bill
/// (line ids, toppings, gifts, kitchen counters, processing areas) without its discount carriers
/// and notes (kinds 3 and 4), which the screen makes again. The bill detail and the table page
/// both continue bills through it.
[[nodiscard]] OrderModelMB continuationOf(const OrderModelBE &bill);

} // namespace qorv
