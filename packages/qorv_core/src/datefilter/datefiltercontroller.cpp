/*
 * Runs one opening of the date sheet, from the route arguments to the result sent through
 * `finished`. The two day texts live beside the selected range: picking a preset fills both, while
 * choosing a day by hand drops the selection, and apply() then builds a custom range from the
 * texts. Highlights belong to the manager, not to this controller.
 */
#include "datefiltercontroller.h"

#include "datefiltermanager.h"
#include "timefilterdatetimeext.h"

namespace qorv {

DateFilterController::DateFilterController(DateFilterManager *manager, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_manager(manager ? manager : &DateFilterManager::instance())
{
}

void DateFilterController::onInit(const QVariantMap &arguments)
{
    const QVariant entry = arguments.value(DateFilterManager::kResultKey);
    // A missing entry, or one of another type, leaves the sheet without an initial range.
    if (entry.typeId() != qMetaTypeId<DateFilterModel>())
        return;
    const auto model = entry.value<DateFilterModel>();
    m_initial = model;
    setSelected(model);
    m_fromDate = model.fromDate;
    m_toDate = model.toDate;
}

void DateFilterController::pickTimeFilterModel(const std::optional<DateFilterModel> &model)
{
    // Clearing first matters because the manager toggles: without it, tapping a highlighted preset
    // would switch its highlight off.
    resetDateFilter();
    if (!model)
        return;
    setSelected(model->clone());
    m_fromDate = model->fromDate;
    m_toDate = model->toDate;
    m_manager->toggleSelection(*model); // highlights the tapped preset
}

void DateFilterController::pickTimeFilterModel(const QVariant &model)
{
    if (model.typeId() == qMetaTypeId<DateFilterModel>())
        pickTimeFilterModel(std::optional<DateFilterModel>(model.value<DateFilterModel>()));
    else
        pickTimeFilterModel(std::optional<DateFilterModel>());
}

void DateFilterController::resetDateFilter()
{
    m_manager->resetSelection();
}

void DateFilterController::clearDate()
{
    resetDateFilter();
    m_fromDate = QString();
    m_toDate = QString();
}

void DateFilterController::chooseFromDate(const QDate &day)
{
    m_fromDate = TimeFilterDateTimeExt::toStr(day);
    setSelected(std::nullopt);
}

void DateFilterController::chooseToDate(const QDate &day)
{
    m_toDate = TimeFilterDateTimeExt::toStr(day);
    setSelected(std::nullopt);
}

void DateFilterController::apply()
{
    // With no selection, typed days such as 3 and 9 March become a custom range; a preset still
    // selected keeps its name.
    if (!m_selected)
        pickTimeFilterModel(DateFilterModel(DateFilterManager::kCustomName, m_fromDate, m_toDate));
    popResult();
}

void DateFilterController::popResult()
{
    if (!hasDate())
        return; // the sheet stays open
    if (m_selected == m_initial) {
        Q_EMIT finished(QVariant());
        return;
    }
    DateFilterModel result = *m_selected;
    // The day texts can be set through their properties without touching the selection, so the
    // result takes its days from them.
    result.fromDate = m_fromDate;
    result.toDate = m_toDate;
    setSelected(result);
    Q_EMIT finished(QVariantMap{{DateFilterManager::kResultKey, QVariant::fromValue(result)}});
}

void DateFilterController::dropFilter()
{
    Q_EMIT finished(QVariantMap{{DateFilterManager::kResultKey, DateFilterManager::kReset}});
}

void DateFilterController::setSelected(std::optional<DateFilterModel> model)
{
    if (m_selected == model)
        return;
    m_selected = std::move(model);
    Q_EMIT selectedModelChanged();
}

} // namespace qorv
