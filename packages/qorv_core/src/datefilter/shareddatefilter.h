#pragma once

#include "datefiltermodel.h"

#include <QObject>
#include <QProperty>

namespace qorv {

/// The range shared by the report charts for the whole run: an observable DateFilterModel,
/// "Hôm nay" at start, which the charts look up and replace.
class SharedDateFilter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qorv::DateFilterModel model READ model WRITE setModel NOTIFY modelChanged BINDABLE bindableModel)

public:
    explicit SharedDateFilter(DateFilterModel model, QObject *parent = nullptr)
        : QObject(parent)
    {
        m_model = std::move(model);
    }

    [[nodiscard]] DateFilterModel model() const { return m_model; }
    void setModel(const DateFilterModel &model) { m_model = model; }
    [[nodiscard]] QBindable<DateFilterModel> bindableModel() { return &m_model; }

Q_SIGNALS:
    void modelChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(SharedDateFilter, DateFilterModel, m_model, &SharedDateFilter::modelChanged)
};

} // namespace qorv
