#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The invoice package's route list, under the invoice place of the route table. Its pages bring
/// their routes; until then the table's pending routes keep their names.
struct RoutePageInvoice
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("invoice");
    /// The invoice list, which the home screen's e-invoice button opens.
    static inline const QString invoicesRoute = QStringLiteral("/invoices");
    /// The invoice editor; its argument is the invoice to edit.
    static inline const QString editInvoiceRoute = QStringLiteral("/edit_invoice");

    static QList<RouteDef> route();
};

/// Registers the invoice package: its routes (and, through them, its page controllers).
void registerInvoice(AppRegistration &app);

} // namespace qorv
