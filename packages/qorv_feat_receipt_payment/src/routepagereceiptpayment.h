#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The cash book's route list, under the receipt_payment place of the route table. Its pages
/// bring their routes; until then the table's pending routes keep their names.
struct RoutePageReceiptPayment
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("receipt_payment");

    /// The cash book: the list on a phone, list and form side by side on a tablet or desktop.
    static inline const QString receiptPaymentRoute = QStringLiteral("/receipt_payment");
    /// A phone's form: a ReceiptPaymentByIdRequest as the argument (`type` alone: a new entry).
    static inline const QString createReceiptPaymentRoute = QStringLiteral("/create_receipt_payment");

    // The pages' resource URLs, each under its route's line:
    // the list's pages (qrc:/Qorv/ReceiptPayment/qml/receiptpayment/list/...).

    // the form's page (qrc:/Qorv/ReceiptPayment/qml/receiptpayment/form/...).
    /// The phone's form page; the wide page embeds ReceiptPaymentForm.qml of the same folder.
    static inline const QUrl createReceiptPaymentPage
        = QUrl(QStringLiteral("qrc:/Qorv/ReceiptPayment/qml/receiptpayment/form/CreateReceiptPaymentPage.qml"));

    static QList<RouteDef> route();
};

/// Registers the cash-book package: its routes (and, through them, its page controllers).
void registerReceiptPayment(AppRegistration &app);

} // namespace qorv
