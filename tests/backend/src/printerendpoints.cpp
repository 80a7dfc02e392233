/*
 * Serves the list, creation, update and deletion of a store's printers from one state collection.
 * Create and update share readBody, which either fills the fields to store or sets a ready reply
 * that the handler returns at once. The store is taken from the session and not from the body, so
 * each collection call is limited to the caller's company. The handlers dereference call.session
 * without a test, so their routes have to stay under paths that are guarded for a session.
 */
#include "printerendpoints.h"

#include "envelope.h"
#include "requestbody.h"

namespace qorv::backend {

namespace {
Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

Reply refused(const QString &reason, const QString &code)
{
    return Reply::json(Envelope::refused(reason, code));
}

/// The fields of a create or update body, checked; `reply` is set when the body is refused.
struct PrinterBody
{
    // Filled when all checks pass; empty whenever reply is set.
    QJsonObject fields;
    // Optional here because creation does not need it; update tests for it itself.
    std::optional<qint64> id;
    std::optional<Reply> reply;
};

PrinterBody readBody(DemoStore &store, const Call &call)
{
    PrinterBody out;
    const QJsonValue json = call.request.json();
    if (!json.isObject()) {
        out.reply = badRequest(store, call, QStringLiteral("Required request body is missing"));
        return out;
    }
    // The fields are all read first and body.ok() is asked once afterwards, so a value of the
    // wrong kind becomes a 400 before any of the rules below is applied.
    RequestBody body(json.toObject());
    out.id = body.integer(QStringLiteral("id"));
    const std::optional<qint64> comId = body.integer(QStringLiteral("comId"));
    const std::optional<QString> name = body.text(QStringLiteral("printName"));
    const std::optional<QString> address = body.text(QStringLiteral("ipAddress"));
    const std::optional<qint64> type = body.integer(QStringLiteral("type"));
    const std::optional<QString> pageSize = body.text(QStringLiteral("pageSize"));
    const std::optional<qint64> typeTemplate = body.integer(QStringLiteral("typeTemplate"));
    if (!body.ok()) {
        out.reply = badRequest(store, call, body.error());
        return out;
    }
    // The chain stops at the first broken rule, so a body with a blank name and type 7 answers
    // PRINT_NAME_EMPTY. Its order also matters to the code after it: once no reply is set, name,
    // address, type and pageSize are known to hold values and can be dereferenced.
    if (comId && *comId != 0 && *comId != call.session->companyId)
        out.reply = refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND"));
    else if (!name || name->trimmed().isEmpty())
        out.reply = refused(QStringLiteral("Tên máy in không được để trống"), QStringLiteral("PRINT_NAME_EMPTY"));
    else if (!address || address->trimmed().isEmpty())
        out.reply = refused(QStringLiteral("Địa chỉ IP không được để trống"), QStringLiteral("IP_ADDRESS_EMPTY"));
    else if (!type || (*type != 0 && *type != 1))
        out.reply = refused(QStringLiteral("Loại máy in không hợp lệ"), QStringLiteral("PRINT_TYPE_INVALID"));
    else if (!pageSize || (*pageSize != QLatin1String("K58") && *pageSize != QLatin1String("K80")))
        out.reply = refused(QStringLiteral("Khổ giấy in không hợp lệ"), QStringLiteral("PAGE_SIZE_INVALID"));
    else if (typeTemplate && (*typeTemplate < 0 || *typeTemplate > 4))
        out.reply = refused(QStringLiteral("Loại mẫu in không hợp lệ"), QStringLiteral("TYPE_TEMPLATE_INVALID"));
    if (out.reply)
        return out;
    // The comId of the body is left out, as the handlers pass the session's company to the
    // collection. Name and address are stored as read from the body, since trimming served just
    // the blank test. A missing typeTemplate is written as null, on an update too.
    out.fields = QJsonObject{
        {"printName", *name},
        {"ipAddress", *address},
        {"type", *type},
        {"pageSize", *pageSize},
        {"typeTemplate", typeTemplate ? QJsonValue(*typeTemplate) : QJsonValue(QJsonValue::Null)},
    };
    return out;
}
} // namespace

void PrinterEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // The collection has to be registered under this name before a request arrives, because the
    // handlers dereference what store.collection returns. Here printName is the field given for
    // it.
    store.addStateCollection(
        printerCollection, QStringLiteral(":/backend/data/print_settings.json"), {QStringLiteral("printName")});
    routes.add("GET", QStringLiteral("/api/client/page/print-setting/get-with-paging"),
        [&store](const Call &call) { return page(store, call); });
    routes.add("POST", QStringLiteral("/api/client/page/print-setting/create"),
        [&store](const Call &call) { return create(store, call); });
    routes.add("POST", QStringLiteral("/api/client/page/print-setting/update"),
        [&store](const Call &call) { return update(store, call); });
    routes.add("PUT", QStringLiteral("/api/client/page/print-setting/delete/{id}"),
        [&store](const Call &call) { return remove(store, call); });
}

Reply PrinterEndpoints::page(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    if (!query)
        return badRequest(store, call, error);
    // The count comes from the collection next to the rows, so the envelope does not derive it
    // from the length of the page.
    const Collection::Page page = store.collection(printerCollection)->list(call.session->companyId, *query);
    return Reply::json(Envelope::page(page.data, page.count));
}

Reply PrinterEndpoints::create(DemoStore &store, const Call &call)
{
    PrinterBody body = readBody(store, call);
    if (body.reply)
        return *body.reply;
    store.collection(printerCollection)->create(call.session->companyId, body.fields, store.now());
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Thêm mới máy in thành công")));
}

Reply PrinterEndpoints::update(DemoStore &store, const Call &call)
{
    PrinterBody body = readBody(store, call);
    if (body.reply)
        return *body.reply;
    // Tested after readBody, so a body that also breaks a field rule is answered for that rule
    // first.
    if (!body.id)
        return badRequest(store, call, QStringLiteral("id must not be null"));
    // The id travels inside the record: the collection finds the printer to change by this field.
    body.fields.insert(QStringLiteral("id"), *body.id);
    // A false result means the company has no printer with this id, and it becomes a refusal and
    // not an HTTP error.
    if (!store.collection(printerCollection)->update(call.session->companyId, body.fields, store.now()))
        return refused(QStringLiteral("Không tìm thấy máy in"), QStringLiteral("PRINTER_NOT_FOUND"));
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Cập nhật máy in thành công")));
}

Reply PrinterEndpoints::remove(DemoStore &store, const Call &call)
{
    if (!store.collection(printerCollection)->remove(call.session->companyId, call.argId()))
        return refused(QStringLiteral("Không tìm thấy máy in"), QStringLiteral("PRINTER_NOT_FOUND"));
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xoá máy in thành công")));
}

} // namespace qorv::backend
