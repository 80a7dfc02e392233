#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The display configuration record of the token's store, behind the token:
/// GET "/api/client/page/config/get-display_config" answers {id, companyId, value, description}
/// ("value" the JSON text of the entries, the same text the store configuration carries as
/// "displayConfig"); PUT "/api/client/page/config/update-display_config" takes that record back.
class DisplayConfigEndpoints
{
public:
    /// The record's id for a store (one record per store).
    [[nodiscard]] static qint64 recordId(qint64 companyId) { return 9000 + companyId; }
    static inline const QString description = QStringLiteral("Cấu hình hiển thị chức năng");

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply get(DemoStore &store, const Call &call);
    static Reply update(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
