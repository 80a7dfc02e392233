#pragma once

// Builders of carts and bills for the selling-arithmetic tests.

#include "createorder/utils/createorderstate.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace qorv::billtest {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr int kNoScale = -99; ///< a scale column value for "the store sets no scale"

inline std::optional<int> scaleOf(int scale)
{
    return scale == kNoScale ? std::nullopt : std::optional<int>(scale);
}

inline CreateOrderState stateAt(int scale, int typeInv = 0)
{
    CreateOrderState s;
    s.scales.roundScaleAmount = scaleOf(scale);
    s.typeInv = typeInv;
    return s;
}

/// A goods line of `quantity` at `price`, its amount and pre-tax amount filled as the cart does.
inline CreateOrderState::Line goods(double quantity, double price, int vatRate = -1, double discount = 0)
{
    auto l = std::make_shared<OrderProductMB>();
    static qint64 nextId = 1000;
    l->productProductUnitId = ++nextId;
    l->quantity = quantity;
    l->salePrice = price;
    l->unitPrice = price;
    l->amount = quantity * price;
    l->discountAmount = discount;
    l->totalPreTax = l->amount - discount;
    l->vatRate = vatRate;
    return l;
}

inline ProductToppingMB topping(double quantity, double price, int vatRate = 0)
{
    ProductToppingMB t;
    t.quantity = quantity;
    t.unitPrice = price;
    t.amount = quantity * price;
    t.totalPreTax = t.amount;
    t.vatRate = vatRate;
    return t;
}

inline Conditions tier(
    double minValue, double maxValue, qint64 discountValue, int discountPercent = 0, const QString &desc = QString())
{
    Conditions c;
    c.minValue = minValue;
    c.maxValue = maxValue;
    c.discountValue = discountValue;
    c.discountPercent = discountPercent;
    c.desc = desc;
    return c;
}

inline Voucher promotion(qint64 id, int type, QList<Conditions> tiers, bool selected = true)
{
    Voucher v;
    v.id = id;
    v.type = type;
    v.conditions = std::move(tiers);
    v.isSelected = selected;
    return v;
}

/// No total may be NaN or infinite, whatever the input.
inline bool finiteBill(const OrderModelMB &b)
{
    for (const double v :
        {b.quantity, b.amount, b.productDiscountAmount, b.totalPreTax, b.vatAmount, b.discountAmount, b.totalAmount,
            b.discountAmountVoucher.value_or(0), b.discountAmountOrder.value_or(0), b.discountVatAmount.value_or(0)}) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

} // namespace qorv::billtest
