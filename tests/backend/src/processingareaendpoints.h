#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The processing areas of the token's store (the stations a product unit is printed or prepared
/// at), behind the token:
///   GET  "/api/client/page/processing-area/get-with-paging" (comId, page, size, name, setting,
///        active): a page of areas, the name searched without case or accents, setting and active
///        filtering when given;
///   GET  "/api/client/page/processing-area/find/{id}": {"processingArea", "processingAreaProductItemResponses"};
///   GET  "/api/client/page/product-processing-area/get-with-paging" (comId, size, page, isCountAll,
///        keyword): the store's product units that an area can take, each with the area it is in;
///   POST "/api/client/page/processing-area/create" and ".../update": the body {id, comId, name,
///        setting, active, listProduct}; the listed units move to the area (leaving any other), and
///        on an update the units it no longer lists leave it;
///   POST "/api/client/page/processing-area/delete/{id}", no body: its units are left without one.
/// One truth: an area's units are the product units (collection "product") whose "processingArea"
/// names it, so the selling lines and the kitchen see what the areas say. A blank name, a name
/// another area of the store has, an empty product list, a unit the store lacks, a setting or state
/// outside its codes, another store's comId and an unknown id are refused. The state is the
/// collection "processing_area" (seed data/processing_areas.json).
class ProcessingAreaEndpoints
{
public:
    static inline const QString areaCollection = QStringLiteral("processing_area");

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply page(DemoStore &store, const Call &call);
    static Reply find(DemoStore &store, const Call &call);
    static Reply catalogue(DemoStore &store, const Call &call);
    static Reply change(DemoStore &store, const Call &call, bool create);
    static Reply remove(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
