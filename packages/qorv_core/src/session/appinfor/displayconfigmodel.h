#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One entry of the store's display configuration: whether the tile, tab or section of `code`
/// is shown, where, and under which name. Entries are replaced, never changed in place.
struct DisplayConfigModel
{
    QString code;
    QString displayName;
    int position = 0;
    bool active = false;
    bool isHiddenAble = false;
    bool isRenameAble = false;
    std::optional<QString> parentCode;

    friend bool operator==(const DisplayConfigModel &, const DisplayConfigModel &) = default;

    static constexpr auto fields()
    {
        using D = DisplayConfigModel;
        return std::tuple{
            rec::field("code", &D::code),
            rec::field("displayName", &D::displayName),
            rec::field("position", &D::position),
            rec::field("active", &D::active),
            rec::field("isHiddenAble", &D::isHiddenAble),
            rec::field("isRenameAble", &D::isRenameAble),
            rec::field("parentCode", &D::parentCode),
        };
    }

    /// A copy with another `active` and `displayName` and, when given, `position`.
    [[nodiscard]] DisplayConfigModel copyWith(
        bool newActive, const QString &newDisplayName, std::optional<int> newPosition = std::nullopt) const
    {
        DisplayConfigModel c = *this;
        c.active = newActive;
        c.displayName = newDisplayName;
        if (newPosition)
            c.position = *newPosition;
        return c;
    }
};

} // namespace qorv
