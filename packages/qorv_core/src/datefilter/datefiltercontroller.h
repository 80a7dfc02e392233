#pragma once

#include "controller/basegetxcontroller.h"
#include "datefiltermodel.h"

#include <QDate>
#include <QObject>
#include <QProperty>
#include <QVariant>

#include <optional>

namespace qorv {

class DateFilterManager;

/// The controller of one opening of the filter sheet: the two day texts it shows, the range that
/// Apply hands back and the range it was opened with. The sheet closes through `finished`: with
/// the result map, or with an invalid QVariant when it gives no result.
class DateFilterController : public BaseGetxController
{
    Q_OBJECT
    Q_PROPERTY(QString fromDate READ fromDate WRITE setFromDate NOTIFY datesChanged BINDABLE bindableFromDate)
    Q_PROPERTY(QString toDate READ toDate WRITE setToDate NOTIFY datesChanged BINDABLE bindableToDate)
    Q_PROPERTY(bool hasFromDate READ hasFromDate NOTIFY datesChanged)
    Q_PROPERTY(bool hasToDate READ hasToDate NOTIFY datesChanged)
    Q_PROPERTY(bool hasDate READ hasDate NOTIFY datesChanged)
    Q_PROPERTY(QVariant selectedModel READ selectedModelVariant NOTIFY selectedModelChanged)

public:
    /// Uses the manager of the run unless given another.
    explicit DateFilterController(DateFilterManager *manager = nullptr, const Services &services = Services::process(),
        QObject *parent = nullptr);

    /// Reads the route arguments: a map whose "date_filter_model" entry is a range sets both the
    /// selected and the initial range and copies its days.
    void onInit(const QVariantMap &arguments);
    using BaseGetxController::onInit;

    [[nodiscard]] QString fromDate() const { return m_fromDate; }
    void setFromDate(const QString &text) { m_fromDate = text; }
    [[nodiscard]] QBindable<QString> bindableFromDate() { return &m_fromDate; }
    [[nodiscard]] QString toDate() const { return m_toDate; }
    void setToDate(const QString &text) { m_toDate = text; }
    [[nodiscard]] QBindable<QString> bindableToDate() { return &m_toDate; }

    [[nodiscard]] bool hasFromDate() const { return !m_fromDate.value().isEmpty(); }
    [[nodiscard]] bool hasToDate() const { return !m_toDate.value().isEmpty(); }
    [[nodiscard]] bool hasDate() const { return hasFromDate() && hasToDate(); }

    [[nodiscard]] const std::optional<DateFilterModel> &selectedModel() const { return m_selected; }
    [[nodiscard]] const std::optional<DateFilterModel> &initialModel() const { return m_initial; }
    [[nodiscard]] bool hasSelectedModel() const { return m_selected.has_value(); }
    /// The selected range for QML; invalid when there is none.
    [[nodiscard]] QVariant selectedModelVariant() const
    {
        return m_selected ? QVariant::fromValue(*m_selected) : QVariant();
    }

    /// A tapped chip or the customise sheet's preset (nothing only clears the highlights).
    void pickTimeFilterModel(const std::optional<DateFilterModel> &model);
    Q_INVOKABLE void pickTimeFilterModel(const QVariant &model);
    /// Clears the highlight of every preset.
    Q_INVOKABLE void resetDateFilter();
    /// Clears the highlights and both days; the selected range stays.
    Q_INVOKABLE void clearDate();
    /// A first or last day chosen by hand: the range is no longer a preset.
    Q_INVOKABLE void chooseFromDate(const QDate &day);
    Q_INVOKABLE void chooseToDate(const QDate &day);
    /// Apply: a range of typed days becomes "Tùy chọn"; then popResult.
    Q_INVOKABLE void apply();
    /// Nothing while a day is missing; no result when the range is unchanged; else the range.
    void popResult();
    /// The drop-filter button: {"date_filter_model": "reset"}.
    Q_INVOKABLE void dropFilter();

Q_SIGNALS:
    void datesChanged();
    void selectedModelChanged();
    /// The sheet closes with `result` (invalid: no result).
    void finished(const QVariant &result);

private:
    void setSelected(std::optional<DateFilterModel> model);

    DateFilterManager *m_manager = nullptr;
    std::optional<DateFilterModel> m_selected;
    std::optional<DateFilterModel> m_initial;
    Q_OBJECT_BINDABLE_PROPERTY(DateFilterController, QString, m_fromDate, &DateFilterController::datesChanged)
    Q_OBJECT_BINDABLE_PROPERTY(DateFilterController, QString, m_toDate, &DateFilterController::datesChanged)
};

} // namespace qorv
