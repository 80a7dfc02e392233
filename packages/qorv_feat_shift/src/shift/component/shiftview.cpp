/*
 * Turns shift records into display-ready rows. A single shift is formatted by of(), which leaves
 * the header fields at their defaults; rows() calls it for each shift in list order and adds date
 * headers by comparing each end time with the one before it.
 */
#include "shiftview.h"

#include "platform/tr/tr.h"
#include "utils/currencyutils.h"
#include "utils/dateutils.h"

namespace qorv::shift {

namespace {
QString money(double value)
{
    return CurrencyUtils::formatCurrencyForeign(value);
}
QString timeText(const QDateTime &t)
{
    // A running shift therefore reads like "08:00 05/03 - ---".
    return t.isValid() ? t.toString(QStringLiteral("HH:mm dd/MM")) : QStringLiteral("---");
}
} // namespace

ShiftView ShiftView::of(const ShiftDetailModel &shift, std::optional<qint64> ownerId)
{
    ShiftView v;
    v.id = shift.id;
    v.working = timeText(shift.startTime) + QStringLiteral(" - ") + timeText(shift.endTime);
    v.finished = shift.status == ShiftStatusEnum::finished;
    v.canClose = !v.finished;
    // Without an owner id the employee label is used.
    v.personLabel = ownerId && *ownerId == shift.employeeId ? QStringLiteral("shift_ownerName")
                                                            : QStringLiteral("shift_employeeName");
    v.employeeName = shift.employeeName;
    v.openingCash = money(shift.openingCash);
    // An absent amount is still formatted as zero, so only the flag tells "not counted" from a
    // real 0.
    v.hasClosingCash = shift.closingCash.has_value();
    v.closingCash = money(shift.closingCash.value_or(0));
    v.hasExpectedCash = shift.expectedCash.has_value();
    v.expectedCash = money(shift.expectedCash.value_or(0));
    v.hasCashVariance = shift.cashVariance.has_value();
    v.cashVariance = money(shift.cashVariance.value_or(0));
    v.receiveAmount = money(shift.receiveAmount);
    v.otherPaymentAmount = money(shift.otherPaymentAmount);
    v.otherReceiptAmount = money(shift.otherReceiptAmount);
    v.note = shift.description.value_or(QString());
    return v;
}

QList<ShiftView> ShiftView::rows(const QList<ShiftDetailModel> &shifts, const std::optional<ShiftDetailModel> &previous,
    const QDateTime &now, std::optional<qint64> ownerId)
{
    QList<ShiftView> out;
    out.reserve(shifts.size());
    std::optional<QDateTime> before;
    // Carries the day grouping over from the preceding page; left empty, it forces a header on the
    // first row.
    if (previous)
        before = previous->endTime.isValid() ? previous->endTime : now;
    for (const ShiftDetailModel &shift : shifts) {
        ShiftView v = of(shift, ownerId);
        const bool ended = shift.endTime.isValid();
        // With now on 10 May and ends of none, 10 May and 9 May, the rows get a header, no header
        // and a header.
        v.showHeader = !ended || !before || before->date() != shift.endTime.date();
        if (v.showHeader) {
            const QDateTime day = ended ? shift.endTime : now;
            v.headerText = tr_(QStringLiteral("shift_date")) + QStringLiteral(": ")
                + day.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
                + convertWeekdayVN(ended ? shift.endTime : QDateTime());
        }
        // Updated on every row, with or without a header, so the next one compares with its direct
        // neighbour.
        before = ended ? shift.endTime : now;
        out << v;
    }
    return out;
}

} // namespace qorv::shift
