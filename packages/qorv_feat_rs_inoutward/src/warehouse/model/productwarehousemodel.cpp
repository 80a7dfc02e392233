/*
 * Copies a catalogue product into a new, independent line, leaving what the product does not
 * supply, such as lot number and amounts, at the line's defaults.
 */
#include "productwarehousemodel.h"

#include "models/orderproductmb.h"

namespace qorv::warehouse {

ProductWarehouseModel ProductWarehouseModel::mapToProductWarehouseModel(const OrderProductMB &product)
{
    ProductWarehouseModel line;
    line.productName = product.productName;
    line.productCode = product.productCode;
    // A product without a unit gives an empty name and id 0, which the line's field types write as
    // null.
    line.unitName = product.unit.value_or(QString());
    line.unitId = product.unitId.value_or(0);
    line.unitPrice = product.purchasePrice;
    line.quantity = 0;
    line.productId = product.productId.value_or(0);
    line.productProductUnitId = product.productProductUnitId;
    line.imageUrl = product.imageUrl;
    line.inventoryTracking = product.inventoryTracking;
    line.inventoryCount = product.inventoryCount;
    line.isPrimary = product.isPrimary;
    return line;
}

} // namespace qorv::warehouse
