#pragma once
// The offline records to and from the bill models of the selling screens and the order list: a
// bill saved offline is built from the bill request, and read back as a bill request (what the
// synchronisation sends) or as a row of the bill list.

#include "offlineorderrecords.h"

#include "models/ordermodelbe.h"
#include "orderview/model/orderresponse.h"

namespace qorv {

/// The bill record of the request, with embedded copies of its payment and lines. Its id is the
/// request's (none for a new bill), its number the request's `code2`, and it waits to be sent.
[[nodiscard]] OrderModelOffline mapToOrderModelOffline(const OrderModelBE &bill);
/// A line of the request as an offline line, its toppings nested.
[[nodiscard]] OrderProductOffline mapToOrderProductOffline(const ProductBE &line);
[[nodiscard]] OrderProductOffline mapToOrderProductOffline(const ProductToppingMB &topping);
/// The payment record of the request's payment; `totalBill` is the bill's total.
[[nodiscard]] PaymentOffline mapToPaymentOffline(const PaymentBE &payment, double totalBill);

/// The bill request the synchronisation sends for a stored bill.
[[nodiscard]] OrderModelBE mapToOrderModelBE(const OrderModelOffline &bill);
/// The stored bill as a row of the bill list.
[[nodiscard]] OrderResponse mapToOrderResponseBE(const OrderModelOffline &bill);
[[nodiscard]] PaymentBE mapToOrderPaymentBE(const PaymentOffline &payment);
[[nodiscard]] ProductBE mapToOrderProductBE(const OrderProductOffline &line);
[[nodiscard]] ProductToppingMB mapToProductToppingMB(const OrderProductOffline &topping);

} // namespace qorv
