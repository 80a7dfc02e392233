#pragma once

#include "orderproductmb.h"

namespace qorv {

/// One table (an area unit) as the order screen holds it; for a fuel seller, a hose of a pump with
/// the fuel product it sells. The table's own id and name travel as "id" and "name".
struct AreaTableModel
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> areaId; ///< the area (fuel seller: the pump)
    std::optional<QString> areaName;
    std::optional<qint64> areaUnitId;    ///< "id": the table (fuel seller: the hose)
    std::optional<QString> areaUnitName; ///< "name"
    std::optional<qint64> reservationId;
    std::shared_ptr<OrderProductMB> product; ///< a hose's fuel line
    qint64 productProductUnitId = 0;
    QDateTime createTime; ///< an absent, empty or unreadable text gives no time
    QDateTime updateTime;

    // Memory only: the hose chosen in the pump and hose switcher.
    bool isSelected = false;

    static constexpr auto fields()
    {
        using T = AreaTableModel;
        return std::tuple{
            rec::field("areaId", &T::areaId),
            rec::field("areaName", &T::areaName),
            rec::field("id", &T::areaUnitId),
            rec::field("name", &T::areaUnitName),
            rec::field("reservationId", &T::reservationId),
            rec::field("productProductUnitId", &T::productProductUnitId),
            rec::field("product", &T::product),
            rec::field("createTime", &T::createTime).lenient(),
            rec::field("updateTime", &T::updateTime).lenient(),
        };
    }
};

} // namespace qorv
