#include "democollections.h"

namespace qorv::backend {

QList<CollectionSpec> DemoCollections::specs()
{
    QList<CollectionSpec> specs;

    CollectionSpec productGroups;
    productGroups.name = QStringLiteral("product_group");
    productGroups.basePath = QStringLiteral("/api/client/page/product-group");
    productGroups.seedFile = QStringLiteral(":/backend/data/product_groups.json");
    // Paging, by-id and the writes are ProductGroupEndpoints' (a server's rules and counts).
    productGroups.without(CollectionOp::List)
        .without(CollectionOp::Get)
        .without(CollectionOp::Create)
        .without(CollectionOp::Update)
        .without(CollectionOp::Delete);
    specs << productGroups;

    // Shifts: the records only; every shift endpoint (by-id with its live figures too) is ShiftEndpoints'.
    CollectionSpec shifts;
    shifts.name = QStringLiteral("shift");
    shifts.basePath = QStringLiteral("/api/client/page/shift");
    shifts.seedFile = QStringLiteral(":/backend/data/shifts.json");
    shifts.keywordKeys = {QStringLiteral("employeeName")};
    shifts.createTimeKey.clear();
    shifts.updateTimeKey.clear();
    shifts.without(CollectionOp::List)
        .without(CollectionOp::Get)
        .without(CollectionOp::ListAll)
        .without(CollectionOp::Create)
        .without(CollectionOp::Update)
        .without(CollectionOp::Delete);
    specs << shifts;

    return specs;
}

} // namespace qorv::backend
