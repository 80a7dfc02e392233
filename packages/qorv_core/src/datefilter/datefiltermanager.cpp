/*
 * Computes the preset date ranges from the current day and keeps them in step with it. The getters
 * and a midnight timer both go through refreshIfDayChanged(), which rebuilds the lists, moves the
 * shared range along if it was still the default, and then signals. Highlights are stored in the
 * presets themselves, so rebuilding has to carry them over. The class also brokers one sheet
 * request at a time, between pickTime() and finishPick().
 */
#include "datefiltermanager.h"

#include "shareddatefilter.h"
#include "timefilterdatetimeext.h"

#include <tuple>

namespace qorv {

namespace {

using TimeFilterDateTimeExt::toStr;

QVariantList toVariants(const QList<DateFilterModel> &models)
{
    QVariantList out;
    out.reserve(models.size());
    for (const DateFilterModel &m : models)
        out << QVariant::fromValue(m);
    return out;
}

// Keeps the highlights of the previous day's presets on the same positions.
void carryFlags(QList<DateFilterModel> &fresh, const QList<DateFilterModel> &old)
{
    // Sizes differ when a list is filled for the first time, 0 old against 4 new for instance;
    // there is nothing to carry then.
    if (fresh.size() != old.size())
        return;
    for (qsizetype i = 0; i < fresh.size(); ++i)
        fresh[i].isSelect = old[i].isSelect;
}

} // namespace

DateFilterManager &DateFilterManager::instance()
{
    static DateFilterManager manager;
    return manager;
}

DateFilterManager::DateFilterManager(QObject *parent)
    : QObject(parent)
{
    // Only the past presets and the default are built here; the other three lists wait for init().
    compute(Clock::instance().now(), false);
    armMidnightTimer();
}

DateFilterManager::~DateFilterManager() = default;

void DateFilterManager::init()
{
    const auto before = std::tuple(m_past, m_suggest, m_quarters, m_months);
    // Has to be set before compute(), which otherwise skips the suggested, quarter and month
    // lists.
    m_initialised = true;
    compute(Clock::instance().now(), true);
    putDateFilterModel();
    if (before != std::tuple(m_past, m_suggest, m_quarters, m_months))
        Q_EMIT presetsChanged();
}

void DateFilterManager::putDateFilterModel()
{
    // Created once, from the default compute() has just set; a repeated init() keeps the existing
    // object and its range.
    if (!m_shared)
        m_shared = new SharedDateFilter(m_default, this);
}

QDateTime DateFilterManager::today()
{
    // Checking on each read gives the right day even when the midnight timer has not fired yet.
    refreshIfDayChanged();
    return m_today;
}

QList<DateFilterModel> DateFilterManager::pastModels()
{
    refreshIfDayChanged();
    return m_past;
}

QList<DateFilterModel> DateFilterManager::suggestModels()
{
    refreshIfDayChanged();
    return m_suggest;
}

QList<DateFilterModel> DateFilterManager::quarterModels()
{
    refreshIfDayChanged();
    return m_quarters;
}

QList<DateFilterModel> DateFilterManager::monthModels()
{
    refreshIfDayChanged();
    return m_months;
}

DateFilterModel DateFilterManager::defaultTimeFilterModel()
{
    refreshIfDayChanged();
    return m_default;
}

QVariantList DateFilterManager::pastModelsVariant()
{
    return toVariants(pastModels());
}

QVariantList DateFilterManager::suggestModelsVariant()
{
    return toVariants(suggestModels());
}

QVariantList DateFilterManager::quarterModelsVariant()
{
    return toVariants(quarterModels());
}

QVariantList DateFilterManager::monthModelsVariant()
{
    return toVariants(monthModels());
}

void DateFilterManager::resetSelection()
{
    bool changed = false;
    for (auto *list : {&m_past, &m_suggest, &m_quarters, &m_months}) {
        for (DateFilterModel &m : *list) {
            // The old flag is read before it is cleared, so resetting with no highlight sends no
            // signal.
            changed = changed || m.isSelect;
            m.isSelect = false;
        }
    }
    if (changed)
        Q_EMIT presetsChanged();
}

void DateFilterManager::toggleSelection(const DateFilterModel &preset)
{
    bool changed = false;
    for (auto *list : {&m_past, &m_suggest, &m_quarters, &m_months}) {
        for (DateFilterModel &m : *list) {
            // The search does not stop at the first match: every equal entry in the four lists
            // flips.
            if (m.equal(preset)) {
                m.isSelect = !m.isSelect;
                changed = true;
            }
        }
    }
    if (changed)
        Q_EMIT presetsChanged();
}

void DateFilterManager::pickTime(const QVariantMap &arguments, ResultCallback onResult)
{
    // A sheet still open for an earlier caller gives that caller no result.
    if (auto previous = std::exchange(m_pending, std::move(onResult)))
        previous(QVariant());
    Q_EMIT pickTimeRequested(arguments);
}

void DateFilterManager::finishPick(const QVariant &result)
{
    // The slot is emptied before the call, so a callback that opens the sheet again keeps its new
    // callback, and a second finish does nothing.
    if (auto callback = std::exchange(m_pending, nullptr))
        callback(result);
}

void DateFilterManager::refreshIfDayChanged()
{
    const QDateTime now = Clock::instance().now();
    if (now.date() == m_today.date())
        return;
    // Copied before compute() overwrites it, to tell whether the shared range still was the old
    // default.
    const DateFilterModel previousDefault = m_default;
    // Also moves m_today on, so a handler of the signals below that reads a getter finds the day
    // unchanged and does not recurse.
    compute(now, true);
    if (m_shared && m_shared->model().equal(previousDefault))
        m_shared->setModel(m_default); // the report period that was "today" stays today
    Q_EMIT dayChanged();
    Q_EMIT presetsChanged();
}

void DateFilterManager::compute(const QDateTime &now, bool keepFlags)
{
    const QDate day = now.date();
    m_today = now;
    auto update = [&](QList<DateFilterModel> &list, QList<DateFilterModel> fresh) {
        // Flags are copied while the old list still exists; the next step replaces it.
        if (keepFlags)
            carryFlags(fresh, list);
        list = std::move(fresh);
    };
    update(m_past, pastModelsFor(day));
    if (m_initialised) {
        update(m_suggest, suggestModelsFor(day));
        update(m_quarters, quarterModelsFor(day));
        update(m_months, monthModelsFor(day));
    }
    m_default = defaultModelFor(day);
}

void DateFilterManager::armMidnightTimer()
{
    const QDateTime now = Clock::instance().now();
    const QDateTime midnight = now.date().addDays(1).startOfDay();
    // At 23:59:59.500 this gives 500 ms. On a 25-hour day the cap fires an hour early; the refresh
    // then finds the same date and the timer is armed again for the rest.
    const qint64 ms = qBound<qint64>(1, now.msecsTo(midnight), 24LL * 60 * 60 * 1000);
    m_midnight.start(int(ms), false, this, [this] {
        refreshIfDayChanged();
        armMidnightTimer();
    });
}

QList<DateFilterModel> DateFilterManager::pastModelsFor(const QDate &today)
{
    // For 10 March these are 9 to 9 March, 3 to 10 March and 8 February to 10 March in a 28-day
    // February: the longer two end today.
    return {
        {QStringLiteral("Hôm qua"), toStr(today.addDays(-1)), toStr(today.addDays(-1))},
        {QStringLiteral("7 ngày trước"), toStr(today.addDays(-7)), toStr(today)},
        {QStringLiteral("30 ngày trước"), toStr(today.addDays(-30)), toStr(today)},
    };
}

QList<DateFilterModel> DateFilterManager::suggestModelsFor(const QDate &today)
{
    // Wednesday is 3, so 1 - 3 goes back two days; Sunday is 7 and goes back six, closing its week
    // rather than opening one.
    const QDate monday = today.addDays(1 - today.dayOfWeek()); // Monday is weekday 1
    const QDate firstOfMonth(today.year(), today.month(), 1);
    const QDate firstOfYear(today.year(), 1, 1);
    return {
        defaultModelFor(today),
        {QStringLiteral("Tuần này"), toStr(monday), toStr(monday.addDays(6))},
        {QStringLiteral("Tháng này"), toStr(firstOfMonth), toStr(firstOfMonth.addMonths(1).addDays(-1))},
        {QStringLiteral("Năm nay"), toStr(firstOfYear), toStr(firstOfYear.addYears(1).addDays(-1))},
    };
}

QList<DateFilterModel> DateFilterManager::quarterModelsFor(const QDate &today)
{
    QList<DateFilterModel> out;
    for (int q = 1; q <= 4; ++q) {
        // Quarters 1 to 4 start in months 1, 4, 7 and 10. Three months after 1 October is 1
        // January, and a day less gives 31 December.
        const QDate first(today.year(), 3 * q - 2, 1);     // firstDayOfQuarter
        const QDate last = first.addMonths(3).addDays(-1); // lastDayOfQuarter
        out.append({QStringLiteral("Quý %1").arg(q), toStr(first), toStr(last)});
    }
    return out;
}

QList<DateFilterModel> DateFilterManager::monthModelsFor(const QDate &today)
{
    QList<DateFilterModel> out;
    for (int m = 1; m <= 12; ++m) {
        const QDate first(today.year(), m, 1);             // theFirstOfMonth
        // Stepping back from the next month's first day handles month lengths and leap years:
        // February 2024 ends on the 29th.
        const QDate last = first.addMonths(1).addDays(-1); // theLastOfMonth
        out.append({QStringLiteral("Tháng %1").arg(m), toStr(first), toStr(last)});
    }
    return out;
}

DateFilterModel DateFilterManager::defaultModelFor(const QDate &today)
{
    // Serves as both the first suggestion and m_default, so the two have the same name and days.
    return {QStringLiteral("Hôm nay"), toStr(today), toStr(today)};
}

} // namespace qorv
