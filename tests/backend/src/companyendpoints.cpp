/*
 * Lists the stores a user can reach, grouped by owner company, and lets the user add or edit a
 * store. There is no table of owners: they are derived from the owner fields that each store
 * carries, with the owner's lowest-numbered store speaking for it. Description and business id are
 * kept apart from the store, in a state collection whose record ids are the store ids, and are
 * joined in when a store is shown. Requests start from the session's user, whose store ids decide
 * which owners count as theirs.
 */
#include "companyendpoints.h"

#include "envelope.h"
#include "pagequery.h"
#include "requestbody.h"
#include "textfold.h"

#include <QJsonArray>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kComId = QStringLiteral("comId");
const QString kDescription = QStringLiteral("description");
const QString kBusinessId = QStringLiteral("businessId");

Reply refused(const QString &message, const QString &code)
{
    return Reply::json(Envelope::refused(message, code));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

// Dereferences without a check, so add must have registered the collection before a route is
// served.
Collection &extras(DemoStore &store)
{
    return *store.collection(CompanyEndpoints::collectionName);
}

/// The caller's login holds `code`.
bool allowed(DemoStore &store, const Call &call, const QString &code)
{
    // Needs a session on the call; a user id that the store does not know counts as not allowed.
    const DemoUser *user = store.userById(call.session->userId);
    return user && user->permissions.contains(code);
}

/// The owner companies of the stores `user` belongs to, in id order.
QList<qint64> ownersOf(DemoStore &store, const DemoUser &user)
{
    QList<qint64> out;
    for (qint64 comId : user.companyIds) {
        // Several stores can share an owner, so each owner is taken once; an id without a store is
        // skipped. Stores 1, 2 and 5 with owners 10, 10 and 20 give 10 and 20.
        if (const DemoCompany *c = store.company(comId); c && !out.contains(c->ownerId))
            out.append(c->ownerId);
    }
    std::sort(out.begin(), out.end());
    return out;
}

/// The stores of the owner company `ownerId`, in id order.
QList<const DemoCompany *> storesOf(DemoStore &store, qint64 ownerId)
{
    QList<const DemoCompany *> out;
    for (const DemoCompany &c : store.companies()) {
        // These pointers lead into the store's own list, so they are good only until a store is
        // appended to it.
        if (c.ownerId == ownerId)
            out.append(&c);
    }
    // The order matters beyond display: callers take the first entry as the owner's model and as
    // the source of its name and address.
    std::sort(out.begin(), out.end(), [](const DemoCompany *a, const DemoCompany *b) { return a->id < b->id; });
    return out;
}

QString ownerTaxCode(const DemoCompany &c)
{
    return c.ownerInfo.value(QStringLiteral("taxCode")).toString();
}

/// What the collection keeps of the store `comId` (an empty description when nothing).
QJsonObject extrasOf(DemoStore &store, const DemoCompany &c)
{
    // Store id 0 switches off the store filter, so the record is found by its id alone, also when
    // the caller is signed in to another store.
    if (const auto kept = extras(store).get(0, c.id))
        return *kept;
    // The fallback is not saved; the business id then comes from the store's own business type.
    return QJsonObject{{kId, c.id}, {kComId, c.id}, {kDescription, QString()}, {kBusinessId, c.businessType()}};
}

// `currentId` is the store of the session and marks one entry as current.
QJsonObject storeShape(DemoStore &store, const DemoCompany &c, qint64 currentId)
{
    const QJsonObject extra = extrasOf(store, c);
    return QJsonObject{
        {"isCurrent", c.id == currentId},
        {"id", c.id},
        {"name", c.name},
        {"address", c.address},
        {"phone", c.phone},
        {"description", extra.value(kDescription).toString()},
        {"businessId", extra.value(kBusinessId).toInteger()},
        {"parent", false},
    };
}

// Any store of the owner would carry these fields; callers pass the one with the lowest id so that
// the answer does not depend on list order.
QJsonObject ownerShape(const DemoCompany &first)
{
    return QJsonObject{{"id", first.ownerId}, {"name", first.ownerName}, {"taxCode", ownerTaxCode(first)},
        {"ownerName", first.ownerName}};
}

void keepExtras(DemoStore &store, qint64 comId, const QString &description, qint64 businessId)
{
    Collection &kept = extras(store);
    kept.remove(0, comId);
    // Uses insert and not create, because create would drop the id and assign the next free one,
    // breaking the rule that a record's id is its store's id.
    kept.insert(QJsonObject{{kId, comId}, {kComId, comId}, {kDescription, description}, {kBusinessId, businessId}});
}

/// A new store of the owner company of `model`, set up as the seeded stores are.
DemoCompany newStore(DemoStore &store, const DemoCompany &model)
{
    DemoCompany c;
    // The new id is one above the highest among the stores of all owners, since ids are shared
    // between them.
    for (const DemoCompany &other : store.companies())
        c.id = std::max(c.id, other.id);
    ++c.id;
    const QList<const DemoCompany *> siblings = storesOf(store, model.ownerId);
    // The owner's tax code plus a running number padded to three digits: an owner with 2 stores
    // and tax code "0101" gives "0101-003". The count is taken before the new store is in the
    // list, hence the 1 added.
    c.taxCode = QStringLiteral("%1-%2").arg(ownerTaxCode(model)).arg(siblings.size() + 1, 3, 10, QLatin1Char('0'));
    c.service = QJsonValue(QJsonValue::Null);
    c.ownerId = model.ownerId;
    c.ownerName = model.ownerName;
    c.ownerAddress = model.ownerAddress;
    // The configuration and the owner information of the owner's first store, made this store's.
    c.config = model.config;
    // The copy still names the model store, so the store id, tax code and reference are replaced
    // at once.
    c.config.insert(kComId, c.id);
    c.config.insert(QStringLiteral("taxCode"), c.taxCode);
    c.config.insert(QStringLiteral("refId"), QJsonValue::Null);
    c.ownerInfo = model.ownerInfo;
    c.ownerInfo.insert(kComId, c.id);
    // The patterns and the registration and account values belong to the model store alone; the
    // new one starts without them.
    c.ownerInfo.insert(QStringLiteral("patterns"), QJsonArray());
    for (const char *key :
        {"taxRegisterCode", "taxRegisterTime", "taxRegisterMessage", "billexaUrl", "billexaAccount", "billexaPass"})
        c.ownerInfo.insert(QLatin1String(key), QJsonValue::Null);
    return c;
}
} // namespace

void CompanyEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // Comes before the routes because their handlers read this collection through extras.
    store.addStateCollection(collectionName, QString(), {});
    routes.add("GET", listPath, [&store](const Call &call) { return list(store, call); });
    routes.add("GET", ownerPath + QStringLiteral("{id}"), [&store](const Call &call) { return owners(store, call); });
    routes.add("POST", createPath, [&store](const Call &call) { return change(store, call, true); });
    // Create and update share one handler, as they read and check the same fields; the flag picks
    // the permission and the final step.
    routes.add("PUT", updatePath, [&store](const Call &call) { return change(store, call, false); });
}

Reply CompanyEndpoints::list(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    // A request can parse and still have a page below 0 or a size below 1; the error text is then
    // empty and the general message is used.
    if (!query || query->page < 0 || query->size <= 0)
        return badRequest(store, call, error.isEmpty() ? QStringLiteral("page and size must be whole numbers") : error);
    const DemoUser *user = store.userById(call.session->userId);
    if (!user)
        return refused(noRight, QStringLiteral("ACCESS_DENIED"));
    const QString keyword = TextFold::fold(query->keyword.trimmed());
    QList<QJsonObject> kept;
    // The user's stores only select the owners; for each one, all of its stores are then listed.
    for (qint64 ownerId : ownersOf(store, *user)) {
        const QList<const DemoCompany *> stores = storesOf(store, ownerId);
        if (stores.isEmpty())
            continue;
        const DemoCompany &first = *stores.first();
        // The name of the owner or of a single store is enough to keep the whole group. The loop
        // below therefore goes on collecting stores whether or not they match themselves.
        bool matches = keyword.isEmpty() || TextFold::fold(first.ownerName).contains(keyword);
        QJsonArray companies;
        for (const DemoCompany *c : stores) {
            matches = matches || TextFold::fold(c->name).contains(keyword);
            companies.append(storeShape(store, *c, call.session->companyId));
        }
        if (!matches)
            continue;
        // The entry that stands for the owner company itself.
        companies.append(QJsonObject{{"isCurrent", false}, {"id", ownerId}, {"name", first.ownerName},
            {"address", first.ownerAddress}, {"phone", QJsonValue::Null}, {"description", QJsonValue::Null},
            {"businessId", QJsonValue::Null}, {"parent", true}});
        // The parent entry just added has an owner id where the others have store ids, so "parent"
        // is what tells the two kinds apart.
        QJsonObject owner = ownerShape(first);
        owner.insert(QStringLiteral("companies"), companies);
        kept.append(owner);
    }
    QJsonArray data;
    // Paging counts owners, not stores: page 1 of size 10 starts at the eleventh owner, however
    // many stores each has. The total in the envelope is likewise the number of owners kept.
    const qint64 from = query->page * query->size;
    for (qint64 i = from; i >= 0 && i < kept.size() && data.size() < query->size; ++i)
        data.append(kept.at(i));
    return Reply::json(Envelope::page(data, kept.size()));
}

Reply CompanyEndpoints::owners(DemoStore &store, const Call &call)
{
    const DemoUser *user = store.userById(call.session->userId);
    // The id in the path must be the caller's own user id; asking for another user's owners gets
    // the same refusal as an unknown user.
    if (!user || call.argId() != user->id)
        return refused(QStringLiteral("Không tìm thấy công ty chủ của tài khoản"), QStringLiteral("OWNER_NOT_FOUND"));
    QJsonArray data;
    for (qint64 ownerId : ownersOf(store, *user)) {
        const QList<const DemoCompany *> stores = storesOf(store, ownerId);
        if (!stores.isEmpty())
            data.append(ownerShape(*stores.first()));
    }
    return Reply::json(Envelope::page(data, data.size()));
}

// Runs all checks before it touches the store, so a refused request changes nothing. The order
// decides which answer a request with several faults gets: malformed body, permission, owner,
// name, and for an update the store.
Reply CompanyEndpoints::change(DemoStore &store, const Call &call, bool create)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> comOwnerId = body.integer(QStringLiteral("comOwnerId"));
    const std::optional<qint64> comId = body.integer(kComId);
    // Texts are trimmed, so a name of spaces alone counts as blank further down. A text without a
    // value becomes empty and is stored that way, on an update too.
    const QString name = body.text(QStringLiteral("name")).value_or(QString()).trimmed();
    const QString address = body.text(QStringLiteral("address")).value_or(QString()).trimmed();
    const QString phone = body.text(QStringLiteral("phone")).value_or(QString()).trimmed();
    const QString description = body.text(kDescription).value_or(QString()).trimmed();
    // One check after the reads covers them all, because `body` remembers a failed read.
    if (!body.ok())
        return badRequest(store, call, body.error());

    if (!allowed(store, call, create ? QStringLiteral("2901") : QStringLiteral("2903")))
        return refused(noRight, QStringLiteral("ACCESS_DENIED"));
    DemoUser *user = store.userById(call.session->userId);
    // This also guarantees that the owner has at least one store, which the create step relies on
    // when it takes the first sibling.
    if (!user || !comOwnerId || !ownersOf(store, *user).contains(*comOwnerId))
        return refused(notYourOwner, QStringLiteral("COMPANY_OWNER_NOT_FOUND"));
    if (name.isEmpty())
        return refused(blankName, QStringLiteral("COMPANY_NAME_EMPTY"));

    if (create) {
        const QList<const DemoCompany *> siblings = storesOf(store, *comOwnerId);
        // Built as a separate value from the lowest-numbered sibling before the list grows, as
        // appending may move the stores that the siblings point to.
        DemoCompany c = newStore(store, *siblings.first());
        c.name = name;
        c.address = address;
        c.phone = phone;
        const qint64 id = c.id;
        const qint64 businessId = c.businessType();
        store.companies().append(c);
        // Makes the creator a member, so that the new store counts among the user's own stores.
        user->companyIds.append(id);
        keepExtras(store, id, description, businessId);
        return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), created));
    }

    // A missing "comId" is treated like an unknown one. The owner check below it keeps a store of
    // another owner from being edited under an owner the user does have.
    DemoCompany *c = comId ? store.company(*comId) : nullptr;
    if (!c || c->ownerId != *comOwnerId)
        return refused(unknownStore, QStringLiteral("COMPANY_NOT_FOUND"));
    c->name = name;
    c->address = address;
    c->phone = phone;
    // The request does not change the business id, so the kept one is read first and written back
    // with the new description.
    keepExtras(store, c->id, description, extrasOf(store, *c).value(kBusinessId).toInteger());
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), updated));
}

} // namespace qorv::backend
