#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The member-card points of the token's store, behind the token:
///   POST "/api/client/page/card/save-point" {comId, customerIds, type, amount, point}: type 3
///        turns `point` points of each customer's card into `amount` of card money. The store must
///        be the token's, each customer one of its card holders holding at least `point` points,
///        and `amount` exactly `point` times the card's redeemValue (more than 0). Success takes
///        the points off and adds the money (pointBalance, moneyBalance and the card's point and
///        amount alike, so a later customer GET shows them) and answers an envelope without data;
///        anything else is refused with a message and changes nothing.
/// The customers are the collection "customer" (seed data/customers.json); the member-card kinds
/// the collection "card" (seed data/card_kinds.json: id, comId, name, count, isDefault, status 1
/// active, rank 1 first, note), which a customer's "cardInformation.cardId" points into.
class CardEndpoints
{
public:
    static inline const QString savePointPath = QStringLiteral("/api/client/page/card/save-point");
    /// The one kind of point change served: points exchanged for card money.
    static constexpr qint64 exchangeType = 3;
    static inline const QString kindsCollection = QStringLiteral("card");

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply savePoint(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
