/*
 * Reads and replaces the display configuration text of the store the caller is logged into. Both
 * handlers find the company through the session, so call.session has to be set before they run.
 * The text lives in the company's config under "displayConfig", which means an update shows up at
 * once in whatever reads that config.
 */
#include "displayconfigendpoints.h"

#include "envelope.h"
#include "requestbody.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace qorv::backend {

namespace {
const QString kNotFound = QStringLiteral("Không tìm thấy cấu hình hiển thị của cửa hàng");

/// Every entry is an object with a code: what the back-end checks before it keeps a text.
bool validEntries(const QString &text)
{
    // An empty list passes, while an empty text fails because it does not parse. The code must be
    // a non-empty string: [{"code": "A"}] passes, [{"code": 1}] does not, since toString() gives
    // nothing for a number.
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isArray())
        return false;
    const QJsonArray entries = doc.array();
    for (const QJsonValue v : entries) {
        if (!v.isObject() || v.toObject().value(QLatin1String("code")).toString().isEmpty())
            return false;
    }
    return true;
}
} // namespace

void DisplayConfigEndpoints::add(RouteTable &routes, DemoStore &store)
{
    routes.add("GET", QStringLiteral("/api/client/page/config/get-display_config"),
        [&store](const Call &call) { return get(store, call); });
    routes.add("PUT", QStringLiteral("/api/client/page/config/update-display_config"),
        [&store](const Call &call) { return update(store, call); });
}

Reply DisplayConfigEndpoints::get(DemoStore &store, const Call &call)
{
    const DemoCompany *company = store.company(call.session->companyId);
    if (!company)
        return Reply::json(Envelope::refused(kNotFound, QStringLiteral("COMPANY_NOT_FOUND")));
    // The record is put together on each request; its id is derived from the company's, for
    // example 9003 for company 3.
    return Reply::json(Envelope::ok(QJsonObject{
        {"id", recordId(company->id)},
        {"companyId", company->id},
        {"value", company->config.value(QLatin1String("displayConfig")).toString()},
        {"description", description},
    }));
}

Reply DisplayConfigEndpoints::update(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return Envelope::httpErrorReply(
            400, QStringLiteral("Required request body is missing"), call.request.path, store.now());
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(QStringLiteral("id"));
    const std::optional<qint64> companyId = body.integer(QStringLiteral("companyId"));
    const std::optional<QString> value = body.text(QStringLiteral("value"));
    // The description is not kept: get() goes on answering with the fixed one.
    body.text(QStringLiteral("description"));
    if (!body.ok())
        return Envelope::httpErrorReply(400, body.error(), call.request.path, store.now());

    DemoCompany *company = store.company(call.session->companyId);
    // An absent id or companyId is an empty optional, which differs from any number, so it is
    // refused here too. For company 3 the body must carry companyId 3 and id 9003.
    if (!company || companyId != company->id || id != recordId(company->id))
        return Reply::json(Envelope::refused(kNotFound, QStringLiteral("DISPLAY_CONFIG_NOT_FOUND")));
    if (!value || !validEntries(*value))
        return Reply::json(Envelope::refused(
            QStringLiteral("Dữ liệu cấu hình hiển thị không hợp lệ"), QStringLiteral("DISPLAY_CONFIG_INVALID")));
    // Keeps the text exactly as sent, spacing included, and leaves the other configuration keys
    // alone. Nothing has been written before this point, so a refused request changes nothing.
    company->config.insert(QStringLiteral("displayConfig"), *value);
    QJsonObject answer = Envelope::ok(QJsonValue(QJsonValue::Undefined));
    // Here "message" is a list of code and message objects, set after the envelope is built so
    // that it takes the place of any message already in it.
    answer.insert(QStringLiteral("message"),
        QJsonArray{QJsonObject{{"code", "SUCCESS"}, {"message", "Cập nhật cấu hình hiển thị thành công"}}});
    return Reply::json(answer);
}

} // namespace qorv::backend
