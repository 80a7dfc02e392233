#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace qorv::backend {

/// A store (company) of the demo owner with everything the back-end answers about it.
struct DemoCompany
{
    qint64 id = 0;
    QString name;
    QString phone;
    QString address;
    QString taxCode;
    bool isParent = false;
    QJsonValue service;           ///< e-invoice service code, or null
    QString taxMachineCode;       ///< the cash-register code the login's company entry carries
    std::optional<qint64> refId;  ///< absent for a store without a reference id
    bool shiftManagement = false; ///< the store works with cash shifts
    qint64 unreadNotifications = 0;
    QJsonObject config;    ///< the store configuration, on the wire's keys ("displayConfig" as JSON text)
    QJsonObject ownerInfo; ///< the owner information, on the wire's keys
    qint64 ownerId = 0;
    QString ownerName;
    QString ownerAddress;

    [[nodiscard]] qint64 businessType() const { return config.value(QStringLiteral("businessType")).toInteger(); }
};

} // namespace qorv::backend
