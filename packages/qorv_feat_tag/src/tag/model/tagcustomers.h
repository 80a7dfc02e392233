#pragma once

#include "platform/record/record.h"

#include <QDateTime>

namespace qorv::tag {

/// A customer who holds a member-card kind, as the kind's answer lists them. Every key has a
/// default, so a partial object reads; a creation or update time that is no date reads as none
/// and is written back as null.
struct TagCustomers
{
    qint64 comId = 0;
    qint64 id = 0;
    QString name;
    QString gender;
    QString code;
    QString code2;
    QString address;
    QString phoneNumber;
    QString email;
    QString taxCode;
    QString idNumber;
    int type = 0;
    QString description;
    QString city;
    QString district;
    QString note;
    QDateTime createTime;
    QDateTime updateTime;
    qint64 pointBalance = 0;
    double moneyBalance = 0.0;
    QString cardInformation;

    friend bool operator==(const TagCustomers &, const TagCustomers &) = default;

    static constexpr auto fields()
    {
        using T = TagCustomers;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("gender", &T::gender),
            rec::field("code", &T::code),
            rec::field("code2", &T::code2),
            rec::field("address", &T::address),
            rec::field("phoneNumber", &T::phoneNumber),
            rec::field("email", &T::email),
            rec::field("taxCode", &T::taxCode),
            rec::field("idNumber", &T::idNumber),
            rec::field("type", &T::type),
            rec::field("description", &T::description),
            rec::field("city", &T::city),
            rec::field("district", &T::district),
            rec::field("note", &T::note),
            rec::field("createTime", &T::createTime).lenient(),
            rec::field("updateTime", &T::updateTime).lenient(),
            rec::field("pointBalance", &T::pointBalance),
            rec::field("moneyBalance", &T::moneyBalance),
            rec::field("cardInformation", &T::cardInformation),
        };
    }
};

} // namespace qorv::tag
