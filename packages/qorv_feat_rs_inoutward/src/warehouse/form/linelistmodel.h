#pragma once

#include "model/productwarehousemodel.h"

#include "models/recordlistmodel.h"

#include <memory>

namespace qorv::warehouse {

/// Lines of a document (or products of the picker's grid) as the views show them: each row's
/// record holds the line's JSON keys, its picture, tracking and primary flags, and its texts
/// ("priceText": unit price " x " quantity, "totalText", "inventoryText": the stock, "unitPriceText").
class LineListModel : public RecordListModel<std::shared_ptr<ProductWarehouseModel>>
{
public:
    using RecordListModel::RecordListModel;

    /// The row of the very record `line`, or -1.
    [[nodiscard]] int rowOf(const ProductWarehouseModel *line) const;
    /// Every row changed in place.
    void refreshAll();

protected:
    [[nodiscard]] QVariantMap recordAt(int row) const override;
};

} // namespace qorv::warehouse
