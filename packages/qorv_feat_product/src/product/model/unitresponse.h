#pragma once

#include "platform/record/record.h"

namespace qorv::product {

/// A unit of measure of the store's catalogue, as the unit endpoints give it.
struct UnitResponse
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    qint64 comId = 0;
    QString name;
    std::optional<QString> description = QString();

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("id", &UnitResponse::id),
            rec::field("comId", &UnitResponse::comId),
            rec::field("name", &UnitResponse::name),
            rec::field("description", &UnitResponse::description, rec::emptyValue),
        };
    }
};

} // namespace qorv::product
