#pragma once

// The conversions between the bill records the bill endpoints carry and the order-side models the
// selling screens hold. Each makes new records and leaves its source as it is, except the return
// body, which numbers the lines it sends.

#include "models/ordermodelbe.h"
#include "models/ordermodelmb.h"

#include <variant>

namespace qorv {

/// A line of a return body beyond the bill's own: a bill line or a topping taken back.
using ReturnLine = std::variant<ProductBE, ProductToppingMB>;

/// The bill as the cart holds it. The quantities already returned are taken off each line and
/// each gift (every return of the line counts), and `returnedAmount` is the money of the returns.
[[nodiscard]] OrderModelMB mapToOrderModelMB(const OrderModelBE &bill);
/// A cart line as a line of the bill request: the current quantity, the sale price as unit price,
/// the displayed amount, no image, the group ids and the gifts as voucher products.
[[nodiscard]] ProductBE mapToOrderProductRequest(const OrderProductMB &line);
/// The payment as the payment views hold it; the bill id is not carried.
[[nodiscard]] PaymentMB mapToPaymentMB(const PaymentBE &payment);
/// The payment as the bill request carries it; the bill id is not carried.
[[nodiscard]] PaymentBE mapToOrderPaymentRequest(const PaymentMB &payment);

/// The body of a return: the bill's keys in order with "billId" first and without its returns;
/// its goods and promotion lines, then `extraLines`, then its other lines, numbered from 1. The
/// numbering is written into the records themselves, and the bill lines' gift lists are emptied.
[[nodiscard]] QByteArray toReturnJson(OrderModelBE &bill, QList<ReturnLine> &extraLines);

} // namespace qorv
