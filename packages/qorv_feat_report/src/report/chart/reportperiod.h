#pragma once

#include "model/reportparamsrequest.h"

#include "datefilter/datefiltermodel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace qorv {
class Box;
class Clock;
class DateFilterManager;
class SharedDateFilter;
} // namespace qorv

namespace qorv::report {

/// The report period of the session: the one report query (store, days, grouping type) that every
/// chart and report controller reads and sets, beside the shared date range it is made from.
/// Choosing a period anywhere changes it, and every live controller reloads.
///
/// It follows the session: when another store is logged into (a new login, a change of store),
/// the period becomes the new store's today and the controllers reload; at logout it falls back
/// to no store and today without asking for anything. It also follows the shared range, so the
/// midnight roll-over of a "today" range reaches the query.
class ReportPeriod : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one per session, handed to the chart controllers")
    Q_PROPERTY(qorv::DateFilterModel dateFilter READ dateFilter NOTIFY dateFilterChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY dateFilterChanged)
    Q_PROPERTY(bool isFilter READ isFilter NOTIFY dateFilterChanged)

public:
    using BoxSource = std::function<std::shared_ptr<Box>()>;

    /// `box` gives the application box the store is read from (the session's own by default).
    ReportPeriod(DateFilterManager &dateFilters, Clock &clock, BoxSource box = {}, QObject *parent = nullptr);
    ~ReportPeriod() override;

    /// The query of the next loads.
    [[nodiscard]] ReportParamsRequest params() const { return m_params; }
    /// Takes `params`; when its store or days differ from the current query's, every controller
    /// reloads.
    void setParams(const ReportParamsRequest &params);
    /// Writes the grouping type into the shared query without a reload: the loads that follow
    /// carry it (the revenue chart sets it, the profit report clears it).
    void setType(std::optional<int> type) { m_params.type = type; }

    [[nodiscard]] DateFilterModel dateFilter() const;
    [[nodiscard]] QString displayName() const { return dateFilter().displayName(); }
    /// False when the range is today alone, true for any other range.
    [[nodiscard]] bool isFilter() const;

    /// The range becomes the shared one, the query follows it (a reload when it changed), and the
    /// period buttons redraw.
    void setDateFilterMode(const DateFilterModel &model);
    /// setDateFilterMode with "Hôm nay".
    void resetDateTime();
    /// Opens the date-filter sheet on the shared range; a range applied there becomes the shared
    /// range, and `onPicked` gets the query made from it. Dismissing or resetting changes nothing.
    void showFilterPage(std::function<void(const ReportParamsRequest &)> onPicked);

    /// The session's store, today to today, no type.
    [[nodiscard]] ReportParamsRequest defaultParamsRequest() const;
    /// The query of a range: the session's store, the range's days as "yyyy-MM-dd", no type.
    [[nodiscard]] ReportParamsRequest reportParamsRequestFromDateFilterModel(const DateFilterModel &model) const;
    /// The store of the session's company record; 0 without one.
    [[nodiscard]] qint64 companyId() const;
    /// Today as the process clock says.
    [[nodiscard]] QDate today() const;

Q_SIGNALS:
    /// A new query: every controller takes it and reloads.
    void paramsChanged();
    void dateFilterChanged();
    /// The period buttons redraw (a page's own pickers changed the range).
    void filterNotified();

private:
    void attachBox();
    void onBoxChanged();
    void followRange();

    DateFilterManager &m_dateFilters;
    Clock &m_clock;
    BoxSource m_boxSource;
    QPointer<SharedDateFilter> m_range;
    QPointer<Box> m_box;
    ReportParamsRequest m_params;
};

} // namespace qorv::report
