#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace qorv::backend {

/// The operations a collection answers.
enum class CollectionOp {
    List,    ///< one page: the paging request in, the page envelope out
    ListAll, ///< every record of the store in the page envelope (the offline copies)
    Get,     ///< one record by id
    Create,
    Update,
    Delete,
};

/// The method and path of one operation; the path is appended to the collection's base path and
/// may hold one "{id}" placeholder.
struct CollectionEndpoint
{
    QByteArray method;
    QString path;
};

/// How to serve one named collection of records. Adding a collection is naming it, giving its base
/// path and seed file, and changing only the operations whose paths or methods differ from the
/// back-end's usual ones:
///   List    GET    <base>/get-with-paging      (page, size, sort, keyword in the query)
///   ListAll GET    <base>/get-all-for-offline
///   Get     GET    <base>/by-id/{id}
///   Create  POST   <base>/create               (the record as the body)
///   Update  PUT    <base>/update               (the record with its "id" as the body)
///   Delete  POST   <base>/delete               ({"id", "comId"} as the body; or an "{id}" in the path)
/// Records carry "id" and "comId"; a user sees only the records of the store of the token.
struct CollectionSpec
{
    QString name;     ///< how tests find it: backend.collection("product_group")
    QString basePath; ///< "/api/client/page/product-group"
    QString seedFile; ///< a JSON array of records, ":/backend/data/..."; empty: starts empty
    QStringList keywordKeys{QStringLiteral("name"), QStringLiteral("code")}; ///< searched by "keyword"
    QString createTimeKey{QStringLiteral("createTime")};                     ///< stamped on create; empty: not stamped
    QString updateTimeKey{QStringLiteral("updateTime")};                     ///< stamped on create and update
    std::map<CollectionOp, CollectionEndpoint> endpoints = defaultEndpoints();

    /// Moves one operation to another method or path.
    CollectionSpec &route(CollectionOp op, const QByteArray &method, const QString &path)
    {
        endpoints[op] = CollectionEndpoint{method.toUpper(), path};
        return *this;
    }
    /// Leaves one operation out.
    CollectionSpec &without(CollectionOp op)
    {
        endpoints.erase(op);
        return *this;
    }

    [[nodiscard]] static std::map<CollectionOp, CollectionEndpoint> defaultEndpoints()
    {
        return {
            {CollectionOp::List, {"GET", QStringLiteral("/get-with-paging")}},
            {CollectionOp::ListAll, {"GET", QStringLiteral("/get-all-for-offline")}},
            {CollectionOp::Get, {"GET", QStringLiteral("/by-id/{id}")}},
            {CollectionOp::Create, {"POST", QStringLiteral("/create")}},
            {CollectionOp::Update, {"PUT", QStringLiteral("/update")}},
            {CollectionOp::Delete, {"POST", QStringLiteral("/delete")}},
        };
    }
};

} // namespace qorv::backend
