/*
 * Holds one customer as plain values, with a table that ties each member to the key it is read and
 * written under.
 */
#pragma once

#include "platform/record/record.h"

#include <QDateTime>

namespace qorv::invoice {

/// One customer of the invoice's customer picker. `id` and `comId` are required.
struct CustomerResponse
{
    // Optional, so a missing creator can be told from the id 0; the updater works the same way.
    std::optional<qint64> creator;
    // Needs no optional, as a default QDateTime is null and so marks a missing time by itself.
    QDateTime createTime;
    std::optional<qint64> updater;
    QDateTime updateTime;
    qint64 id = 0;
    qint64 comId = 0;
    QString name;
    QString code;
    QString code2;
    QString address;
    QString phoneNumber;
    QString email;
    QString taxCode;
    QString idNumber;
    QString description;
    bool active = false;
    int type = 0;
    QString city;
    QString district;

    // Compares all members, so two copies that differ only in updateTime are unequal.
    friend bool operator==(const CustomerResponse &, const CustomerResponse &) = default;

    static constexpr auto fields()
    {
        using T = CustomerResponse;
        // A new member needs an entry here as well, or the table will not know it. The keys are
        // plain strings, so renaming a member leaves its key unchanged.
        return std::tuple{
            rec::field("creator", &T::creator),
            rec::field("createTime", &T::createTime).lenient(),
            rec::field("updater", &T::updater),
            rec::field("updateTime", &T::updateTime).lenient(),
            rec::field("id", &T::id).required(),
            rec::field("comId", &T::comId).required(),
            rec::field("name", &T::name),
            rec::field("code", &T::code),
            rec::field("code2", &T::code2),
            rec::field("address", &T::address),
            rec::field("phoneNumber", &T::phoneNumber),
            rec::field("email", &T::email),
            rec::field("taxCode", &T::taxCode),
            rec::field("idNumber", &T::idNumber),
            rec::field("description", &T::description),
            rec::field("active", &T::active),
            rec::field("type", &T::type),
            rec::field("city", &T::city),
            rec::field("district", &T::district),
        };
    }
};

} // namespace qorv::invoice
