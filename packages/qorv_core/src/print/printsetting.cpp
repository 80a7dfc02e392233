/*
 * Asks the registry on every call, so an implementation registered later replaces the shared
 * placeholder from the next call on.
 */
#include "printsetting.h"

#include "platform/registry/registry.h"

namespace qorv {

std::shared_ptr<PrintSetting> PrintSetting::current()
{
    if (auto registered = Registry::instance().findShared<PrintSetting>())
        return registered;
    static const auto placeholder = std::make_shared<PrintSettingPlaceholder>();
    return placeholder;
}

} // namespace qorv
