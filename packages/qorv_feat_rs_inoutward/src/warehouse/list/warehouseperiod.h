#pragma once

#include <QDateTime>
#include <QString>

namespace qorv {
class Tr;
}

namespace qorv::warehouse {

/// The period of the document list and the texts of its days.
struct WarehousePeriod
{
    /// The period as the list request sends it ("yyyy-MM-dd HH:mm"): with no period chosen (both
    /// texts empty) the month of `today`; else the chosen "dd/MM/yyyy" days. The start is its
    /// day's 00:00 and the end its day's 23:59, so the last day counts whole.
    struct Range
    {
        QString from;
        QString to;
        [[nodiscard]] bool isValid() const { return !from.isEmpty() && !to.isEmpty(); }
    };
    [[nodiscard]] static Range requestRange(const QString &start, const QString &end, const QDate &today);

    /// A day's label: "Hôm nay", "Hôm qua", "N ngày trước" for 2 to 6 days back, else the day as
    /// "dd/MM/yyyy" (whole days counted from `now` back to the day's midnight).
    [[nodiscard]] static QString dayLabel(const QDate &day, const QDateTime &now, const Tr &tr);
};

} // namespace qorv::warehouse
