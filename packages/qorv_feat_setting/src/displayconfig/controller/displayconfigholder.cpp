#include "displayconfigholder.h"

#include "displayconfigctrlimp.h"
#include "displayconfigdetailctrlimp.h"

#include "platform/registry/registry.h"

namespace qorv {

DisplayConfigHolder::DisplayConfigHolder(QObject *parent)
    : QObject(parent)
{
    auto &registry = Registry::instance();
    // The detail first: the list's first load may already want to hand it a function.
    m_detail = registry.find<DisplayConfigDetailCtrl>();
    if (!m_detail) {
        m_ownedDetail = makeShared<DisplayConfigDetailCtrlImp>();
        m_detail = registry.put<DisplayConfigDetailCtrl>(m_ownedDetail);
        QQmlEngine::setObjectOwnership(m_detail, QQmlEngine::CppOwnership);
    }
    m_list = registry.find<DisplayConfigCtrl>();
    if (!m_list) {
        m_ownedList = makeShared<DisplayConfigCtrlImp>();
        m_list = registry.put<DisplayConfigCtrl>(m_ownedList);
        QQmlEngine::setObjectOwnership(m_list, QQmlEngine::CppOwnership);
    }
}

DisplayConfigHolder::~DisplayConfigHolder()
{
    auto &registry = Registry::instance();
    if (m_ownedList && registry.find<DisplayConfigCtrl>() == m_ownedList.get())
        registry.remove<DisplayConfigCtrl>();
    if (m_ownedDetail && registry.find<DisplayConfigDetailCtrl>() == m_ownedDetail.get())
        registry.remove<DisplayConfigDetailCtrl>();
}

} // namespace qorv
