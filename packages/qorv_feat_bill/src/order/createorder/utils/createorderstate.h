#pragma once

#include "models/ordermodelmb.h"
#include "models/orderproductmb.h"
#include "models/voucher.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace qorv {

/// The store's rounding scales (decimals kept); absent keeps six decimals.
struct StoreScales
{
    std::optional<int> roundScaleAmount = 0;
    std::optional<int> roundScaleQuantity = 6;
};

/// The part of the create-order controller's state that the selling arithmetic reads and writes,
/// under the controller's own field names. The controller owns one and hands it to the free
/// functions of this folder; they keep no state of their own.
struct CreateOrderState
{
    using Line = std::shared_ptr<OrderProductMB>;

    OrderModelMB orderModel;                   ///< the bill being built or edited; every total is stored here
    std::optional<OrderModelMB> orderModelOld; ///< return mode: the bill as it was loaded
    QList<Line> listProductOrder;              ///< the cart, in display order
    QList<Line> listProduct;                   ///< the products offered for picking
    OrderProductMB productVoucher;             ///< "SP1": carrier of the voucher discount in a request
    OrderProductMB productDiscountOrder;       ///< "SPCK": carrier of the order discount in a request
    QList<Line> listRequestProduct;            ///< the request lines built from the cart

    // Store settings, read once when the screen starts.
    StoreScales scales;
    int typeInv = 0; ///< 0 sales invoice without VAT, 1 one VAT rate for the bill, 2 a rate per line
    bool isDiscountOrder = true;
    bool isDiscountProduct = true;
    bool isTaxReductionProduct = false; ///< tax reduction computed per line
    bool isTaxReduction = false;
    bool isGas = false;
    int combineVoucherApply = 0; ///< 0: one promotion per bill

    // Modes.
    bool isUpdate = false;
    bool isReturn = false;

    // Figures of a loaded bill and of the previous recompute.
    double amountOld = 0;
    double amountRemain = 0;
    double returnedAmount = 0;
    double amountSum = 0; ///< goods amount of the cart
    double amountVoucher100Old = 0;

    QList<Voucher> listVoucher;     ///< promotions and vouchers applied to the bill, in display order
    QList<Voucher> listVoucherAuto; ///< the tiered bill-discount promotions offered for the bill
    QString voucherNames;           ///< caption of the voucher carrier line
};

} // namespace qorv
