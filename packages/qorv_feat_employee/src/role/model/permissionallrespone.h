#pragma once

#include "platform/record/record.h"

namespace qorv::employee {

/// One node of the permission tree: a group (top level) or one permission (its child). A role
/// stores the ids of its ticked nodes. `checked` is ticked, unticked or (a group) partly ticked
/// (none); `collapsed` true shows the node's children under it.
struct PermissionAllRespone
{
    qint64 id = 0;
    QString text;
    QString value; ///< carried, not used
    bool disabled = false;
    std::optional<bool> checked = false;
    bool collapsed = false;
    qint64 parentId = 0;
    QList<PermissionAllRespone> children;

    friend bool operator==(const PermissionAllRespone &, const PermissionAllRespone &) = default;

    [[nodiscard]] bool isTicked() const { return checked.value_or(false); }

    static constexpr auto fields()
    {
        using T = PermissionAllRespone;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("text", &T::text),
            rec::field("value", &T::value),
            rec::field("disabled", &T::disabled),
            rec::field("checked", &T::checked),
            rec::field("collapsed", &T::collapsed),
            rec::field("parentId", &T::parentId),
            rec::field("children", &T::children),
        };
    }
};

} // namespace qorv::employee
