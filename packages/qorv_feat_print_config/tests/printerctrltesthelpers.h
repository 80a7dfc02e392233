#pragma once
// What the printer screens' tests share: the process's services with the test's own router, and
// the printer list as its screen registers it, its first page loaded.

#include "controller/listprinterctrlimp.h"

#include "controller/services.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"

#include "demologin.h"

namespace qorv::test {

/// The process's services, navigating on `router`.
inline Services servicesWith(Router *router)
{
    Services s = Services::process();
    s.router = router;
    return s;
}

/// The printer list registered over `services`, once its first page of `expected` printers came.
inline ListPrinterCtrlImp *openPrinterList(const Services &services, int expected = 2)
{
    auto *list = static_cast<ListPrinterCtrlImp *>(
        Registry::instance().put<ListPrinterCtrl>(makeShared<ListPrinterCtrlImp>(services)));
    if (!waitFor([list, expected] { return list->items().size() == expected; }))
        qWarning("the list's first page did not arrive");
    return list;
}

} // namespace qorv::test
