#pragma once

#include "areatablemodel.h"

namespace qorv {

/// An area of the store with its tables, as the back end answers for one area.
struct AreaOrderModel
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    qint64 comId = 0;
    QString name;
    QDateTime createTime; ///< an absent, empty or unreadable text gives no time
    QDateTime updateTime;
    QList<AreaTableModel> units;

    static constexpr auto fields()
    {
        using T = AreaOrderModel;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("name", &T::name),
            rec::field("createTime", &T::createTime).lenient(),
            rec::field("updateTime", &T::updateTime).lenient(),
            rec::field("units", &T::units),
        };
    }
};

} // namespace qorv
