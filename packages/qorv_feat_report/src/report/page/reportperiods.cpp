/*
 * Feeds a period drop-down from the date filter's presets and passes the choice to a chart
 * controller. It stores no selection of its own: choose() hands a preset to the controller, and
 * selected() reads the name back from the period. Presets, shared filter and controller period all
 * report through the single changed() signal, which refreshes every property.
 */
#include "reportperiods.h"

#include "chart/basechartcontroller.h"
#include "chart/reportperiod.h"

#include "controller/services.h"
#include "datefilter/datefiltermanager.h"
#include "datefilter/shareddatefilter.h"

namespace qorv::report {

ReportPeriods::ReportPeriods(QObject *parent)
    : ReportPeriods(Services::process().dates(), parent)
{
}

ReportPeriods::ReportPeriods(DateFilterManager &dates, QObject *parent)
    : QObject(parent)
    , m_dates(dates)
{
    listen();
}

void ReportPeriods::listen()
{
    connect(&m_dates, &DateFilterManager::presetsChanged, this, &ReportPeriods::changed);
    // There may be no shared filter; the presets are then the only source until a controller is
    // set.
    if (SharedDateFilter *shared = m_dates.sharedDateFilter())
        connect(shared, &SharedDateFilter::modelChanged, this, &ReportPeriods::changed);
}

QObject *ReportPeriods::controller() const
{
    return m_controller.data();
}

void ReportPeriods::setController(QObject *object)
{
    // Null, or an object of another type, casts to null and so clears the current controller.
    auto *controller = qobject_cast<BaseChartController *>(object);
    if (m_controller == controller)
        return;
    // The old period must be disconnected before the pointer is replaced, or it would go on
    // triggering changed().
    if (m_controller)
        disconnect(m_controller->period(), nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller)
        connect(m_controller->period(), &ReportPeriod::dateFilterChanged, this, &ReportPeriods::changed);
    Q_EMIT changed();
}

QStringList ReportPeriods::names() const
{
    QStringList out;
    for (const DateFilterModel &m : m_dates.suggestModels())
        out << m.name;
    for (const DateFilterModel &m : m_dates.pastModels())
        out << m.name;
    return out;
}

QVariant ReportPeriods::selected() const
{
    // The report period's range (it follows the shared one).
    QString name;
    if (m_controller)
        name = m_controller->period()->dateFilter().name;
    else if (const SharedDateFilter *shared = m_dates.sharedDateFilter())
        name = shared->model().name;
    // An invalid QVariant reaches QML as undefined, which an empty string would not.
    if (name.isEmpty())
        return {};
    return name;
}

void ReportPeriods::choose(const QString &name)
{
    if (!m_controller)
        return;
    // The order matches names(); if two presets share a name, the first one wins.
    QList<DateFilterModel> presets = m_dates.suggestModels();
    presets.append(m_dates.pastModels());
    for (const DateFilterModel &preset : std::as_const(presets)) {
        if (preset.name == name) {
            m_controller->setDateFilterMode(preset.clone());
            return;
        }
    }
}

} // namespace qorv::report
