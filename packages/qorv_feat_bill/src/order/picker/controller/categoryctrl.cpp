/*
 * Holds what the group page's controller starts from, including the selling screen found in the
 * registry, and the group chosen on the page.
 */
#include "categoryctrl.h"

#include "data/boxdatahiveimp.h"
#include "platform/registry/registry.h"

namespace qorv {

CategoryCtrl::CategoryCtrl(std::optional<qint64> initialGroupId, const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
    , m_offlineRepository(BoxDataHiveImp::registered(services))
    , m_initialGroupId(initialGroupId)
    , m_createOrderCtrl(services.registry->find<CreateOrderCtrl>())
{
}

QVariant CategoryCtrl::groupIdSelectedValue() const
{
    // A null pointer reaches QML as null, whereas an invalid QVariant would arrive as undefined.
    return m_groupIdSelected ? QVariant(*m_groupIdSelected) : QVariant::fromValue(nullptr);
}

void CategoryCtrl::setGroupIdSelected(std::optional<qint64> id)
{
    if (m_groupIdSelected == id)
        return;
    m_groupIdSelected = id;
    Q_EMIT groupIdSelectedChanged();
}

} // namespace qorv
