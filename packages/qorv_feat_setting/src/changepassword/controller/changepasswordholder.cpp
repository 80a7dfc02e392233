/*
 * Takes a lease on the password controller, offering an unforced one as fallback.
 */
#include "changepasswordholder.h"

#include "changepasswordctrimp.h"

namespace qorv {

ChangePasswordHolder::ChangePasswordHolder(QObject *parent)
    : QObject(parent)
{
    m_lease.take([] { return makeShared<ChangePasswordCtrImp>(false); });
}

} // namespace qorv
