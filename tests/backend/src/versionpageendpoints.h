#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// A stand-in for the application's public store page, which the version history reads:
/// GET "/store/apps/tillora-pos" answers the HTML fixture data/version_page.html. No token.
class VersionPageEndpoints
{
public:
    static inline const QString path = QStringLiteral("/store/apps/tillora-pos");

    static void add(RouteTable &routes, DemoStore &store);
};

} // namespace qorv::backend
