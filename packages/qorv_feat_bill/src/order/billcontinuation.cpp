#include "billcontinuation.h"

#include "models/billconversions.h"
#include "orderview/detail/orderdetaillines.h"

namespace qorv {

OrderModelMB continuationOf(const OrderModelBE &bill)
{
    OrderModelMB copy = mapToOrderModelMB(bill);
    copy.products.removeIf(
        [](const std::shared_ptr<OrderProductMB> &line) { return !line || isCarrierLine(line->feature); });
    return copy;
}

} // namespace qorv
