/*
 * Turns the endpoint table of a collection's spec into routes and answers them all through one
 * function. Each route carries the collection's name and its operation; on a call, serve looks the
 * collection up, takes the store id from the session, and translates between the request and the
 * matching Collection method. Malformed input is answered with an HTTP error 400, while a
 * well-formed request for a record that the store does not have gets a refusal envelope.
 */
#include "collectionendpoints.h"

#include "envelope.h"
#include "requestbody.h"

namespace qorv::backend {

namespace {
const QString kNotFound = QStringLiteral("Không tìm thấy dữ liệu");

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

// The id of a get or delete: the path's placeholder, else the body's "id", else the query's.
std::optional<qint64> requestedId(const Call &call, QString *error)
{
    // A placeholder in the path wins, and the body and query are then not looked at.
    if (!call.args.isEmpty())
        return call.argId();
    const QJsonValue json = call.request.json();
    if (json.isObject()) {
        RequestBody body(json.toObject());
        const std::optional<qint64> id = body.integer(QStringLiteral("id"));
        // The error is kept but does not end the search: a usable "id" in the query still gives a
        // result, so callers must test the returned id and not the error text.
        if (!body.ok())
            *error = body.error();
        if (id)
            return id;
    }
    if (call.request.hasQueryItem(QStringLiteral("id"))) {
        bool ok = false;
        const qint64 id = call.request.queryValue(QStringLiteral("id")).toLongLong(&ok);
        if (ok)
            return id;
    }
    // Only fills in the general message when the body did not already give a more exact one; this
    // relies on the caller passing in an empty string.
    if (error->isEmpty())
        *error = QStringLiteral("Required parameter 'id' is not present");
    return std::nullopt;
}
} // namespace

void CollectionEndpoints::add(RouteTable &routes, DemoStore &store, const QString &collectionName)
{
    // The collection has to be registered in the store before this call, since its spec supplies
    // the routes; an unknown name adds none.
    const Collection *collection = store.collection(collectionName);
    if (!collection)
        return;
    for (const auto &[op, endpoint] : collection->shape().endpoints) {
        // A plain copy for the lambda, because C++ before C++20 does not let a lambda capture a
        // structured binding.
        const CollectionOp operation = op;
        // The lambda holds the store by reference, so the store must outlive the routes. The name
        // is held by value and looked up again on each call, so no pointer to the collection is
        // kept.
        routes.add(endpoint.method, collection->shape().basePath + endpoint.path,
            [&store, collectionName, operation](
                const Call &call) { return serve(store, collectionName, operation, call); });
    }
}

// Works from the spec alone. It must have the same base path, methods and paths as when the routes
// were added, otherwise the old ones stay.
void CollectionEndpoints::remove(RouteTable &routes, const CollectionSpec &shape)
{
    for (const auto &[op, endpoint] : shape.endpoints)
        routes.remove(endpoint.method, shape.basePath + endpoint.path);
}

Reply CollectionEndpoints::serve(DemoStore &store, const QString &name, CollectionOp op, const Call &call)
{
    Collection *collection = store.collection(name);
    if (!collection)
        return Envelope::httpErrorReply(
            404, QStringLiteral("No collection %1").arg(name), call.request.path, store.now());
    // Records are the store's: the session's store scopes every operation.
    const qint64 comId = call.session ? call.session->companyId : 0;
    QString error;
    switch (op) {
    case CollectionOp::List: {
        const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
        if (!query)
            return badRequest(store, call, error);
        const Collection::Page page = collection->list(comId, *query);
        return Reply::json(Envelope::page(page.data, page.count));
    }
    case CollectionOp::ListAll: {
        // No paging: the count equals the number of records in the answer.
        const QJsonArray all = collection->all(comId);
        return Reply::json(Envelope::page(all, all.size()));
    }
    case CollectionOp::Get: {
        const std::optional<qint64> id = requestedId(call, &error);
        if (!id)
            return badRequest(store, call, error);
        const std::optional<QJsonObject> record = collection->get(comId, *id);
        return Reply::json(record ? Envelope::ok(*record) : Envelope::refused(kNotFound, QStringLiteral("NOT_FOUND")));
    }
    case CollectionOp::Create: {
        const QJsonValue json = call.request.json();
        if (!json.isObject())
            return badRequest(store, call, QStringLiteral("Required request body is missing"));
        // The body is stored with whatever keys it has, apart from the id, store and time stamps
        // that Collection::create sets itself.
        return Reply::json(Envelope::ok(
            collection->create(comId, json.toObject(), store.now()), QStringLiteral("Thêm mới thành công")));
    }
    case CollectionOp::Update: {
        const QJsonValue json = call.request.json();
        if (!json.isObject())
            return badRequest(store, call, QStringLiteral("Required request body is missing"));
        RequestBody body(json.toObject());
        const std::optional<qint64> id = body.integer(QStringLiteral("id"));
        if (!body.ok() || !id)
            return badRequest(store, call, body.ok() ? QStringLiteral("id must not be null") : body.error());
        QJsonObject fields = json.toObject();
        // Puts the parsed id back as a number, because Collection::update finds the record by
        // reading "id" from these fields.
        fields.insert(QStringLiteral("id"), *id);
        const std::optional<QJsonObject> record = collection->update(comId, fields, store.now());
        return Reply::json(record ? Envelope::ok(*record, QStringLiteral("Cập nhật thành công"))
                                  : Envelope::refused(kNotFound, QStringLiteral("NOT_FOUND")));
    }
    case CollectionOp::Delete: {
        const std::optional<qint64> id = requestedId(call, &error);
        if (!id)
            return badRequest(store, call, error);
        // Answers with the record as it was before it was removed.
        const std::optional<QJsonObject> record = collection->remove(comId, *id);
        return Reply::json(record ? Envelope::ok(*record, QStringLiteral("Xoá thành công"))
                                  : Envelope::refused(kNotFound, QStringLiteral("NOT_FOUND")));
    }
    }
    // Each case above returns, so this is reached only with a value outside the enumerators.
    return Envelope::httpErrorReply(500, QStringLiteral("unknown operation"), call.request.path, store.now());
}

} // namespace qorv::backend
