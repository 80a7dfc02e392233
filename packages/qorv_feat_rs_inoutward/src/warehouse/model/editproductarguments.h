#pragma once

#include "productwarehousemodel.h"

#include <QMetaType>

#include <memory>

namespace qorv::warehouse {

/// The line editor's argument and result: the line (changed in place) and whether the document
/// is a receipt.
struct EditProductArguments
{
    std::shared_ptr<ProductWarehouseModel> product;
    bool isImportGoods = true;
};

} // namespace qorv::warehouse

Q_DECLARE_METATYPE(qorv::warehouse::EditProductArguments)
