#include "changepasswordholder.h"

#include "changepasswordctrimp.h"

#include "platform/registry/registry.h"

namespace qorv {

ChangePasswordHolder::ChangePasswordHolder(QObject *parent)
    : QObject(parent)
{
    auto &registry = Registry::instance();
    m_controller = registry.find<ChangePasswordCtr>();
    if (!m_controller) {
        m_owned = makeShared<ChangePasswordCtrImp>(false);
        m_controller = registry.put<ChangePasswordCtr>(m_owned);
        QQmlEngine::setObjectOwnership(m_controller, QQmlEngine::CppOwnership);
    }
}

ChangePasswordHolder::~ChangePasswordHolder()
{
    // Only the entry this holder made goes; a route's controller belongs to its page.
    if (m_owned && Registry::instance().find<ChangePasswordCtr>() == m_owned.get())
        Registry::instance().remove<ChangePasswordCtr>();
}

} // namespace qorv
