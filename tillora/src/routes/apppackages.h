#pragma once

#include "platform/router/appregistration.h"

namespace qorv {

/// The application's packages and the one ordered list that registers them.
class AppPackages
{
public:
    /// What every package registered. The list runs once, on first use: the route table, the
    /// frame's tabs and the start-up all read it.
    static const AppRegistration &registration();
    /// The ordered list: one registration call per package.
    static void registerAll(AppRegistration &app);
};

} // namespace qorv
