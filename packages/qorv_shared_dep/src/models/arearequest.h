#pragma once

#include "areastatusenum.h"

namespace qorv {

/// The query of the processing-area list.
struct AreaRequest
{
    qint64 comId = 0;
    int page = 0;
    int size = 0;
    QString name; ///< the search text
    /// The list is never filtered by setting: always written as null.
    QJsonValue setting = QJsonValue(QJsonValue::Null);
    std::optional<AreaStatusEnum> active; ///< written as its code (1, 0, -1) or null

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("comId", &AreaRequest::comId),
            rec::field("page", &AreaRequest::page),
            rec::field("size", &AreaRequest::size),
            rec::field("name", &AreaRequest::name),
            rec::field("setting", &AreaRequest::setting),
            rec::field("active", &AreaRequest::active),
        };
    }
};

} // namespace qorv
