#pragma once

#include "controller/createprinterctrl.h"

#include "platform/router/router.h"

#include <QCoroTask>
#include <QUrl>

namespace qorv {

/// Where the printer wizard is shown: the page of "/create_printer" on a phone, a sheet over the
/// printer list on a wide screen. Either way one controller is registered as CreatePrinterCtrl
/// for as long as the wizard is shown.
struct CreatePrinterPages
{
    static inline const QString route = QStringLiteral("/create_printer");

    [[nodiscard]] static QUrl page();
    [[nodiscard]] static QUrl sheet();
    /// The route's entry; the route takes no argument.
    [[nodiscard]] static RouteDef routeDef();

    /// Shows the wizard in a sheet (a third of the window wide on a desktop) and completes when
    /// it closes, created or not.
    static QCoro::Task<> showSheet(Services services, CreatePrinterOptions options = CreatePrinterOptions::platform());
};

} // namespace qorv
