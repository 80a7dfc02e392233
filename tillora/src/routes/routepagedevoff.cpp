#include "routepagedev.h"

namespace qorv {

// A build without TILLORA_DEV_ROUTES has no development entry.
void registerDev(AppRegistration &)
{
}

} // namespace qorv
