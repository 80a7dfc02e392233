#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The member-card kinds of the token's store (the collection "card", CardEndpoints::
/// kindsCollection), behind the token:
///   GET "/api/client/page/card/get-all/" (keyword, and page and size when paging is wanted):
///       the kinds in rank order whose name holds the keyword (without case or accents), each
///       with "customers", the store's customers whose card names the kind
///       ("cardInformation.cardId"); the count is the number of matches;
///   GET "/api/client/page/card/by-id/{id}": one kind with its customers;
///   POST "/api/client/page/card/create" and PUT ".../update": the body {id, name, isDefault,
///       status}; a new kind takes the last rank;
///   PUT "/api/client/page/card/delete/{id}", no body.
/// One default per store: a kind made the default takes rank 1 and the others lose the mark,
/// keeping their order. Refused with a Vietnamese reason, changing nothing: a blank name, a name
/// the store already uses, a status other than 0 or 1, taking the mark off the default kind or
/// switching it off, deleting the default kind or a kind that customers hold, an unknown id.
class CardKindEndpoints
{
public:
    static inline const QString listPath = QStringLiteral("/api/client/page/card/get-all/");
    static inline const QString createPath = QStringLiteral("/api/client/page/card/create");
    static inline const QString updatePath = QStringLiteral("/api/client/page/card/update");

    static void add(RouteTable &routes, DemoStore &store);

    /// The kinds of `comId` in rank order (then id), as stored.
    [[nodiscard]] static QList<QJsonObject> ranked(DemoStore &store, qint64 comId);

private:
    static Reply list(DemoStore &store, const Call &call);
    static Reply byId(DemoStore &store, const Call &call);
    static Reply change(DemoStore &store, const Call &call, bool create);
    static Reply remove(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
