/*
 * Asks the registry on each call, so an implementation registered later takes over from the shared
 * placeholder for new callers.
 */
#include "boxdatahive.h"

#include "platform/registry/registry.h"

namespace qorv {

std::shared_ptr<BoxDataHive> BoxDataHive::current()
{
    if (auto registered = Registry::instance().findShared<BoxDataHive>())
        return registered;
    static const auto placeholder = std::make_shared<BoxDataHivePlaceholder>();
    return placeholder;
}

} // namespace qorv
