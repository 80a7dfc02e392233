#pragma once

#include "usingbillresponse.h"

namespace qorv {

/// One table of an area (the back-end's "area unit"; a gas business's hose).
struct TableResponse
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id;
    std::optional<qint64> comId;
    std::optional<qint64> areaId;
    std::optional<QString> name;
    QDateTime createTime;
    QDateTime updateTime;
    QList<UsingBillResponse> usingBills; ///< the bills open at the table, in the back-end's order

    friend bool operator==(const TableResponse &, const TableResponse &) = default;

    [[nodiscard]] bool isBusy() const { return !usingBills.isEmpty(); }

    static constexpr auto fields()
    {
        using T = TableResponse;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("areaId", &T::areaId),
            rec::field("name", &T::name),
            rec::field("createTime", &T::createTime).required(),
            rec::field("updateTime", &T::updateTime).required(),
            rec::field("usingBills", &T::usingBills),
        };
    }
};

} // namespace qorv
