#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The print templates of the token's store, one record per template row
/// ({id, comId, title, type, value: {code, content, fontSize, ...}}):
/// GET "/api/client/page/config/get-print-config/{comId}" (query "type", -1 for all) answers the
/// store's rows in a page envelope; PUT "/api/client/page/config/update-list-print-config" takes a
/// JSON array of rows and replaces each by its id. Every store starts with none, so the
/// application prints its default templates until a test adds rows to the collection.
class PrintTemplateEndpoints
{
public:
    static inline const QString collection = QStringLiteral("print_config");

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply get(DemoStore &store, const Call &call);
    static Reply update(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
