#pragma once

#include "platform/record/record.h"

namespace qorv::tag {

/// One tab of the member-card management screen.
struct TagFilterModel
{
    static constexpr int kList = 0;
    static constexpr int kPolicy = 1;
    static inline const QString kIconCard = QStringLiteral("card");
    static inline const QString kIconPolicy = QStringLiteral("policy");

    int type = kList; ///< 0 the kind list, 1 the upgrade policy
    QString title;    ///< shown on the tab
    int position = 0; ///< sort key of the tab
    QString icon;     ///< the tablet chooser's icon: "card" or "policy"

    friend bool operator==(const TagFilterModel &, const TagFilterModel &) = default;

    static constexpr auto fields()
    {
        using T = TagFilterModel;
        return std::tuple{
            rec::field("type", &T::type),
            rec::field("title", &T::title),
            rec::field("position", &T::position),
            rec::field("icon", &T::icon),
        };
    }
};

} // namespace qorv::tag
