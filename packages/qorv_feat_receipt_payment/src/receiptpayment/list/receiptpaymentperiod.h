#pragma once

#include <QDate>
#include <QString>

namespace qorv::receiptpayment {

/// The period the cash-book list asks for, as its request sends it ("yyyy-MM-dd HH:mm").
struct ReceiptPaymentPeriod
{
    struct Range
    {
        QString from;
        QString to;
        [[nodiscard]] bool isValid() const { return !from.isEmpty() && !to.isEmpty(); }
        friend bool operator==(const Range &, const Range &) = default;
    };

    /// With no period chosen (both "dd/MM/yyyy" texts empty) the month of `today`, else the chosen
    /// days. The first day starts at 00:00 and the last day ends at 23:59, so the entries of the
    /// last day are in the period too (ending it at 00:00 would leave that whole day out).
    /// Unreadable days give an invalid range.
    [[nodiscard]] static Range requestRange(const QString &fromDay, const QString &toDay, const QDate &today);
};

} // namespace qorv::receiptpayment
