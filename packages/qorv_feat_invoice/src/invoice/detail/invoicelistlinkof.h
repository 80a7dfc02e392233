#pragma once

#include "invoicelistlink.h"

namespace qorv {
class Registry;
}

namespace qorv::invoice {

/// The link to the invoice list registered in `registry` (an empty link when none is).
[[nodiscard]] InvoiceListLink listLinkOf(Registry &registry);

} // namespace qorv::invoice
