#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The customer book and the member cards of the token's store, as the customer screens use them
/// (the paged list with its type filter and the by-id read are SettingEndpoints'):
///   POST "/api/client/page/customer/create": the create body (no "id"); a name is required, the
///        type is 1, 2 or 3; the customer gets the next code "KH<n>" and, when the store has a
///        default card kind, a card of that kind holding the body's card points and money (never
///        below 0). Answers the stored customer.
///   PUT  "/api/client/page/customer/update": the update body; the store's customer with that id
///        takes its texts, type, gender and birthday. A card holder's card may take another code
///        or move to another of the store's kinds, but its points and money change only through
///        save-point (which keeps their history); a customer without a card may be given opening
///        balances (never below 0), on a card of the default kind when the store has one. Answers
///        the stored customer.
///   PUT  "/api/client/page/customer/delete/{id}": removes the store's customer (never the walk-in
///        customer "KH1"); answers without data.
///   GET  "/api/client/page/card/history/get-all": page, size, customerId, type (1 the point
///        movements, 2 the money movements, none both), comId (the token's store), getWithPaging
///        (false: every movement in one answer); newest first. Each save-point adds them
///        (recordMovement).
///   GET  "/api/client/page/card/get-default/{comId}": the store's default card kind {id, name, ...}.
///   GET  "/api/client/page/card/get-all": the store's card kinds, in a page envelope.
///   GET  "/api/company/info?taxCode=": the outside company-information service (no token): the
///        one header "Authorization" must be demoCompanyAccessValue, else 401; a known tax code
///        answers {"success": true, "data": {"ComName", "ComAddress"}, "error": null}, an unknown
///        one {"success": false, "data": null, "error": <text>} (seed data/companies.json).
class CustomerEndpoints
{
public:
    static inline const QString customerCollection = QStringLiteral("customer");
    /// The card movements: {id, comId, customerId, kind (1 points, 2 money), cardName, usageDate,
    /// typeName, billCode, amount, point, description, type}.
    static inline const QString historyCollection = QStringLiteral("card_history");
    static inline const QString companyInfoPath = QStringLiteral("/api/company/info");
    /// The access value of the demo's company-information service (scripts/run writes it into
    /// the application's settings; tests set it the same way).
    static inline const QString demoCompanyAccessValue = QStringLiteral("demo-company-lookup");

    /// The point movements' kind and the money movements'.
    static constexpr qint64 pointMovement = 1;
    static constexpr qint64 moneyMovement = 2;

    static void add(RouteTable &routes, DemoStore &store);

    /// Lists one movement of a customer's card: `kind` pointMovement or moneyMovement, `type` the
    /// row's kind (0 recharge, 1 points added, 2 points taken off, 3 points exchanged, 5 money from
    /// an exchange), `typeName` its text.
    static void recordMovement(DemoStore &store, const QJsonObject &customer, qint64 kind, qint64 type,
        const QString &typeName, double amount, double point, const QString &description);

private:
    static Reply create(DemoStore &store, const Call &call);
    static Reply update(DemoStore &store, const Call &call);
    static Reply remove(DemoStore &store, const Call &call);
    static Reply history(DemoStore &store, const Call &call);
    static Reply defaultCard(DemoStore &store, const Call &call);
    static Reply cardKinds(DemoStore &store, const Call &call);
    static Reply companyInfo(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
