#pragma once

#include "models/vatmodel.h"

#include <QList>
#include <QString>

namespace qorv {

/// The fixed value tables several features show in pickers, in the order they are offered. Each
/// is made (and translated) at first use and kept for the run.
class AppCollection
{
public:
    /// One choice of a picker: its key and the text shown.
    struct Entry
    {
        int key = 0;
        QString text;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    /// VAT-reduction rates: 1, 2, 3 and 5 %.
    static const QList<Entry> &listTaxDeduction();
    /// Customer kinds: customer (1), supplier (3), both (2).
    static const QList<Entry> &listTypeCustomer();
    /// The six VAT choices: 0, 5, 8, 10 %, then not subject to VAT and VAT not calculated.
    static const QList<VatModel> &listVATRate();
    /// States of a simple voucher: running (1), not running (0), paused (2), done (3). A new
    /// voucher offers the first two.
    static const QList<Entry> &listStatusVoucher();
    /// Discount kinds of a simple voucher: by percentage (0), by amount (1).
    static const QList<Entry> &listTypeVoucher();
};

} // namespace qorv
