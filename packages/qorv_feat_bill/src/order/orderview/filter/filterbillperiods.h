#pragma once

#include "models/chipfiltermodel.h"
#include "orderview/model/orderrequest.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace qorv {

/// A heading of the ready-made periods sheet and its chips, in the order they are drawn.
struct PeriodGroup
{
    QString heading; ///< a translation key
    /// Each chip's label (a translation key, or the fixed "Tháng N") and its two days as
    /// "dd/MM/yyyy".
    QList<ChipFilterModel> chips;

    friend bool operator==(const PeriodGroup &, const PeriodGroup &) = default;
};

/// What a calendar of the filter opens with: the day marked and the days it lets be chosen.
struct PickerLimits
{
    QDate initial;
    std::optional<QDate> first; ///< none: no earliest day
    std::optional<QDate> last;  ///< none: no latest day

    friend bool operator==(const PickerLimits &, const PickerLimits &) = default;
};

/// The day arithmetic of the bill filter, pure so that a fixed day gives fixed answers.
namespace FilterBillPeriods {

/// How the filter writes and reads its days.
inline const QString kDayPattern = QStringLiteral("dd/MM/yyyy");

/// A "dd/MM/yyyy" text read in vi_VN; invalid for an empty or unreadable text.
[[nodiscard]] QDate readDay(const QString &text);
/// A day as the filter shows it ("" for an invalid day).
[[nodiscard]] QString dayText(const QDate &day);
/// The day of a bound of the list's query ("yyyy-MM-dd HH:mm:ss") as the filter shows it; ""
/// when there is none or it cannot be read.
[[nodiscard]] QString dayOfBound(const std::optional<QString> &bound);

/// "Gợi ý" (today, this week from Monday to Sunday, this month, this year), "Tháng" (each month
/// of `today`'s year) and "Quý" (each quarter of it).
[[nodiscard]] QList<PeriodGroup> periodsFor(const QDate &today);

/// The from-date calendar: no day after the to date (after today when there is none); it opens
/// on the from date, else the to date, else today.
[[nodiscard]] PickerLimits fromPickerLimits(const QString &fromDate, const QString &toDate, const QDate &today);
/// The to-date calendar: no day before the from date (before 1 January ten years back when there
/// is none); it opens on the to date, else today.
[[nodiscard]] PickerLimits toPickerLimits(const QString &fromDate, const QString &toDate, const QDate &today);

/// The list's new query: page 0 of 10, no sort, no keyword, `status`, from the start of the from
/// day up to the last second of the to day (each absent when its text is empty or unreadable).
[[nodiscard]] OrderRequest filterRequest(std::optional<int> status, const QString &fromDate, const QString &toDate);

} // namespace FilterBillPeriods

} // namespace qorv
