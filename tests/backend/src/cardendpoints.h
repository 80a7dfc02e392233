#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The member-card points and money of the token's store, behind the token:
///   POST "/api/client/page/card/save-point" {comId, customerIds, type, amount, point, description}:
///        type 0 recharges `amount` of card money (and `point` points when given), 1 adds `point`
///        points (and `amount` money when given), 2 takes `point` points off (never more than
///        held), 3 turns `point` points of each customer's card into `amount` of card money
///        (`amount` exactly `point` times the card's redeemValue, both more than 0). The store must
///        be the token's, each customer one of its card holders; nothing negative is accepted, so
///        no balance goes below 0. Success changes pointBalance, moneyBalance and the card's point
///        and amount alike (a later customer GET shows them), lists the change in the card history
///        (CustomerEndpoints) and answers an envelope without data; anything else is refused with a
///        Vietnamese message and changes nothing.
/// The customers are the collection "customer" (seed data/customers.json); the member-card kinds
/// the collection "card" (seed data/card_kinds.json: id, comId, name, count, isDefault, status 1
/// active, rank 1 first, note), which a customer's "cardInformation.cardId" points into.
class CardEndpoints
{
public:
    static inline const QString savePointPath = QStringLiteral("/api/client/page/card/save-point");
    /// The kinds of change: card money recharged, points added, points taken off, points
    /// exchanged for card money.
    static constexpr qint64 rechargeType = 0;
    static constexpr qint64 addPointType = 1;
    static constexpr qint64 subtractPointType = 2;
    static constexpr qint64 exchangeType = 3;
    static inline const QString kindsCollection = QStringLiteral("card");

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply savePoint(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
