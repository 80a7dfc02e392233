#pragma once

#include "companies.h"

#include "platform/record/record.h"

#include <QByteArray>

namespace qorv::employee {

/// The body of creating a member: his login user name is his phone number.
struct CreateStaffRequest
{
    qint64 comId = 0;
    QString name;
    QString username;
    QString email;
    QString phoneNumber;
    QList<Companies> companies;

    friend bool operator==(const CreateStaffRequest &, const CreateStaffRequest &) = default;

    static constexpr auto fields()
    {
        using T = CreateStaffRequest;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("name", &T::name),
            rec::field("username", &T::username),
            rec::field("email", &T::email),
            rec::field("phoneNumber", &T::phoneNumber),
            rec::field("companies", &T::companies),
        };
    }
    [[nodiscard]] QByteArray toJson() const;
};

/// The body of editing a member. It has no user name: an edit never changes it.
struct EditStaffRequest
{
    qint64 id = 0;
    qint64 comId = 0;
    QString name;
    QList<Companies> companies;
    QString email;
    QString phoneNumber;

    friend bool operator==(const EditStaffRequest &, const EditStaffRequest &) = default;

    static constexpr auto fields()
    {
        using T = EditStaffRequest;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("name", &T::name),
            rec::field("companies", &T::companies),
            rec::field("email", &T::email),
            rec::field("phoneNumber", &T::phoneNumber),
        };
    }
    [[nodiscard]] QByteArray toJson() const;
};

} // namespace qorv::employee
