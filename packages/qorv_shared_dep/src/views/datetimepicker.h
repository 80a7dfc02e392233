#pragma once

#include <QCoroTask>
#include <QDate>
#include <QUrl>

#include <optional>

namespace qorv {

/// The days a date picker offers and the day it opens on.
struct DatePickerLimits
{
    QDate initial;
    QDate first;
    QDate last;
    bool operator==(const DatePickerLimits &) const = default;
};

/// The date picker of the view builders (buildDateTimePicker): a modal calendar in Vietnamese,
/// opened on the initial day, offering the days from `minTime` (1 January ten years before the
/// current year when absent) to `maxTime` (1 January of the year after the initial day's year when
/// absent). It gives back the chosen day, or nothing when the user leaves without choosing.
/// "Now" comes from the process clock.
class DateTimePicker
{
public:
    static constexpr double kDesktopHeight = 310;
    static constexpr double kHeightDivisor = 2.1;

    /// 1 January of the current year minus 10.
    [[nodiscard]] static QDate defaultMinTime();
    /// 1 January of the year after `initial`'s year.
    [[nodiscard]] static QDate defaultMaxTime(const QDate &initial);
    /// The limits for the given arguments. An invalid initial day is today. A `maxTime` before the
    /// first day keeps `maxTime` (the caller's bound) and offers only it; an initial day outside
    /// the limits is moved to the nearer limit (before the default last day is taken from it), so
    /// the picker always opens on a day it offers.
    [[nodiscard]] static DatePickerLimits limits(
        const QDate &initial, std::optional<QDate> minTime = std::nullopt, std::optional<QDate> maxTime = std::nullopt);
    /// 310 on a desktop platform, otherwise the window height divided by 2.1.
    [[nodiscard]] static double pickerHeight(bool desktopPlatform, double windowHeight);

    /// The picker's view, shown as a sheet of the window overlay.
    [[nodiscard]] static QUrl component();

    /// Opens the picker through UiBus; completes with the chosen day, or nothing when the picker
    /// was closed without a choice (a tap outside it, cancel, the back action).
    static QCoro::Task<std::optional<QDate>> buildDateTimePicker(
        QDate initial, std::optional<QDate> minTime = std::nullopt, std::optional<QDate> maxTime = std::nullopt);
};

} // namespace qorv
