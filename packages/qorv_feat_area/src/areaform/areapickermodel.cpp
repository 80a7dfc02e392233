#include "areapickermodel.h"

#include "controller/tablectrl.h"

namespace qorv {

void AreaPickerModel::setController(TableCtrl *controller)
{
    if (m_controller == controller)
        return;
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller)
        connect(m_controller, &TableCtrl::countsChanged, this, &AreaPickerModel::onLoadCounted);
    setHighlightedId(isListed(m_startAreaId) ? m_startAreaId : 0);
    Q_EMIT areasChanged();
}

void AreaPickerModel::setStartAreaId(qint64 id)
{
    if (m_startAreaId == id)
        return;
    m_startAreaId = id;
    Q_EMIT startAreaIdChanged();
    setHighlightedId(isListed(id) ? id : 0);
}

QVariantList AreaPickerModel::areas() const
{
    QVariantList out;
    if (!m_controller)
        return out;
    for (const AreaResponse &area : m_controller->areas()) {
        if (area.id != 0)
            out.append(QVariantMap{{QStringLiteral("id"), area.id}, {QStringLiteral("name"), area.name}});
    }
    return out;
}

void AreaPickerModel::highlight(qint64 areaId)
{
    if (isListed(areaId))
        setHighlightedId(areaId);
}

bool AreaPickerModel::isListed(qint64 areaId) const
{
    // Entry 0 is the all entry (id 0): a listed area sits further on.
    return m_controller && areaId != 0 && m_controller->getIndexOfAreaById(areaId) != 0;
}

void AreaPickerModel::setHighlightedId(qint64 id)
{
    if (m_highlightedId == id)
        return;
    m_highlightedId = id;
    Q_EMIT highlightedIdChanged();
}

void AreaPickerModel::onLoadCounted()
{
    // Counted after every answer that replaced the list (a reload clears it first, so only a
    // whole answer tells that the highlighted area went).
    Q_EMIT areasChanged();
    if (m_highlightedId == 0 || isListed(m_highlightedId))
        return;
    setHighlightedId(0);
    Q_EMIT highlightedAreaGone();
}

} // namespace qorv
