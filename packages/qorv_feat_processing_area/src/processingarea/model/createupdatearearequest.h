#pragma once

#include "models/areasettingenum.h"
#include "models/areastatusenum.h"
#include "platform/record/record.h"

namespace qorv {

/// The body of the create and the update of an area: "listProduct" holds the product-unit ids
/// the area is to hold, in the form's order.
struct CreateUpdateAreaRequest
{
    std::optional<qint64> id; ///< none (null) when creating
    qint64 comId = 0;
    QString name;
    std::optional<AreaSettingEnum> setting = AreaSettingEnum::printer;
    std::optional<AreaStatusEnum> active = AreaStatusEnum::active;
    QList<qint64> listProduct;

    friend bool operator==(const CreateUpdateAreaRequest &, const CreateUpdateAreaRequest &) = default;

    static constexpr auto fields()
    {
        using T = CreateUpdateAreaRequest;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("name", &T::name),
            rec::field("setting", &T::setting),
            rec::field("active", &T::active),
            rec::field("listProduct", &T::listProduct),
        };
    }
};

} // namespace qorv
