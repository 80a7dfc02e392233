#include "invoicelistlinkof.h"

namespace qorv::invoice {

InvoiceListLink listLinkOf(Registry &)
{
    // The list's controller joins here once the list is in the package.
    return {};
}

} // namespace qorv::invoice
