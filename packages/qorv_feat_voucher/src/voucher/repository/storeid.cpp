/*
 * Supplies the store lookup as a callable that asks AppBox when invoked.
 */
#include "storeid.h"

#include "session/appbox/appbox.h"

namespace qorv::voucher {

StoreId sessionStoreId()
{
    return [] { return AppBox::comId(); };
}

} // namespace qorv::voucher
