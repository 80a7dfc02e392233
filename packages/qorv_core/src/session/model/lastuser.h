/*
 * Defines the user record as optionals with two tables over the same seven members: JSON keys in
 * fields(), stored numbers in storedFields(). A new member has to be added to both to survive JSON
 * and storage.
 */
#pragma once

#include "platform/record/record.h"
#include "platform/store/storedfield.h"

#include <QMetaType>
#include <QString>

#include <memory>
#include <optional>

namespace qorv {

/// The logged-in user, as the application box keeps it under `key_last_user`; every field may be
/// empty. Stored as type 50 (LastUserAdapter) with fields 0..6.
struct LastUser
{
    std::optional<qint64> id;           // 0
    std::optional<qint64> comId;        // 1
    std::optional<QString> fullname;    // 2
    std::optional<QString> username;    // 3
    std::optional<QString> jwt;         // 4: the session's bearer token
    std::optional<QString> role;        // 5
    // One text value, whereas Permissions::apply takes a list of codes, so it has to be split
    // before it can be applied.
    std::optional<QString> permissions; // 6

    // The token takes part too: the same user with a new jwt compares as different.
    friend bool operator==(const LastUser &, const LastUser &) = default;

    static constexpr auto fields()
    {
        using U = LastUser;
        return std::tuple{
            rec::field("id", &U::id),
            rec::field("com_id", &U::comId),
            rec::field("fullname", &U::fullname),
            rec::field("username", &U::username),
            rec::field("jwt", &U::jwt),
            rec::field("role", &U::role),
            rec::field("permissions", &U::permissions),
        };
    }

    // Here the numbers follow the declaration order; a new member takes 7.
    static constexpr auto storedFields()
    {
        using U = LastUser;
        return std::tuple{
            stored::field(0, &U::id),
            stored::field(1, &U::comId),
            stored::field(2, &U::fullname),
            stored::field(3, &U::username),
            stored::field(4, &U::jwt),
            stored::field(5, &U::role),
            stored::field(6, &U::permissions),
        };
    }
};

} // namespace qorv

Q_DECLARE_METATYPE(std::shared_ptr<qorv::LastUser>)
