/*
 * Builds back-end paths by putting a record id into a fixed template. The results carry no host:
 * BaseRequest::sendRequest joins them directly to the base URL, so the leading slash matters. Ids
 * are not checked, so 0 or a negative id is written as it is. For example, urlGetShiftDetail(42)
 * gives /api/client/page/shift/by-id/42.
 */
#pragma once

#include <QString>

namespace qorv {

/// Paths that end with a record id.
struct ApiUrl
{
    static QString urlGetPrintConfig(qint64 id)
    {
        return QStringLiteral("/api/client/page/config/get-print-config/%1").arg(id);
    }
    static QString urlGetCompanyInfo(qint64 id)
    {
        return QStringLiteral("/api/client/page/config/get-company-configs/%1").arg(id);
    }
    static QString urlGetOwnerInfo(qint64 id) { return QStringLiteral("/api/client/common/get-owner-info/%1").arg(id); }
    static QString urlGetInvoice(qint64 id) { return QStringLiteral("/api/client/page/invoice/by-id/%1").arg(id); }
    static QString urlEditInvoice(qint64 id) { return QStringLiteral("/api/client/page/invoice/modify/%1").arg(id); }
    static QString urlGetWarehouseDetail(qint64 id)
    {
        return QStringLiteral("/api/page/rs-inoutward/by-id/%1").arg(id);
    }
    static QString urlGetShiftDetail(qint64 id) { return QStringLiteral("/api/client/page/shift/by-id/%1").arg(id); }
    static QString urlDeletePrinter(qint64 id)
    {
        return QStringLiteral("/api/client/page/print-setting/delete/%1").arg(id);
    }
};

} // namespace qorv
