#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The rank order of the token's store's member-card kinds and the store's upgrade policy, behind
/// the token:
///   POST "/api/client/page/card/sort", a JSON array [{id, rank}]: every kind of the store once,
///        ranks 1..N once each, the default kind at rank 1; the ranks are stored on the kinds
///        (collection "card"). A kind of another store, a missing or repeated kind or rank is
///        refused and changes nothing.
///   GET  "/api/client/page/card-policy/get-all" (comId): the store's policy {comId, id,
///        upgradeType, conditions, fromDate}, one condition per kind in rank order, with the
///        values stored for it; a kind with stored values comes back ticked ("checked").
///   PUT  "/api/client/page/card-policy/update" {comId, id, upgradeType, conditions, fromDate}:
///        the conditions sent (ticked ones only; an unticked one is refused) replace what the
///        store held for their kinds; the others keep theirs. The store's first update creates
///        its policy. Another store's comId, a type other than 1 or 2, a date that is not
///        "yyyy-MM-dd", a kind the store lacks, a negative value, a missing upgrade value or a
///        default kind's upgrade value other than 0 is refused and changes nothing.
/// The policies are the collection "card_policy" (seed data/card_policies.json: id, comId,
/// upgradeType, fromDate and the stored conditions {cardId, accumValue, redeemValue, upgradeValue,
/// desc, upgradeTime}).
class CardPolicyEndpoints
{
public:
    static inline const QString sortPath = QStringLiteral("/api/client/page/card/sort");
    static inline const QString policyPath = QStringLiteral("/api/client/page/card-policy/get-all");
    static inline const QString updatePath = QStringLiteral("/api/client/page/card-policy/update");
    static inline const QString policyCollection = QStringLiteral("card_policy");

    static void add(RouteTable &routes, DemoStore &store);

    /// The store's policy as the get answers it.
    [[nodiscard]] static QJsonObject policyOf(DemoStore &store, qint64 comId);

private:
    static Reply sort(DemoStore &store, const Call &call);
    static Reply policy(DemoStore &store, const Call &call);
    static Reply update(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
