/*
 * Registers a device name for a store and hands out its code. A request passes the body checks,
 * then the name and tax code checks, and only then is the store's device list searched and
 * changed. Codes count up separately for each tax code, and a device is identified by its tax code
 * and name together.
 */
#include "deviceendpoints.h"

#include "envelope.h"
#include "requestbody.h"

namespace qorv::backend {

// The handler keeps a reference to `store`, which must therefore outlive the route table.
void DeviceEndpoints::add(RouteTable &routes, DemoStore &store)
{
    routes.add("POST", QStringLiteral("/api/client/common/register-owner-device"),
        [&store](const Call &call) { return registerDevice(store, call); });
}

Reply DeviceEndpoints::registerDevice(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return Envelope::httpErrorReply(
            400, QStringLiteral("Required request body is missing"), call.request.path, store.now());
    RequestBody body(json.toObject());
    const QString taxCode = body.text(QStringLiteral("taxCode")).value_or(QString());
    const QString name = body.text(QStringLiteral("name")).value_or(QString());
    if (!body.ok())
        return Envelope::httpErrorReply(400, body.error(), call.request.path, store.now());
    // Trimming serves this test alone: the name is compared and kept as sent, so "A" and "A " are
    // two devices.
    if (name.trimmed().isEmpty())
        return Reply::json(
            Envelope::refused(QStringLiteral("Tên thiết bị không được để trống"), QStringLiteral("NAME_REQUIRED")));
    bool knownStore = false;
    for (const DemoCompany &c : std::as_const(store.companies()))
        knownStore = knownStore || c.taxCode == taxCode;
    if (!knownStore)
        return Reply::json(Envelope::refused(
            QStringLiteral("Không tìm thấy cửa hàng của mã số thuế"), QStringLiteral("COMPANY_NOT_FOUND")));

    QList<QJsonObject> &devices = store.devices();
    // Starting from 0 gives a store's first device code 1. With codes 1 and 4 taken the next is 5;
    // gaps are not filled. A device without a code counts as 0.
    qint64 highest = 0;
    qsizetype existing = -1;
    for (qsizetype i = 0; i < devices.size(); ++i) {
        const QJsonObject &d = devices.at(i);
        if (d.value(QLatin1String("taxCode")).toString() != taxCode)
            continue;
        highest = std::max(highest, d.value(QLatin1String("deviceCode")).toInteger());
        if (d.value(QLatin1String("name")).toString() == name)
            existing = i;
    }
    // A numeric code marks the name as registered; an entry without one is completed below instead
    // of being refused.
    if (existing >= 0 && devices.at(existing).value(QLatin1String("deviceCode")).isDouble())
        return Reply::json(
            Envelope::refused(QStringLiteral("Tên thiết bị đã được đăng ký"), QStringLiteral("DEVICE_NAME_EXISTED")));

    const QJsonObject device{{"taxCode", taxCode}, {"name", name}, {"deviceCode", highest + 1}};
    if (existing >= 0)
        devices[existing] = device; // a name kept without a code gets one
    else
        devices.append(device);
    return Reply::json(Envelope::ok(device, QStringLiteral("Đăng ký thiết bị thành công")));
}

} // namespace qorv::backend
