/*
 * Loads a chart's figures for the session's report period and decides what stays on screen when a
 * load fails, is overtaken or happens offline. The date pickers and the filter page write to the
 * shared period, and its paramsChanged signal brings the new range back here and starts fetchData.
 * A generation number marks the newest load, so late answers are dropped, while m_shown remembers
 * which range the visible figures belong to.
 */
#include "basechartcontroller.h"

#include "reportperiod.h"

#include "platform/http/httpfailure.h"
#include "platform/tr/tr.h"
#include "utils/appconfig.h"
#include "utils/dateutils.h"
#include "views/datetimepicker.h"

#include <QPointer>

namespace qorv::report {

// The period is kept by reference, so it must outlive the controller. Nothing is loaded here; the
// first load needs a signal or a call.
BaseChartController::BaseChartController(ReportPeriod &period, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_params(period.params())
    , m_period(period)
    , m_appConfig(*services.appConfig)
    , m_repository(this)
{
    // Every new period of the session: take it and load it.
    connect(&m_period, &ReportPeriod::paramsChanged, this, [this] {
        m_params = m_period.params();
        fetchData();
    });
}

BaseChartController::~BaseChartController() = default;

QString BaseChartController::failureText() const
{
    return m_loadFailed ? m_tr.t(QStringLiteral("label_loadFailed")) : QString();
}

// Only the store and the two dates decide whether figures still fit; other parameters are not
// compared.
bool BaseChartController::sameRange(const ReportParamsRequest &a, const ReportParamsRequest &b)
{
    return a.comId == b.comId && a.fromDate == b.fromDate && a.toDate == b.toDate;
}

void BaseChartController::setLoadFailed(bool failed)
{
    if (m_loadFailed == failed)
        return;
    m_loadFailed = failed;
    Q_EMIT loadFailedChanged();
}

void BaseChartController::update(int id)
{
    // The revision rises before the signals go out, so their receivers already see the new number.
    if (id == kFiguresId)
        ++m_revision;
    Q_EMIT updated(id);
    if (id == kFiguresId)
        Q_EMIT contentChanged();
}

QCoro::Task<> BaseChartController::fetchData(std::optional<ReportParamsRequest> params)
{
    if (m_appConfig.isOffline()) {
        // Nothing is asked offline. Figures of another period do not stay under this one's label.
        const ReportParamsRequest wanted = params ? *params : m_params;
        // Kept even offline, so that a later reload asks for this period.
        if (params)
            m_params = *params;
        if (m_shown && !sameRange(*m_shown, wanted)) {
            clearContent();
            m_shown.reset();
            update(kFiguresId);
            setLoadFailed(true);
        }
        co_return;
    }
    if (params)
        m_params = *params;
    cancelAllRequests();
    // Any load still waiting now holds an older number and returns without touching the state.
    const quint64 generation = ++m_generation;
    showLoading();
    beforeLoad();
    const ReportParamsRequest asked = m_params;
    // The controller may be destroyed during the wait, so this is checked before any member is
    // used.
    const QPointer<BaseChartController> self(this);
    const Outcome outcome = co_await load(asked, generation);
    if (!self || outcome == Outcome::Superseded || !isCurrent(generation))
        co_return; // the newer load (or nobody) owns the state
    hideLoading();
    if (outcome == Outcome::Loaded) {
        m_shown = asked;
        setLoadFailed(false);
        update(kFiguresId);
        co_return;
    }
    // A failed reload of the range on show keeps its figures and only raises the failure flag.
    // Figures of another range are cleared.
    if (!m_shown || !sameRange(*m_shown, asked)) {
        clearContent();
        m_shown.reset();
        update(kFiguresId);
    }
    setLoadFailed(true);
}

void BaseChartController::reload()
{
    fetchData();
}

void BaseChartController::cancelAllRequests()
{
    const auto tokens = cancelTokens();
    for (const auto &token : tokens) {
        if (token)
            token->cancel(QStringLiteral("Cancel by dev!!!"));
    }
}

void BaseChartController::setDateFilterMode(const DateFilterModel &model)
{
    m_period.setDateFilterMode(model);
}

void BaseChartController::resetDateTime()
{
    m_period.resetDateTime();
}

DateFilterModel BaseChartController::hand(const QString &from, const QString &to)
{
    return DateFilterModel(QString(), from, to);
}

QCoro::Task<> BaseChartController::pickDay(bool toDate)
{
    const DateFilterModel range = m_period.dateFilter();
    const QDate from = QDate::fromString(range.fromDate, QStringLiteral("dd/MM/yyyy"));
    const QDate to = QDate::fromString(range.toDate, QStringLiteral("dd/MM/yyyy"));
    const QDate now = m_period.today();
    std::optional<QDate> first;
    std::optional<QDate> last;
    QDate initial;
    // An end day cannot precede the start day, nor a start day follow the end day. With no valid
    // dates and today 2024-05-15, the end picker opens on today and reaches back to 2014-01-01.
    if (toDate) {
        initial = to.isValid() ? to : now;
        first = from.isValid() ? from : QDate(now.year() - 10, 1, 1);
    } else {
        initial = from.isValid() ? from : to.isValid() ? to : now;
        last = to.isValid() ? to : now;
    }
    const QPointer<BaseChartController> self(this);
    const std::optional<QDate> picked = co_await DateTimePicker::buildDateTimePicker(initial, first, last);
    if (!self || !picked)
        co_return;
    const QString day = formatDateTimeToString(*picked);
    // Read again after the wait, since the other end may have changed while the picker was open.
    const DateFilterModel current = m_period.dateFilter();
    setDateFilterMode(toDate ? hand(current.fromDate, day) : hand(day, current.toDate));
}

void BaseChartController::pickToDate()
{
    pickDay(true);
}

void BaseChartController::pickFromDate()
{
    pickDay(false);
}

void BaseChartController::showFilterPage()
{
    // The callback holds the period and not the controller, so it still works if the controller
    // has gone by then.
    const QPointer<ReportPeriod> period(&m_period);
    m_period.showFilterPage([period](const ReportParamsRequest &params) {
        if (period)
            period->setParams(params);
    });
}

void BaseChartController::onRequestFailure(const HttpFailure &failure)
{
    // Cancelling is part of starting a newer load, so it is not reported as a failure.
    if (failure.kind == HttpFailure::Kind::Cancelled)
        return;
    BaseGetxController::onRequestFailure(failure);
}

void BaseChartController::onClose()
{
    BaseGetxController::onClose();
    ++m_generation; // answers still on their way are dropped
    // Without this, a period change after closing would start a new load.
    disconnect(&m_period, nullptr, this, nullptr);
}

} // namespace qorv::report
