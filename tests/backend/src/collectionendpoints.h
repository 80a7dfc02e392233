#pragma once

#include "collection.h"
#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The list, get, create, update and delete endpoints of one collection, on the paths of its
/// CollectionSpec, in the back-end's envelopes. Written once for every collection.
class CollectionEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store, const QString &collectionName);
    static void remove(RouteTable &routes, const CollectionSpec &shape);

private:
    static Reply serve(DemoStore &store, const QString &name, CollectionOp op, const Call &call);
};

} // namespace qorv::backend
