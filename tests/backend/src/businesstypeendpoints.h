#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The business types ("phân loại") of the cash book, per store and kind (0 receipts, 1
/// payments), behind the token (the collection "business_type", seeded from
/// data/business_types.json; the kind is kept as text, "0" or "1"):
///   GET  "/api/page/business-type/get-all-transactions" (comId, type, keyword): the token's
///        store's types of that kind (every kind when `type` is empty), oldest first, the keyword
///        matching the name without case or accents; a page envelope of {id, comId,
///        businessTypeCode, businessTypeName, type};
///   POST "/api/page/business-type/create" as multipart form fields comId, type, name;
///   PUT  "/api/page/business-type/update" as multipart form fields comId, id, name, type: renames
///        a type (its kind stays).
/// The store is always the token's, whatever comId says. Names are kept trimmed. Refused with a
/// Vietnamese message (status false, the text also as the first message), changing nothing: a
/// blank name, a kind other than 0 or 1, a name the store already uses for that kind, an unknown
/// type. A body that is not a multipart form is a bad request (400).
class BusinessTypeEndpoints
{
public:
    static inline const QString collectionName = QStringLiteral("business_type");
    static inline const QString listPath = QStringLiteral("/api/page/business-type/get-all-transactions");
    static inline const QString createPath = QStringLiteral("/api/page/business-type/create");
    static inline const QString updatePath = QStringLiteral("/api/page/business-type/update");

    static void add(RouteTable &routes, DemoStore &store);

    /// The store's business type of that id, when there is one.
    [[nodiscard]] static std::optional<QJsonObject> find(DemoStore &store, qint64 comId, qint64 id);

private:
    static Reply list(DemoStore &store, const Call &call);
    static Reply save(DemoStore &store, const Call &call, bool create);
};

} // namespace qorv::backend
