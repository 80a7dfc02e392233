/*
 * Reads and writes the print template rows of the session's store. Reading returns the rows of the
 * company in one page. Writing takes a JSON array, checks each row first and then stores them one
 * by one, so a refused request has changed nothing.
 */
#include "printtemplateendpoints.h"

#include "envelope.h"
#include "pagequery.h"

#include <QJsonArray>
#include <QUrlQuery>

namespace qorv::backend {

namespace {
const QString kNotFound = QStringLiteral("Không tìm thấy mẫu in");
} // namespace

void PrintTemplateEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // No seed file is named, so the rows come from insertions at run time.
    store.addStateCollection(collection, QString(), {QStringLiteral("title")});
    routes.add("GET", QStringLiteral("/api/client/page/config/get-print-config/{id}"),
        [&store](const Call &call) { return get(store, call); });
    routes.add("PUT", QStringLiteral("/api/client/page/config/update-list-print-config"),
        [&store](const Call &call) { return update(store, call); });
}

Reply PrintTemplateEndpoints::get(DemoStore &store, const Call &call)
{
    // Only the token's own store: another store's id in the path gets nothing of it.
    if (call.argId() != call.session->companyId)
        return Reply::json(Envelope::refused(kNotFound, QStringLiteral("PRINT_CONFIG_NOT_FOUND")));
    const QJsonArray rows = store.collection(collection)->all(call.session->companyId);
    return Reply::json(Envelope::page(rows, rows.size()));
}

Reply PrintTemplateEndpoints::update(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isArray())
        return Envelope::httpErrorReply(
            400, QStringLiteral("Required request body is missing"), call.request.path, store.now());
    Collection *rows = store.collection(collection);
    const qint64 company = call.session->companyId;
    const QJsonArray items = json.toArray();
    // A separate pass before any write: if the third of three rows is bad, the first two are not
    // stored either. An element that is no object turns into an empty one and fails on its id. An
    // empty array passes and is answered as a success.
    for (const QJsonValue v : items) {
        const QJsonObject row = v.toObject();
        if (!row.value(QLatin1String("id")).isDouble() || !row.value(QLatin1String("value")).isObject()
            || row.value(QLatin1String("comId")).toInteger() != company)
            return Reply::json(Envelope::refused(kNotFound, QStringLiteral("PRINT_CONFIG_NOT_FOUND")));
    }
    for (const QJsonValue v : items) {
        QJsonObject row = v.toObject();
        // update reports whether it found the id in this company. When it did not, the row is
        // inserted as sent, with the id and comId it carries.
        if (!rows->update(company, row, store.now()))
            rows->insert(row);
    }
    QJsonObject answer = Envelope::ok(QJsonValue(QJsonValue::Undefined));
    // The message is set here as an array of code and message pairs, replacing any value already
    // under that key.
    answer.insert(QStringLiteral("message"),
        QJsonArray{QJsonObject{{"code", "SUCCESS"}, {"message", "Cập nhật mẫu in thành công"}}});
    return Reply::json(answer);
}

} // namespace qorv::backend
