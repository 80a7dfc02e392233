#pragma once

#include "productwarehousemodel.h"
#include "warehousedetailmodel.h"

#include "platform/record/record.h"

#include <QMetaType>

#include <memory>

namespace qorv::warehouse {

/// The document under construction, passed between the list, the detail, the product picker and
/// the document form (the argument of "/selectProductImportWarehouse" and "/createImportWarehouse"
/// and the result those pages hand back to each other). The lines are shared: the picker's grid
/// and the form hold the same line objects.
struct WarehouseArguments
{
    bool isImportGoods = true;    ///< a receipt; false: an issue
    std::optional<qint64> idWard; ///< the edited document; none for a new one
    QList<std::shared_ptr<ProductWarehouseModel>> inOutWardList;
    double discountAmount = 0;        ///< the document's discount amount
    QString otherAmount;              ///< the other costs as the form's field shows them
    std::optional<qint64> customerId; ///< the supplier or customer to preselect

    /// Memory only: the whole document when an existing one is edited, so the form keeps what
    /// the lines and totals above do not say (its note, its supplier's name).
    std::optional<WarehouseDetailModel> document;

    [[nodiscard]] bool isEdit() const { return idWard.has_value(); }
    [[nodiscard]] int type() const { return isImportGoods ? 1 : 2; }

    static constexpr auto fields()
    {
        using T = WarehouseArguments;
        return std::tuple{
            rec::field("isImportGoods", &T::isImportGoods, true),
            rec::field("idWard", &T::idWard),
            rec::field("inOutWardList", &T::inOutWardList),
            rec::field("discountAmount", &T::discountAmount),
            rec::field("otherAmount", &T::otherAmount),
            rec::field("customerId", &T::customerId),
        };
    }
};

} // namespace qorv::warehouse

Q_DECLARE_METATYPE(qorv::warehouse::WarehouseArguments)
