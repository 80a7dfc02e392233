#include "versionholder.h"

#include "versionctrlimp.h"

#include "platform/registry/registry.h"

namespace qorv {

VersionHolder::VersionHolder(QObject *parent)
    : QObject(parent)
{
    auto &registry = Registry::instance();
    m_controller = registry.find<VersionCtrl>();
    if (!m_controller) {
        m_owned = makeShared<VersionCtrlImp>();
        m_controller = registry.put<VersionCtrl>(m_owned);
        QQmlEngine::setObjectOwnership(m_controller, QQmlEngine::CppOwnership);
    }
}

VersionHolder::~VersionHolder()
{
    if (m_owned && Registry::instance().find<VersionCtrl>() == m_owned.get())
        Registry::instance().remove<VersionCtrl>();
}

} // namespace qorv
