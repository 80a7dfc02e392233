/*
 * Connects the invoice list and the detail in both directions, as closures: some call back into
 * the list, others make or drop a detail controller by invoice id.
 */
#include "invoicelistlinkof.h"

#include "invoicesdetailctrlimp.h"

#include "list/invoicesctrl.h"
#include "list/invoicesctrlimp.h"

#include "platform/registry/registry.h"

#include <QPointer>

namespace qorv::invoice {

InvoiceListLink listLinkOf(Registry &registry)
{
    const QPointer<InvoicesCtrl> list = registry.find<InvoicesCtrl>();
    if (!list)
        return {};
    InvoiceListLink link;
    // The list may close after the link is made, so each closure checks its own weak pointer when
    // called.
    link.onRefresh = [list]() -> QCoro::Task<> {
        if (list)
            co_await list->onRefresh();
    };
    link.setLoading = [list](bool on) {
        if (list)
            list->setLoading(on);
    };
    link.closeDetailPane = [list] {
        if (list)
            list->closeDetailPane();
    };
    return link;
}

InvoiceDetailPane detailPaneOf(const Services &services)
{
    InvoiceDetailPane pane;
    pane.page = InvoicesDetailCtrlImp::page();
    // `services` is captured by copy, since the pane outlives this call. The list is looked up
    // again at each opening.
    pane.obtain = [services](qint64 id) -> QObject * {
        Registry &registry = *services.registry;
        return InvoicesDetailCtrlImp::obtain(
            id, services, InvoicesDetailCtrlImp::sharedEmailState(registry), listLinkOf(registry));
    };
    pane.forget = [services](qint64 id) { services.registry->remove<InvoicesDetailCtrl>(QString::number(id)); };
    return pane;
}

} // namespace qorv::invoice
