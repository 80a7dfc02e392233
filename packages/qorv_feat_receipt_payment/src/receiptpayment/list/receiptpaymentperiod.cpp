/*
 * Turns the chosen days, or the current month when none are chosen, into the from and to texts of
 * the list request.
 */
#include "receiptpaymentperiod.h"

#include <QDateTime>

namespace qorv::receiptpayment {

namespace {
const QString kRequestPattern = QStringLiteral("yyyy-MM-dd HH:mm");
const QString kDayPattern = QStringLiteral("dd/MM/yyyy");
} // namespace

ReceiptPaymentPeriod::Range ReceiptPaymentPeriod::requestRange(
    const QString &fromDay, const QString &toDay, const QDate &today)
{
    QDate first;
    QDate last;
    if (fromDay.isEmpty() && toDay.isEmpty()) {
        first = QDate(today.year(), today.month(), 1);
        // Stepping a month ahead and a day back finds the month's length: for 10 February 2024 it
        // goes from 1 March to 29 February.
        last = first.addMonths(1).addDays(-1);
    } else {
        first = QDate::fromString(fromDay, kDayPattern);
        last = QDate::fromString(toDay, kDayPattern);
    }
    // With just one day text filled in, the empty one fails to parse and ends here.
    if (!first.isValid() || !last.isValid())
        return {};
    return {QDateTime(first, QTime(0, 0)).toString(kRequestPattern),
        QDateTime(last, QTime(23, 59)).toString(kRequestPattern)};
}

} // namespace qorv::receiptpayment
