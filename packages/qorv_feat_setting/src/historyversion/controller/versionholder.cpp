/*
 * Leases the version controller, supplying VersionCtrlImp when one must be made.
 */
#include "versionholder.h"

#include "versionctrlimp.h"

namespace qorv {

VersionHolder::VersionHolder(QObject *parent)
    : QObject(parent)
{
    m_lease.take([] { return makeShared<VersionCtrlImp>(); });
}

} // namespace qorv
