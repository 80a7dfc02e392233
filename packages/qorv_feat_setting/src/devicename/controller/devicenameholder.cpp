/*
 * Supplies the factory for a controller whose exit closes the sheet.
 */
#include "devicenameholder.h"

#include "devicenamectrlimp.h"

namespace qorv {

DeviceNameHolder::DeviceNameHolder(QObject *parent)
    : QObject(parent)
{
    m_lease.take([] { return makeShared<DeviceNameCtrlImp>(false); });
}

} // namespace qorv
