#include "nameformmodel.h"

#include "controller/tablectrl.h"

namespace qorv {

void NameFormModel::setController(TableCtrl *controller)
{
    if (m_controller == controller)
        return;
    if (m_controller) {
        disconnect(m_controller, nullptr, this, nullptr);
        disconnect(m_controller->areasModel(), nullptr, this, nullptr);
    }
    m_controller = controller;
    if (m_controller) {
        connect(m_controller, &TableCtrl::formAreaIdChanged, this, &NameFormModel::areaNameChanged);
        // A reload may rename the area.
        RecordListModelBase *areas = m_controller->areasModel();
        connect(areas, &QAbstractItemModel::modelReset, this, &NameFormModel::areaNameChanged);
        connect(areas, &QAbstractItemModel::rowsInserted, this, &NameFormModel::areaNameChanged);
        connect(areas, &QAbstractItemModel::dataChanged, this, &NameFormModel::areaNameChanged);
    }
    Q_EMIT controllerChanged();
    Q_EMIT areaNameChanged();
}

void NameFormModel::setEdit(bool on)
{
    if (m_isEdit == on)
        return;
    m_isEdit = on;
    Q_EMIT changedChanged();
}

void NameFormModel::setOriginalName(const QString &name)
{
    if (m_originalName == name)
        return;
    m_originalName = name;
    Q_EMIT changedChanged();
}

void NameFormModel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT changedChanged();
}

QString NameFormModel::areaName() const
{
    if (!m_controller || m_controller->areas().isEmpty())
        return {};
    return m_controller->areas().at(m_controller->getIndexOfAreaById(m_controller->formAreaId())).name;
}

} // namespace qorv
