/*
 * Serves the business types of the session's company: listing them, creating one and renaming one.
 * Registration sets up the collection and binds three routes, of which create and rename share one
 * handler told apart by a flag. The handlers keep nothing between calls; the records live in the
 * store, looked up by company id and reduced to five fields before they are answered. Registration
 * has to come first, because the handlers dereference the collection without a check.
 */
#include "businesstypeendpoints.h"

#include "envelope.h"
#include "multipartform.h"
#include "textfold.h"

#include <QJsonArray>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kType = QStringLiteral("type");
const QString kName = QStringLiteral("businessTypeName");
const QString kCode = QStringLiteral("businessTypeCode");

// Dereferences the lookup directly, so it may only be used once add() has registered the
// collection; find() does its own lookup and copes with a null one.
Collection &types(DemoStore &store)
{
    return *store.collection(BusinessTypeEndpoints::collectionName);
}

// Used when a readable request breaks a rule, such as a taken name; input that can't be parsed
// goes to badRequest() and gets a 400.
Reply refused(const QString &message, const QString &code)
{
    return Reply::json(Envelope::refused(message, code));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

/// A kind as the back-end keeps it: "0" or "1"; none for anything else.
std::optional<QString> kindOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("0") || t == QLatin1String("1"))
        return t;
    return std::nullopt;
}

/// Whether another type of the store and kind than `exceptId` has that name (trimmed, without
/// case or accents).
bool nameTaken(DemoStore &store, qint64 comId, const QString &kind, const QString &name, qint64 exceptId)
{
    // Only the stored names are trimmed below, so the caller has to pass `name` already trimmed.
    const QString folded = TextFold::fold(name);
    const QList<QJsonObject> all = types(store).records(comId);
    return std::any_of(all.begin(), all.end(), [&](const QJsonObject &r) {
        // The kind is part of the test, so the same name may exist once under "0" and once under
        // "1".
        return r.value(kId).toInteger() != exceptId && r.value(kType).toString() == kind
            && TextFold::fold(r.value(kName).toString().trimmed()) == folded;
    });
}

QJsonObject shape(const QJsonObject &r)
{
    return QJsonObject{
        {"id", r.value(kId)},
        {"comId", r.value(QLatin1String("comId"))},
        {"businessTypeCode", r.value(kCode)},
        {"businessTypeName", r.value(kName)},
        {"type", r.value(kType)},
    };
}
} // namespace

void BusinessTypeEndpoints::add(RouteTable &routes, DemoStore &store)
{
    store.addStateCollection(collectionName, QStringLiteral(":/backend/data/business_types.json"), {kName});
    // The handlers hold the store by reference, so it must outlive the route table.
    routes.add("GET", listPath, [&store](const Call &call) { return list(store, call); });
    routes.add("POST", createPath, [&store](const Call &call) { return save(store, call, true); });
    routes.add("PUT", updatePath, [&store](const Call &call) { return save(store, call, false); });
}

std::optional<QJsonObject> BusinessTypeEndpoints::find(DemoStore &store, qint64 comId, qint64 id)
{
    Collection *c = store.collection(collectionName);
    return c ? c->get(comId, id) : std::nullopt;
}

Reply BusinessTypeEndpoints::list(DemoStore &store, const Call &call)
{
    const QString typeText = call.request.queryValue(kType).trimmed();
    std::optional<QString> kind;
    // An absent, blank or literal "null" type means no filter, and both kinds are listed.
    if (!typeText.isEmpty() && typeText != QLatin1String("null")) {
        bool ok = false;
        // The parsed number is dropped because kinds are compared as text; a number that no record
        // carries gives an empty list, not an error.
        typeText.toLongLong(&ok);
        if (!ok)
            return badRequest(store, call, QStringLiteral("type must be a whole number"));
        kind = typeText;
    }
    const QString keyword = TextFold::fold(call.request.queryValue(QStringLiteral("keyword")).trimmed());
    QJsonArray data;
    for (const QJsonObject &r : types(store).records(call.session->companyId)) {
        if (kind && r.value(kType).toString() != *kind)
            continue;
        if (!keyword.isEmpty() && !TextFold::fold(r.value(kName).toString()).contains(keyword))
            continue;
        data.append(shape(r));
    }
    // The count is taken after filtering, and every match is in the one answer.
    return Reply::json(Envelope::page(data, data.size()));
}

Reply BusinessTypeEndpoints::save(DemoStore &store, const Call &call, bool create)
{
    QString error;
    const std::optional<MultipartForm> form
        = MultipartForm::parse(call.request.header("Content-Type"), call.request.body, &error);
    if (!form)
        return badRequest(store, call, error);
    const qint64 comId = call.session->companyId;
    const QString name = form->text(QStringLiteral("name")).value_or(QString()).trimmed();

    std::optional<QJsonObject> current;
    if (!create) {
        bool ok = false;
        // A missing or non-numeric id leaves `ok` false and ends as "not found", not as a 400.
        const qint64 id = form->text(kId).value_or(QString()).trimmed().toLongLong(&ok);
        current = ok ? types(store).get(comId, id) : std::nullopt;
        if (!current)
            return refused(QStringLiteral("Không tìm thấy phân loại"), QStringLiteral("BUSINESS_TYPE_NOT_FOUND"));
    }
    // A rename keeps the type's own kind.
    const std::optional<QString> kind
        = current ? current->value(kType).toString() : kindOf(form->text(kType).value_or(QString()));
    // Can only fail on a create, since a rename takes the kind from the stored record and ignores
    // any sent in the form.
    if (!kind)
        return refused(QStringLiteral("Loại phân loại không hợp lệ"), QStringLiteral("BUSINESS_TYPE_KIND_INVALID"));
    if (name.isEmpty())
        return refused(QStringLiteral("Tên phân loại không được để trống"), QStringLiteral("BUSINESS_TYPE_NAME_EMPTY"));
    // On a rename the record's own id is left out of the name check, so saving an unchanged name,
    // or changing only its case, is accepted. A create has no id yet and passes 0.
    const qint64 id = current ? current->value(kId).toInteger() : 0;
    if (nameTaken(store, comId, *kind, name, id))
        return refused(QStringLiteral("Tên phân loại đã tồn tại"), QStringLiteral("BUSINESS_TYPE_NAME_EXISTS"));

    if (create) {
        // Takes two writes, because the code is built from the id that the first one assigns. Id 7
        // gives "PL0007"; the padding never cuts, so 12345 gives "PL12345".
        QJsonObject stored
            = types(store).create(comId, QJsonObject{{"type", *kind}, {"businessTypeName", name}}, store.now());
        stored = *types(store).update(comId,
            QJsonObject{{kId, stored.value(kId)},
                {"businessTypeCode",
                    QStringLiteral("PL")
                        + QString::number(stored.value(kId).toInteger()).rightJustified(4, QLatin1Char('0'))}},
            store.now());
        return Reply::json(Envelope::done(shape(stored), QStringLiteral("Tạo phân loại thành công")));
    }
    // The dereference relies on the lookup above having found this id for the same company.
    const QJsonObject stored
        = *types(store).update(comId, QJsonObject{{kId, id}, {"businessTypeName", name}}, store.now());
    return Reply::json(Envelope::done(shape(stored), QStringLiteral("Cập nhật phân loại thành công")));
}

} // namespace qorv::backend
