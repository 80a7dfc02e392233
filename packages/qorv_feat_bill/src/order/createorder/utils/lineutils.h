#pragma once

#include "createorderstate.h"

#include <functional>

namespace qorv {

// Figures of one cart line, its toppings and its gift lines, and of the request lines built from
// them. Rounding is the store's (rounding.h).

/// The rate a line (or one of its toppings) is sold at: VAT mode 0 gives -1, mode 1 the bill's
/// rate, mode 2 the line's own rate with -4 read as 0. A topping in mode 2 is sold at its line's
/// rate, or at 0 when its own rate is -4 (no rate chosen).
[[nodiscard]] int setVatRate(
    const CreateOrderState &s, const OrderProductMB &line, const ProductToppingMB *topping = nullptr);
/// The line's VAT: its pre-tax amount at its rate, rounded; 0 for a rate not above 0.
[[nodiscard]] double setVatAmount(const StoreScales &scales, const OrderProductMB &line);
/// The VAT one topping carries for the whole line quantity, at the rate it is sold at.
[[nodiscard]] double toppingVatForLine(
    const CreateOrderState &s, const OrderProductMB &line, const ProductToppingMB &topping);

/// The line's tax reduction (negative or 0), with its toppings' and gift lines' unless `isRemoveVat`.
[[nodiscard]] double setTotalDiscountProduct(
    const StoreScales &scales, const OrderProductMB &line, bool isTaxReductionProduct, bool isRemoveVat = false);
/// The toppings' tax reduction for the whole line quantity.
[[nodiscard]] double getTotalDiscountTopping(
    const StoreScales &scales, const QList<ProductToppingMB> &toppings, double lineQuantity);
/// The gift lines' tax reduction.
[[nodiscard]] double getTotalDiscountVoucher(const StoreScales &scales, const QList<CreateOrderState::Line> &gifts);
/// One topping's tax reduction per line unit.
[[nodiscard]] double setTotalDiscountTopping(
    const StoreScales &scales, bool isTaxReductionProduct, const ProductToppingMB &topping);

/// Index of the first entry with the line's key (idUpdateTopping with `haveTopping`, else the
/// product unit), -1 when none.
[[nodiscard]] qsizetype getIndex(
    const QList<CreateOrderState::Line> &list, const OrderProductMB &line, bool haveTopping = false);
/// A line identifier: a whole number from 0 to 899 999.
[[nodiscard]] qint64 genId();

/// The line discount after a quantity or price change (promotion lines keep theirs).
void updateDiscountProd(const CreateOrderState &s, OrderProductMB &line);
/// A line entering the cart: rate, discount, reduction, VAT and total.
void updateProductCreateOrder(const CreateOrderState &s, OrderProductMB &line);
/// The toppings' amounts and the line's topping totals.
void updateProductTopping(const CreateOrderState &s, OrderProductMB &line, bool taxReductionType = false);
/// The toppings' rate, VAT and reduction when the line enters the cart.
void updateVatTopping(const CreateOrderState &s, OrderProductMB &line);

/// What the stock check says about a gift quantity.
enum class StockDecision {
    Accepted,  ///< the gift line takes the quantity
    Refused,   ///< over stock: the gift line takes the stock
    Undecided, ///< the gift line keeps its quantity
};
using StockCheck = std::function<StockDecision(const OrderProductMB &gift, double quantity)>;
/// The gift quantity of a buy-X-get-Y line after its quantity changed.
void updateQuantityVoucherProd(const CreateOrderState &s, OrderProductMB &line, const StockCheck &stockCheck);

/// Lays the cart over the picker list after it was (re)loaded.
void getListAfterApplyFilter(CreateOrderState &s);
/// The picker's total quantity of a product with toppings.
void setQuantityProdHaveTopping(CreateOrderState &s, const OrderProductMB &line);

// Request figures, each on the request copy of a cart line.
void updateListProductPrimaryRequest(const CreateOrderState &s, OrderProductMB &line, int position);
void updateProdVoucherOrderRequest(const CreateOrderState &s, OrderProductMB &line, int position);
void updateListVoucherProdRequest(const CreateOrderState &s, OrderProductMB &gift, int position);
/// A gift line priced by its tier: its discount (at most its amount), pre-tax, reduction, VAT
/// and total. The request step and the loading of a saved bill share it.
void priceGiftLine(const CreateOrderState &s, OrderProductMB &gift);
void updateListToppingRequest(
    const CreateOrderState &s, const OrderProductMB &line, ProductToppingMB &topping, int position);
/// Appends the voucher carrier line "SP1" to the request lines for a non-zero voucher amount.
void updateProductVoucher(CreateOrderState &s);
/// Appends the order-discount carrier line "SPCK" for an order discount above 0.
void updateProductDiscountOrder(CreateOrderState &s);
/// The bill's tax-reduction flag and rate before the request is built (per-line reduction only).
void getDiscountVatRateOrder(CreateOrderState &s, const QList<CreateOrderState::Line> &lines);

} // namespace qorv
