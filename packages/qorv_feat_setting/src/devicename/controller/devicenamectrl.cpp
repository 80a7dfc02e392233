/*
 * Holds the page's state behind setters that emit a change signal only when a value the page shows
 * differs.
 */
#include "devicenamectrl.h"

namespace qorv {

void DeviceNameCtrl::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

void DeviceNameCtrl::setRequest(const DeviceRequest &request)
{
    // The taxCode property notifies through storedChanged, so a request that differs only in its
    // name emits nothing.
    const bool taxChanged = m_request.taxCode != request.taxCode;
    m_request = request;
    if (taxChanged)
        Q_EMIT storedChanged();
}

void DeviceNameCtrl::setStored(const QString &name, const QString &code)
{
    if (m_storedName == name && m_storedCode == code)
        return;
    m_storedName = name;
    m_storedCode = code;
    Q_EMIT storedChanged();
}

} // namespace qorv
