#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The areas of the token's store and their units, behind the token (a fuel store's pumps and the
/// fuel each one dispenses; a restaurant's rooms and tables):
///   GET "/api/client/page/area/by-id/{id}": the area with its units as "units";
///   GET "/api/client/page/area-unit/by-id/{id}": one unit.
/// A unit bound to a product unit carries it as "product", a line of the selling lists. The state is
/// the collections "area" (seed data/areas.json) and "area_unit" (data/area_units.json).
class AreaEndpoints
{
public:
    static inline const QString areaCollection = QStringLiteral("area");
    static inline const QString unitCollection = QStringLiteral("area_unit");

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply area(DemoStore &store, const Call &call);
    static Reply unit(DemoStore &store, const Call &call);
    [[nodiscard]] static QJsonObject unitShape(DemoStore &store, const QJsonObject &unit, const QJsonObject &area);
};

} // namespace qorv::backend
