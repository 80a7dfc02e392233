#include "devicenameholder.h"

#include "devicenamectrlimp.h"

#include "platform/registry/registry.h"

namespace qorv {

DeviceNameHolder::DeviceNameHolder(QObject *parent)
    : QObject(parent)
{
    auto &registry = Registry::instance();
    m_controller = registry.find<DeviceNameCtrl>();
    if (!m_controller) {
        m_owned = makeShared<DeviceNameCtrlImp>(false);
        m_controller = registry.put<DeviceNameCtrl>(m_owned);
        QQmlEngine::setObjectOwnership(m_controller, QQmlEngine::CppOwnership);
    }
}

DeviceNameHolder::~DeviceNameHolder()
{
    if (m_owned && Registry::instance().find<DeviceNameCtrl>() == m_owned.get())
        Registry::instance().remove<DeviceNameCtrl>();
}

} // namespace qorv
