#pragma once

#include "areasettingenum.h"
#include "areastatusenum.h"

namespace qorv {

/// A processing area as the area management lists it.
struct AreaModel
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    qint64 comId = 0;
    std::optional<QString> name;
    std::optional<AreaSettingEnum> setting; ///< none for a code it does not know
    std::optional<AreaStatusEnum> active;   ///< none for a code it does not know

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("id", &AreaModel::id),
            rec::field("comId", &AreaModel::comId),
            rec::field("name", &AreaModel::name),
            rec::field("setting", &AreaModel::setting),
            rec::field("active", &AreaModel::active),
        };
    }
};

} // namespace qorv
