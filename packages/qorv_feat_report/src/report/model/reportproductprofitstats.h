/*
 * Holds the profit report of a range and its product rows, each with a fields() table that ties
 * keys to members. Once the report's fields are filled, afterRead checks both days and rewrites
 * them in padded form, or fails the read. fromDay and toDay parse the stored texts again on each
 * call, with the same parser the check uses.
 */
#pragma once

#include "platform/record/record.h"

#include <QDate>

namespace qorv::report {

/// One product of the profit report (or, with id -1, its totals row).
struct ReportProductProfitStatsDetail
{
    qint64 id = 0;
    QString name;
    // The only field of a row that is not marked required.
    std::optional<QString> unitName;
    double quantity = 0;
    double revenue = 0;
    double profit = 0;

    friend bool operator==(const ReportProductProfitStatsDetail &, const ReportProductProfitStatsDetail &) = default;

    static constexpr auto fields()
    {
        using S = ReportProductProfitStatsDetail;
        return std::tuple{
            rec::field("id", &S::id).required(),
            rec::field("name", &S::name).required(),
            rec::field("unitName", &S::unitName),
            rec::field("quantity", &S::quantity).required(),
            rec::field("revenue", &S::revenue).required(),
            rec::field("profit", &S::profit).required(),
        };
    }
};

/// The profit report of a range: totals and one row per product. Both days must read as
/// "yyyy-MM-dd" dates; they are written back padded ("2026-01-05").
struct ReportProductProfitStats
{
    qint64 comId = 0;
    QString fromDate;
    QString toDate;
    double totalQuantity = 0;
    double totalRevenue = 0;
    double totalProfit = 0;
    QList<ReportProductProfitStatsDetail> detail;

    // Gives an invalid date on a record whose day texts were never filled.
    [[nodiscard]] QDate fromDay() const { return parseDay(fromDate); }
    [[nodiscard]] QDate toDay() const { return parseDay(toDate); }

    friend bool operator==(const ReportProductProfitStats &, const ReportProductProfitStats &) = default;

    static constexpr auto fields()
    {
        using S = ReportProductProfitStats;
        return std::tuple{
            rec::field("comId", &S::comId).required(),
            rec::field("fromDate", &S::fromDate).required(),
            rec::field("toDate", &S::toDate).required(),
            rec::field("totalQuantity", &S::totalQuantity).required(),
            rec::field("totalRevenue", &S::totalRevenue).required(),
            rec::field("totalProfit", &S::totalProfit).required(),
            rec::field("detail", &S::detail).required(),
        };
    }

    /// A day "yyyy-MM-dd"; month and day may have one digit. Invalid when it does not read.
    [[nodiscard]] static QDate parseDay(const QString &text)
    {
        // A leading "-" yields an extra empty part, so a negative year fails the count of three.
        const QStringList parts = text.split(QLatin1Char('-'));
        // The two-digit limit also refuses a day with a time behind it, such as
        // "2026-01-05T00:00".
        if (parts.size() != 3 || parts[0].size() < 1 || parts[1].size() < 1 || parts[1].size() > 2
            || parts[2].size() < 1 || parts[2].size() > 2)
            return {};
        bool y = false, m = false, d = false;
        // QDate itself rejects days that do not exist, such as 2026-02-30; the three flags catch
        // parts that are not numbers.
        const QDate day(parts[0].toInt(&y), parts[1].toInt(&m), parts[2].toInt(&d));
        return y && m && d ? day : QDate();
    }

    // Fits the hook below, which leaves its JSON argument unnamed and works from the record alone.
    static constexpr bool afterReadReadsJson = false;
    static bool afterRead(ReportProductProfitStats &r, const QJsonObject &, rec::ReadContext &ctx)
    {
        // Both days are parsed before either text is replaced, so a failure leaves the texts as
        // they were read. When both are bad, the message names fromDate.
        const QDate from = parseDay(r.fromDate);
        const QDate to = parseDay(r.toDate);
        if (!from.isValid())
            return ctx.fail(QStringLiteral("fromDate: not a date: %1").arg(r.fromDate));
        if (!to.isValid())
            return ctx.fail(QStringLiteral("toDate: not a date: %1").arg(r.toDate));
        r.fromDate = writeDay(from);
        r.toDate = writeDay(to);
        return true;
    }

private:
    // Pads the year to four digits and month and day to two, so "2026-1-5" is stored as
    // "2026-01-05", which parseDay reads back as the same day.
    [[nodiscard]] static QString writeDay(const QDate &day)
    {
        return QStringLiteral("%1-%2-%3")
            .arg(day.year(), 4, 10, QLatin1Char('0'))
            .arg(day.month(), 2, 10, QLatin1Char('0'))
            .arg(day.day(), 2, 10, QLatin1Char('0'));
    }
};

} // namespace qorv::report
