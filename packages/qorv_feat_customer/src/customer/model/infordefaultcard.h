#pragma once

#include "platform/record/record.h"

namespace qorv::customer {

/// The store's default card kind: read from "id" and "name", written as "id" and "cardName".
struct InforDefaultCard
{
    qint64 id = 0;
    QString cardName;

    bool operator==(const InforDefaultCard &) const = default;

    static constexpr auto fields()
    {
        using T = InforDefaultCard;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("name", &T::cardName).readOnly(),
            rec::field("cardName", &T::cardName).writeOnly(),
        };
    }
};

} // namespace qorv::customer
