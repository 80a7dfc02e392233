#pragma once

#include "filterctrl.h"

#include <QUrl>

namespace qorv {
class AppConfig;
class Clock;
class DateFilterManager;
} // namespace qorv

namespace qorv::invoice {

/// The filter sheet's controller. The presets are the date filter's of the run (its suggestion,
/// month and quarter groups); the pickers are the shared date picker with the sheet's limits:
/// the from-date never past the to-date (or today), the to-date never before the from-date.
class FilterCtrlImp : public FilterCtrl
{
    Q_OBJECT

public:
    FilterCtrlImp(const InvoiceParams &listFilter, DateFilterManager &dates,
        const Services &services = Services::process(), QObject *parent = nullptr);

    /// The sheet's page.
    [[nodiscard]] static QUrl page();

    QCoro::Task<> choosePreset() override;
    QCoro::Task<> pickFromDate() override;
    QCoro::Task<> pickToDate() override;

    /// The limits each picker opens with, for a from / to text pair and today.
    struct Bounds
    {
        QDate initial;
        std::optional<QDate> first;
        std::optional<QDate> last;
        friend bool operator==(const Bounds &, const Bounds &) = default;
    };
    [[nodiscard]] static Bounds fromBounds(const QString &from, const QString &to, const QDate &today);
    [[nodiscard]] static Bounds toBounds(const QString &from, const QString &to, const QDate &today);

private:
    /// The shared date picker with `b`; the chosen day, or none.
    QCoro::Task<std::optional<QDate>> pick(Bounds b);

    // Services, resolved once.
    DateFilterManager &m_dates;
    Clock &m_clock;
    AppConfig &m_appConfig;
};

} // namespace qorv::invoice
