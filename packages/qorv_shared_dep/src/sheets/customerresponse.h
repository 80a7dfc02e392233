#pragma once

#include "platform/record/record.h"

#include <QDateTime>
#include <QMetaType>

namespace qorv::warehouse {

/// The warehouse package's customer or supplier record, as the customer search sheet lists it
/// and hands it back (other packages have records of the same name and another shape). "id" and
/// "comId" are required; a time that does not parse reads as no time.
struct CustomerResponse
{
    std::optional<qint64> creator;
    std::optional<QDateTime> createTime;
    std::optional<qint64> updater;
    std::optional<QDateTime> updateTime;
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

    friend bool operator==(const CustomerResponse &, const CustomerResponse &) = default;

    static constexpr auto fields()
    {
        using C = CustomerResponse;
        return std::tuple{
            rec::field("creator", &C::creator),
            rec::field("createTime", &C::createTime).lenient(),
            rec::field("updater", &C::updater),
            rec::field("updateTime", &C::updateTime).lenient(),
            rec::field("id", &C::id).required(),
            rec::field("comId", &C::comId).required(),
            rec::field("name", &C::name),
            rec::field("code", &C::code),
            rec::field("code2", &C::code2),
            rec::field("address", &C::address),
            rec::field("phoneNumber", &C::phoneNumber),
            rec::field("email", &C::email),
            rec::field("taxCode", &C::taxCode),
            rec::field("idNumber", &C::idNumber),
            rec::field("description", &C::description),
            rec::field("active", &C::active),
            rec::field("type", &C::type),
            rec::field("city", &C::city),
            rec::field("district", &C::district),
        };
    }
};

} // namespace qorv::warehouse

Q_DECLARE_METATYPE(qorv::warehouse::CustomerResponse)
