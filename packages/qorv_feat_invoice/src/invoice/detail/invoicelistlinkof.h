#pragma once

#include "invoicelistlink.h"

#include "controller/services.h"

#include <QUrl>

#include <functional>

namespace qorv {
class Registry;
}

namespace qorv::invoice {

struct InvoiceDetailPane;

/// The link to the invoice list registered in `registry` (an empty link when none is). It holds
/// the list weakly: a list that closed meanwhile is left alone.
[[nodiscard]] InvoiceListLink listLinkOf(Registry &registry);
/// The wide list's detail pane: the detail page, and the controller of one invoice registered
/// under the invoice id's text (forgetting drops it, so the next opening loads it afresh).
[[nodiscard]] InvoiceDetailPane detailPaneOf(const Services &services);

} // namespace qorv::invoice
