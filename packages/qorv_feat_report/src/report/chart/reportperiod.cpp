/*
 * Keeps one report query (store, first day, last day, type) in step with two sources: the shared
 * date range and the company record in the session box. A change in either ends in followRange(),
 * which rebuilds the query and passes it to setParams(), and that emits paramsChanged only when
 * the store or the days differ. The box is looked up again whenever the store is read, so a
 * replaced box is picked up then.
 */
#include "reportperiod.h"

#include "reportlog.h"

#include "datefilter/datefiltermanager.h"
#include "datefilter/shareddatefilter.h"
#include "platform/clock/clock.h"
#include "platform/store/box.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/model/lastcompany.h"
#include "utils/dateutils.h"

namespace qorv::report {

ReportPeriod::ReportPeriod(DateFilterManager &dateFilters, Clock &clock, BoxSource box, QObject *parent)
    : QObject(parent)
    , m_dateFilters(dateFilters)
    , m_clock(clock)
    , m_boxSource(box ? std::move(box) : BoxSource(&AppBox::box))
{
    m_dateFilters.putDateFilterModel();
    m_range = m_dateFilters.sharedDateFilter();
    if (m_range) {
        // The range's own signal goes out first, so its bindings are notified before controllers
        // hear of a new query.
        connect(m_range, &SharedDateFilter::modelChanged, this, [this] {
            Q_EMIT dateFilterChanged();
            followRange();
        });
    }
    attachBox();
    // Comes last because it needs both the range and the box; it is assigned directly, so
    // construction emits no paramsChanged.
    m_params = reportParamsRequestFromDateFilterModel(dateFilter());
}

ReportPeriod::~ReportPeriod() = default;

// Asks the source for the current box and moves the connections over when it is another one. The
// shared pointer is dropped on return and only a QPointer is kept, so the period does not keep a
// box alive.
void ReportPeriod::attachBox()
{
    const std::shared_ptr<Box> box = m_boxSource ? m_boxSource() : nullptr;
    // An unchanged box returns here; otherwise each store read would add another pair of
    // connections.
    if (box.get() == m_box.data())
        return;
    if (m_box)
        disconnect(m_box, nullptr, this, nullptr);
    m_box = box.get();
    if (!m_box)
        return;
    connect(m_box, &Box::changed, this, [this](const BoxKey &key) {
        if (key == BoxKey(SessionKeys::lastCompany))
            onBoxChanged();
    });
    // After a close the store reads as 0 until the source hands out a box again.
    connect(m_box, &Box::closed, this, [this] { m_box = nullptr; });
}

qint64 ReportPeriod::companyId() const
{
    // Reading the store may have to reconnect to a new box, hence the cast in a const getter. No
    // box, no record and a record without an id all give 0.
    const_cast<ReportPeriod *>(this)->attachBox();
    if (!m_box)
        return 0;
    const auto company = m_box->getRecord<LastCompany>(SessionKeys::lastCompany);
    return company ? company->id.value_or(0) : 0;
}

QDate ReportPeriod::today() const
{
    return m_clock.now().date();
}

DateFilterModel ReportPeriod::dateFilter() const
{
    return m_range ? m_range->model() : m_dateFilters.defaultTimeFilterModel();
}

bool ReportPeriod::isFilter() const
{
    const QString day = formatDateTimeToString(today());
    const DateFilterModel range = dateFilter();
    // Compared as text, so both sides must use the same day format. A range from the 1st to today
    // counts as a filter, as does yesterday alone.
    return !(range.fromDate == day && range.toDate == day);
}

ReportParamsRequest ReportPeriod::defaultParamsRequest() const
{
    const QString day = convertDateToStringDefault(m_clock.now());
    return {companyId(), day, day, std::nullopt};
}

ReportParamsRequest ReportPeriod::reportParamsRequestFromDateFilterModel(const DateFilterModel &model) const
{
    if (!model.hasData())
        return defaultParamsRequest();
    return {companyId(), convertPattern1ToPatternDefault(model.fromDate), convertPattern1ToPatternDefault(model.toDate),
        std::nullopt};
}

void ReportPeriod::setParams(const ReportParamsRequest &params)
{
    // The grouping type is written for each revenue load; only another store or other days are
    // a new period.
    const bool samePeriod
        = params.comId == m_params.comId && params.fromDate == m_params.fromDate && params.toDate == m_params.toDate;
    // Stored even when the period is the same, so a changed type is kept silently, and before the
    // signal, so slots read the new query from params().
    m_params = params;
    if (!samePeriod)
        Q_EMIT paramsChanged();
}

void ReportPeriod::followRange()
{
    const ReportParamsRequest fromRange = reportParamsRequestFromDateFilterModel(dateFilter());
    // A query made from the range has no type; returning here keeps the grouping type that going
    // on to setParams() would clear.
    if (fromRange.comId == m_params.comId && fromRange.fromDate == m_params.fromDate
        && fromRange.toDate == m_params.toDate)
        return;
    if (fromRange.comId == 0) {
        m_params = fromRange; // no store logged into: nothing to ask for
        return;
    }
    setParams(fromRange);
}

void ReportPeriod::setDateFilterMode(const DateFilterModel &model)
{
    if (m_range)
        m_range->setModel(model); // the query follows through followRange
    // When the range's signal has already brought the query up to date, this call finds equal
    // values and returns, so one change causes one reload.
    followRange();
    Q_EMIT filterNotified();
}

void ReportPeriod::resetDateTime()
{
    setDateFilterMode(m_dateFilters.defaultTimeFilterModel());
}

void ReportPeriod::showFilterPage(std::function<void(const ReportParamsRequest &)> onPicked)
{
    // The sheet may answer after the period is gone, so the callback holds a QPointer instead of a
    // bare this.
    const QPointer<ReportPeriod> self(this);
    m_dateFilters.pickTime({{DateFilterManager::kResultKey, QVariant::fromValue(dateFilter())}},
        [self, onPicked = std::move(onPicked)](const QVariant &result) {
            if (!self)
                return;
            const QVariantMap answer = result.toMap();
            const QVariant picked = answer.value(DateFilterManager::kResultKey);
            // An answer that is not a map turns into an empty one and ends here too. Text is
            // refused by type, even if it could be converted to a DateFilterModel.
            if (answer.isEmpty() || !picked.canConvert<DateFilterModel>() || picked.typeId() == QMetaType::QString)
                return; // dismissed, or the sheet's "reset"
            const DateFilterModel model = picked.value<DateFilterModel>();
            if (self->m_range)
                self->m_range->setModel(model);
            // Runs after the shared range is set. The query is built from the picked model itself,
            // so it is right even without a shared range.
            if (onPicked)
                onPicked(self->reportParamsRequestFromDateFilterModel(model));
        });
}

void ReportPeriod::onBoxChanged()
{
    const qint64 store = companyId();
    // Other edits to the company record leave the period alone. Going from store 7 to a logout
    // gives 0, which differs and passes.
    if (store == m_params.comId)
        return;
    // Another store (or none after a logout): its own today, not the previous store's range.
    qCInfo(lcReport) << "the report period moves to store" << store;
    const DateFilterModel todayRange = m_dateFilters.defaultTimeFilterModel();
    // followRange() reads the store afresh, so a range change here brings the new store and its
    // today in a single query.
    if (m_range)
        m_range->setModel(todayRange);
    followRange(); // when the range already was today, the store alone changed
    Q_EMIT filterNotified();
}

} // namespace qorv::report
