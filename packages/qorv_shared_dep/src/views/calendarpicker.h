#pragma once

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QUrl>

#include <optional>

namespace qorv {

class UiBus;

/// The texts of a calendar or time sheet: translation keys or texts (the sheet translates them).
struct CalendarSheetTexts
{
    QString title = QStringLiteral("label_selectDate");
    QString cancel = QStringLiteral("label_cancel");
    QString confirm = QStringLiteral("label_confirm");
};

/// The calendar and time-of-day sheets of the forms: a compact bottom sheet holding a month
/// calendar (one day, or several days) or an hour and minute picker, with a cancel and a confirm
/// button. Cancel, a tap outside and the back action give nothing back; confirm gives back what is
/// chosen (nothing when no day is chosen in the one-day calendar). Shown on the bus given.
class CalendarPicker
{
public:
    /// The selectable days when the caller gives no limit.
    [[nodiscard]] static QDate defaultFirst() { return QDate(1900, 1, 1); }
    [[nodiscard]] static QDate defaultLast() { return QDate(2100, 12, 31); }

    [[nodiscard]] static QUrl calendarSheet();
    [[nodiscard]] static QUrl timeSheet();

    /// One day. `initial` is shown and preselected; without it the calendar opens on the current
    /// month with nothing chosen. Only the days from `first` to `last` can be chosen (a last day
    /// before the first offers the last day alone).
    static QCoro::Task<std::optional<QDate>> pickDate(UiBus &bus, std::optional<QDate> initial,
        std::optional<QDate> first = {}, std::optional<QDate> last = {}, CalendarSheetTexts texts = {});
    /// Several days, `preselected` chosen at the start; gives them back ascending.
    static QCoro::Task<std::optional<QList<QDate>>> pickDates(UiBus &bus, QList<QDate> preselected,
        std::optional<QDate> first = {}, std::optional<QDate> last = {}, CalendarSheetTexts texts = {});
    /// A time of day, opening on `initial` (the current time of day when invalid).
    static QCoro::Task<std::optional<QTime>> pickTime(
        UiBus &bus, QTime initial = {}, CalendarSheetTexts texts = timeTexts());

    [[nodiscard]] static CalendarSheetTexts timeTexts();
    /// What the sheets send: the days of a calendar sheet's result ("yyyy-MM-dd" texts, or one
    /// such text), the time of a time sheet's result ("HH:mm"). Unreadable parts are skipped.
    [[nodiscard]] static QList<QDate> daysOf(const QVariant &result);
};

} // namespace qorv
