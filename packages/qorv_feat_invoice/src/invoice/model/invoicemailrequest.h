#pragma once

#include "platform/record/record.h"

#include <QStringList>

namespace qorv::invoice {

struct InvoiceResponse;

/// The body that mails an invoice: its id, its key (`ikey` here) and the addresses joined by ","
/// with no blank.
struct InvoiceMailRequest
{
    qint64 invoiceId = 0;
    QString ikey;
    QString emails;

    [[nodiscard]] static InvoiceMailRequest of(const InvoiceResponse &invoice, const QStringList &emails);

    friend bool operator==(const InvoiceMailRequest &, const InvoiceMailRequest &) = default;

    static constexpr auto fields()
    {
        using T = InvoiceMailRequest;
        return std::tuple{
            rec::field("invoiceId", &T::invoiceId),
            rec::field("ikey", &T::ikey),
            rec::field("emails", &T::emails),
        };
    }
};

} // namespace qorv::invoice
