#pragma once

#include "platform/record/record.h"

namespace qorv::invoice {

/// One invoice to publish: its id and its key at the e-invoice service, spelled `invoiceIKey`.
struct InvoiceRequestPublish
{
    qint64 invoiceId = 0;
    QString invoiceIKey;

    friend bool operator==(const InvoiceRequestPublish &, const InvoiceRequestPublish &) = default;

    static constexpr auto fields()
    {
        using T = InvoiceRequestPublish;
        return std::tuple{
            rec::field("invoiceId", &T::invoiceId),
            rec::field("invoiceIKey", &T::invoiceIKey),
        };
    }
};

} // namespace qorv::invoice
