#pragma once

#include "model/reportparamsrequest.h"
#include "reportperiod.h"
#include "repository/reportrepository.h"

#include "controller/basegetxcontroller.h"
#include "datefilter/datefiltermodel.h"

#include <QCoroTask>

namespace qorv {
class AppConfig;
}

namespace qorv::report {

/// The base of every report chart controller: its repository, the cancelling of its older
/// requests, its place on the session's report period (a new period reloads it) and the period
/// actions the report pages call.
///
/// A load shows the figures of the period it asked for, or says that it failed: a failed load for
/// another period than the figures shown clears them, so the old period's figures never stand
/// under the new period's label. Only the newest load of a controller may change what it shows
/// or clear its loading flag; an older one that still answers is dropped.
class BaseChartController : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("chart controllers come from ReportCharts")
    Q_PROPERTY(qorv::report::ReportPeriod *period READ period CONSTANT)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadFailedChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY loadFailedChanged)
    /// Counts the redraws of the figures (update id 1).
    Q_PROPERTY(int revision READ revision NOTIFY contentChanged)

public:
    /// The redraw channels of the views: 1 the figures, 3 the product lists.
    static constexpr int kFiguresId = 1;
    static constexpr int kProductsId = 3;

    BaseChartController(
        ReportPeriod &period, const Services &services = Services::process(), QObject *parent = nullptr);
    ~BaseChartController() override;

    [[nodiscard]] ReportPeriod *period() const { return &m_period; }
    /// The query of this controller's next load.
    [[nodiscard]] const ReportParamsRequest &params() const { return m_params; }
    [[nodiscard]] bool loadFailed() const { return m_loadFailed; }
    [[nodiscard]] QString failureText() const;
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] ReportRepository &repository() { return m_repository; }

    /// Loads the figures of `params` (the controller's own query when none). Offline nothing is
    /// asked. Completes when the load has ended.
    QCoro::Task<> fetchData(std::optional<ReportParamsRequest> params = std::nullopt);
    /// fetchData for QML.
    Q_INVOKABLE void reload();

    /// Cancels every request of this controller that is still running.
    void cancelAllRequests();

    // The period actions of the report pages.
    Q_INVOKABLE void setDateFilterMode(const qorv::DateFilterModel &model);
    Q_INVOKABLE void resetDateTime();
    /// The date picker on the to-date (from the from-date on); a picked day keeps the from-date.
    Q_INVOKABLE void pickToDate();
    /// The date picker on the from-date (up to the to-date); a picked day keeps the to-date.
    Q_INVOKABLE void pickFromDate();
    /// The date-filter sheet; an applied range becomes the period of every controller.
    Q_INVOKABLE void showFilterPage();

    /// A new range with `from` and `to` ("dd/MM/yyyy") and no name (test seam of the pickers).
    [[nodiscard]] static DateFilterModel hand(const QString &from, const QString &to);

    void onClose() override;
    /// A cancelled request is a newer load's doing: it leaves the loading flag to that load.
    void onRequestFailure(const HttpFailure &failure) override;

Q_SIGNALS:
    /// The views under update id `id` redraw.
    void updated(int id);
    /// The figures changed (every update id 1): what the views' bindings follow.
    void contentChanged();
    void loadFailedChanged();

protected:
    /// What a subclass's request ended with.
    enum class Outcome {
        Loaded,    ///< the answer's record is shown
        Failed,    ///< no answer, status false, no data, or an unreadable answer
        Superseded ///< a newer load (or the controller's end) took over: touch nothing
    };

    /// Sends the request of `params` and, when the load is still the newest (isCurrent) and the
    /// answer holds a record, shows it.
    virtual QCoro::Task<Outcome> load(ReportParamsRequest params, quint64 generation) = 0;
    /// Runs before the request (the revenue chart chooses its grouping here).
    virtual void beforeLoad() { }
    /// Back to the content of a fresh start (values shown as "--").
    virtual void clearContent() = 0;

    /// True while `generation` is the newest load.
    [[nodiscard]] bool isCurrent(quint64 generation) const { return generation == m_generation; }
    /// Redraws the views under `id`.
    void update(int id);

    ReportParamsRequest m_params;
    ReportPeriod &m_period;
    AppConfig &m_appConfig;

private:
    QCoro::Task<> pickDay(bool toDate);
    void setLoadFailed(bool failed);
    /// The days (and store) of a query, without its grouping type.
    [[nodiscard]] static bool sameRange(const ReportParamsRequest &a, const ReportParamsRequest &b);

    ReportRepository m_repository;
    quint64 m_generation = 0;
    /// The query of the figures shown; none while nothing is shown.
    std::optional<ReportParamsRequest> m_shown;
    bool m_loadFailed = false;
    int m_revision = 0;
};

} // namespace qorv::report
