#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The areas of the token's store and their units, behind the token (a fuel store's pumps and the
/// fuel each one dispenses; a restaurant's rooms and tables):
///   GET "/api/client/page/area/by-id/{id}": the area with its units as "units";
///   GET "/api/client/page/area-unit/by-id/{id}": one unit;
///   GET "/api/client/page/area/get-all-with-paging" (areaSize, areaUnitSize, reservationId): the
///       first areaSize areas, each with its first areaUnitSize units, each unit with the bills open
///       at it (status 0) as "usingBills";
///   POST "/api/client/page/area/create", PUT ".../area/update", POST ".../area/delete" and the same
///       under "/api/client/page/area-unit/": the body {id, comId, areaId, name}. A blank name, a name
///       another area of the store (another table of the area) already has, another store's comId or
///       an unknown id is refused; so is deleting a table with an open bill, or an area holding one
///       (the bill would lose its table). Deleting an area deletes its units.
/// A unit bound to a product unit carries it as "product", a line of the selling lists. The state is
/// the collections "area" (seed data/areas.json) and "area_unit" (data/area_units.json).
class AreaEndpoints
{
public:
    static inline const QString areaCollection = QStringLiteral("area");
    static inline const QString unitCollection = QStringLiteral("area_unit");

    static void add(RouteTable &routes, DemoStore &store);

    /// The café's open bills for a demo that starts at `now` (the program, tests that want busy
    /// tables): one bill at Bàn 1 (35 minutes old), two at Bàn 3 (70 and 20 minutes), one at
    /// Bàn 5 (5 minutes); Bàn 2, 4 and 6 stay free. Returns the bills as stored.
    static QList<QJsonObject> seedOpenBills(DemoStore &store, const QDateTime &now);

private:
    static Reply area(DemoStore &store, const Call &call);
    static Reply unit(DemoStore &store, const Call &call);
    static Reply page(DemoStore &store, const Call &call);
    static Reply changeArea(DemoStore &store, const Call &call, char op);
    static Reply changeUnit(DemoStore &store, const Call &call, char op);
    /// The bills open at `unitId`, as the area list carries them.
    [[nodiscard]] static QJsonArray usingBills(DemoStore &store, qint64 comId, qint64 unitId);
    [[nodiscard]] static QJsonObject unitShape(DemoStore &store, const QJsonObject &unit, const QJsonObject &area);
};

} // namespace qorv::backend
