/*
 * Turns one dish of a table group into a stand-alone queue entry by copying the fields that both
 * records share.
 */
#include "processingmodel.h"

namespace qorv {

ProcessingModel AreaProcessings::mapToProcessingModel() const
{
    // Fields not copied keep their defaults, so status reads 0, which means waiting.
    ProcessingModel entry;
    entry.id = id;
    entry.processingRequestId = processingRequestId;
    entry.productProductUnitId = productProductUnitId;
    entry.productName = productName;
    entry.createTime = createTime;
    entry.creatorName = creatorName;
    entry.processingQuantity = processingQuantity;
    entry.processedQuantity = processedQuantity;
    entry.canceledQuantity = canceledQuantity;
    entry.billId = billId;
    entry.toppings = toppings;
    return entry;
}

} // namespace qorv
