/*
 * Each setter ignores an equal value and signals a real change. The edit flag, the original name
 * and the text share one signal because "changed" is worked out from all three. The area's name is
 * not stored but read from the controller, whose signals setController passes on.
 */
#include "nameformmodel.h"

#include "controller/tablectrl.h"

namespace qorv {

void NameFormModel::setController(TableCtrl *controller)
{
    if (m_controller == controller)
        return;
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller) {
        connect(m_controller, &TableCtrl::formAreaIdChanged, this, &NameFormModel::areaNameChanged);
        // Counted after every answer that replaced the list: a reload may rename the area.
        connect(m_controller, &TableCtrl::countsChanged, this, &NameFormModel::areaNameChanged);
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
    // An unlisted area gives index 0, the all entry; the check for an empty list above keeps at()
    // in range.
    return m_controller->areas().at(m_controller->getIndexOfAreaById(m_controller->formAreaId())).name;
}

} // namespace qorv
