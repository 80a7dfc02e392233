#include "areaendpoints.h"

#include "envelope.h"
#include "productendpoints.h"

#include <QJsonArray>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");
const QString kAreaId = QStringLiteral("areaId");
const QString kProductUnitId = QStringLiteral("productProductUnitId");

// The keys of a stored area that its answer carries unchanged.
const QStringList kAreaKeys{
    kId, QStringLiteral("comId"), kName, QStringLiteral("createTime"), QStringLiteral("updateTime")};

Reply notFound()
{
    return Reply::json(Envelope::refused(QStringLiteral("Không tìm thấy khu vực"), QStringLiteral("NOT_FOUND")));
}
} // namespace

void AreaEndpoints::add(RouteTable &routes, DemoStore &store)
{
    store.addStateCollection(areaCollection, QStringLiteral(":/backend/data/areas.json"), {kName});
    store.addStateCollection(unitCollection, QStringLiteral(":/backend/data/area_units.json"), {kName});

    routes.add("GET", QStringLiteral("/api/client/page/area/by-id/{id}"),
        [&store](const Call &call) { return area(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/area-unit/by-id/{id}"),
        [&store](const Call &call) { return unit(store, call); });
}

QJsonObject AreaEndpoints::unitShape(DemoStore &store, const QJsonObject &unit, const QJsonObject &area)
{
    QJsonObject out{
        {"id", unit.value(kId)},
        {"name", unit.value(kName)},
        {"areaId", area.value(kId)},
        {"areaName", area.value(kName)},
        {"reservationId", unit.value(QLatin1String("reservationId"))},
        {"productProductUnitId", unit.value(kProductUnitId).toInteger()},
        {"createTime", unit.value(QLatin1String("createTime"))},
        {"updateTime", unit.value(QLatin1String("updateTime"))},
    };
    const qint64 comId = unit.value(QLatin1String("comId")).toInteger();
    if (const std::optional<QJsonObject> product
        = store.collection(ProductEndpoints::productCollection)->get(comId, unit.value(kProductUnitId).toInteger()))
        out.insert(QStringLiteral("product"), ProductEndpoints::sellingLine(store, *product));
    return out;
}

Reply AreaEndpoints::area(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    const std::optional<QJsonObject> found = store.collection(areaCollection)->get(comId, call.argId());
    if (!found)
        return notFound();
    QJsonObject answer;
    for (const QString &key : kAreaKeys)
        answer.insert(key, found->value(key));
    QJsonArray units;
    for (const QJsonObject &u : store.collection(unitCollection)->records(comId)) {
        if (u.value(kAreaId).toInteger() == found->value(kId).toInteger())
            units.append(unitShape(store, u, *found));
    }
    answer.insert(QStringLiteral("units"), units);
    return Reply::json(Envelope::ok(answer));
}

Reply AreaEndpoints::unit(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    const std::optional<QJsonObject> found = store.collection(unitCollection)->get(comId, call.argId());
    if (!found)
        return notFound();
    const QJsonObject area
        = store.collection(areaCollection)->get(comId, found->value(kAreaId).toInteger()).value_or(QJsonObject());
    return Reply::json(Envelope::ok(unitShape(store, *found, area)));
}

} // namespace qorv::backend
