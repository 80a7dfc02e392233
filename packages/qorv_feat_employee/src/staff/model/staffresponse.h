#pragma once

#include "staffcompany.h"

#include "platform/record/record.h"

#include <QVariantMap>

namespace qorv::employee {

/// One staff member, as the list and the by-id request return him. An id of 0 stands for a
/// member not saved yet. The dates read as none when absent, empty or not a date.
struct StaffResponse
{
    qint64 id = 0;
    qint64 comId = 0;
    QString name;
    QString username;
    QString email;
    QString phoneNumber;
    QList<StaffCompany> companies;
    QDateTime createTime;
    QDateTime updateTime;
    qint64 creator = 0;

    friend bool operator==(const StaffResponse &, const StaffResponse &) = default;

    /// The record the detail shows before anything is loaded and after a reset.
    static StaffResponse empty() { return {}; }

    static constexpr auto fields()
    {
        using T = StaffResponse;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("name", &T::name),
            rec::field("username", &T::username),
            rec::field("email", &T::email),
            rec::field("phoneNumber", &T::phoneNumber),
            rec::field("companies", &T::companies),
            rec::field("createTime", &T::createTime).lenient(),
            rec::field("updateTime", &T::updateTime).lenient(),
            rec::field("creator", &T::creator),
        };
    }
    /// The ISO reader takes "T" between date and time; the back-end may send a space.
    static bool afterRead(StaffResponse &staff, const QJsonObject &json, rec::ReadContext &ctx);
};

} // namespace qorv::employee
