#pragma once

#include "platform/uibus/uibus.h"

#include <QCoroTask>
#include <QDate>
#include <QUrl>

#include <optional>

namespace qorv {

class AppConfig;

/// The one-date calendar sheet titled "Chọn ngày": it shows and marks the initial date, lets only
/// the dates from the earliest to the latest be chosen, and closes with the chosen date on
/// confirm, with nothing on cancel.
class DateRangePicker
{
public:
    /// What stands for "no limit" on either side.
    static inline const QDate kNoFirst{1900, 1, 1};
    static inline const QDate kNoLast{2199, 12, 31};

    [[nodiscard]] static QUrl sheetPage();
    /// The request: the days as "yyyy-MM-dd", the initial day (today when invalid) moved inside
    /// the limits (a latest day before the earliest leaves that one day alone).
    [[nodiscard]] static SheetRequest request(
        QDate initial, std::optional<QDate> first, std::optional<QDate> last, bool isWinDevice);
    /// Shows the sheet; the date chosen, or nothing.
    static QCoro::Task<std::optional<QDate>> show(UiBus &ui, const AppConfig &appConfig, QDate initial,
        std::optional<QDate> first = std::nullopt, std::optional<QDate> last = std::nullopt);
};

} // namespace qorv
