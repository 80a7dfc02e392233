/*
 * Gives the request paths of the invoice package, the fixed ones as constants and the two that
 * carry an invoice id through ApiUrl.
 */
#pragma once

#include "request/apiurl.h"

#include <QString>

namespace qorv::invoice {

/// The invoice paths (the detail and edit paths are the request framework's shared ones).
struct InvoiceUrl
{
    // Has to stay above the constants that join it, since they are initialized in the order
    // written.
    static inline const QString kPrefix = QStringLiteral("/api/client/page/invoice/");
    static inline const QString kGetWithPaging = kPrefix + QStringLiteral("get-with-paging");
    static inline const QString kPublish = kPrefix + QStringLiteral("publish");
    static inline const QString kSendMail = kPrefix + QStringLiteral("send-mail");
    static inline const QString kViewPdf = kPrefix + QStringLiteral("view-pdf");
    // Written in full because customers lie outside the invoice prefix.
    static inline const QString kCustomers = QStringLiteral("/api/client/page/customer/get-all-with-paging");

    [[nodiscard]] static QString byId(qint64 id) { return ApiUrl::urlGetInvoice(id); }
    [[nodiscard]] static QString modify(qint64 id) { return ApiUrl::urlEditInvoice(id); }
};

} // namespace qorv::invoice
