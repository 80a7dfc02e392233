/*
 * Looks up the registered offline store; without a registry, or with a store of another type, the
 * result is null.
 */
#include "pickeroffline.h"

#include "data/boxdatahiveimp.h"
#include "platform/registry/registry.h"

namespace qorv {

std::shared_ptr<const BoxDataHiveImp> pickerOfflineHive(const Services &services)
{
    return services.registry ? std::dynamic_pointer_cast<BoxDataHiveImp>(services.registry->findShared<BoxDataHive>())
                             : nullptr;
}

} // namespace qorv
