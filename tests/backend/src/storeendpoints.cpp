/*
 * Answers a store's configuration, changes it and reports its unread notification count, all
 * straight from the in-memory demo store. The two configuration handlers find the store through
 * companyOfUser, so a user reaches any store it belongs to, not just the one the token is logged
 * into; the unread count uses the session's own store. The update gathers its changes first and
 * touches the store once the checks have passed.
 */
#include "storeendpoints.h"

#include "envelope.h"
#include "requestbody.h"

namespace qorv::backend {

namespace {
const QString kConfigNotFound = QStringLiteral("Không tìm thấy cấu hình của cửa hàng");

// The user of the token may read and change only the stores it belongs to.
DemoCompany *companyOfUser(DemoStore &store, const Call &call, qint64 companyId)
{
    const DemoUser *user = store.userById(call.session->userId);
    // An unknown user and a store the user does not belong to both give null, as does a store
    // lookup that finds nothing, so callers answer the same COMPANY_NOT_FOUND for each.
    if (!user || !user->belongsTo(companyId))
        return nullptr;
    return store.company(companyId);
}
} // namespace

void StoreEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // The handlers keep a reference to the store, so it must outlive the route table.
    routes.add("GET", QStringLiteral("/api/client/page/config/get-company-configs/{id}"),
        [&store](const Call &call) { return companyConfigs(store, call); });
    routes.add("PUT", QStringLiteral("/api/client/page/config/update-invoice-config"),
        [&store](const Call &call) { return updateInvoiceConfig(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/notification/count-unread"),
        [&store](const Call &call) { return unreadCount(store, call); });
}

Reply StoreEndpoints::companyConfigs(DemoStore &store, const Call &call)
{
    const DemoCompany *company = companyOfUser(store, call, call.argId());
    if (!company)
        return Reply::json(Envelope::refused(kConfigNotFound, QStringLiteral("COMPANY_NOT_FOUND")));
    return Reply::json(Envelope::ok(company->config));
}

Reply StoreEndpoints::updateInvoiceConfig(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return Envelope::httpErrorReply(
            400, QStringLiteral("Required request body is missing"), call.request.path, store.now());
    RequestBody body(json.toObject());
    const std::optional<qint64> comId = body.integer(QStringLiteral("comId"));

    // Every key of the configuration is checked for its kind before anything changes.
    static const QStringList integerKeys{QStringLiteral("invoiceType"), QStringLiteral("typeDiscount"),
        QStringLiteral("invoiceMethod"), QStringLiteral("overStock"), QStringLiteral("discountVat"),
        QStringLiteral("isBuyer"), QStringLiteral("taxReductionType"), QStringLiteral("invDynamicDiscountName"),
        QStringLiteral("voucherApply"), QStringLiteral("combineVoucherApply"), QStringLiteral("businessType"),
        QStringLiteral("defaultUser"), QStringLiteral("refId")};
    static const QStringList textKeys{
        QStringLiteral("taxCode"), QStringLiteral("invoicePattern"), QStringLiteral("displayConfig")};
    QJsonObject changes;
    for (const QString &key : integerKeys) {
        // A key that yields no integer is left out and keeps its stored value. A refId that is
        // present is the exception: it is recorded as null, so a request can clear it.
        if (const auto v = body.integer(key))
            changes.insert(key, *v);
        else if (body.object().contains(key) && key == QLatin1String("refId"))
            changes.insert(key, QJsonValue::Null);
    }
    // taxCode is read here too, so its kind is checked even though its value is dropped later.
    for (const QString &key : textKeys) {
        if (const auto v = body.text(key))
            changes.insert(key, *v);
    }
    if (!body.ok())
        return Envelope::httpErrorReply(400, body.error(), call.request.path, store.now());
    if (!comId)
        return Envelope::httpErrorReply(400, QStringLiteral("comId must not be null"), call.request.path, store.now());

    DemoCompany *company = companyOfUser(store, call, *comId);
    if (!company)
        return Reply::json(Envelope::refused(kConfigNotFound, QStringLiteral("COMPANY_NOT_FOUND")));
    // The tax code is the store's own and is not changed here.
    changes.remove(QStringLiteral("taxCode"));
    // Merges key by key: {"overStock": 1} over {"invoiceType": 2, "overStock": 0} leaves
    // invoiceType at 2.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        company->config.insert(it.key(), it.value());
    return Reply::json(Envelope::ok(company->config, QStringLiteral("Cập nhật cấu hình thành công")));
}

Reply StoreEndpoints::unreadCount(DemoStore &store, const Call &call)
{
    // A session whose store is not found counts 0 instead of failing.
    const DemoCompany *company = store.company(call.session->companyId);
    return Reply::json(Envelope::ok(company ? company->unreadNotifications : 0));
}

} // namespace qorv::backend
