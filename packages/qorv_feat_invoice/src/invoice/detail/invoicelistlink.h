#pragma once

#include <QCoroTask>

#include <functional>

namespace qorv::invoice {

/// What the detail and the editor ask of the invoice list they were opened from. The route table
/// fills it from the list's controller; a test hands its own. An empty entry does nothing.
struct InvoiceListLink
{
    /// The list's first page again, under the list's own loading flag.
    std::function<QCoro::Task<>()> onRefresh;
    /// The list's page-loading flag.
    std::function<void(bool)> setLoading;
    /// The wide window's pane goes back to the list's hint.
    std::function<void()> closeDetailPane;
};

} // namespace qorv::invoice
