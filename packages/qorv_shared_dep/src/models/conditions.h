#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One tier or rule of a promotion; on an order line also the condition a gift line was made for.
/// A condition made without arguments is the empty tier: it covers every amount from 0 up.
struct Conditions
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> idVoucher;
    int type = 0; ///< on an order line: the type of the voucher it came with (102 or 200)
    QString desc;
    int discountPercent = 0;  ///< whole percent
    qint64 discountValue = 0; ///< whole money; used instead of the percent when not 0
    double minValue = 0;
    double maxValue = 0; ///< 0: no upper bound
    int getQuantity = 0;
    QList<qint64> getProductProductUnitId;
    QList<qint64> getProductGroupId;
    int buyQuantity = 0;
    QList<qint64> buyProductProductUnitId;
    QList<qint64> buyProductGroupId;
    double totalAmount = 0; ///< pre-tax money of the covered lines, as the selling logic last summed it
    std::optional<bool> isFixedQuantity;
    double primaryQuantity = 0;
    std::optional<qint64> customerId;

    /// Whether the tier holds for a bill amount: minValue <= amount <= maxValue, a maxValue of 0
    /// standing for no upper bound.
    [[nodiscard]] bool covers(double amount) const
    {
        return minValue <= amount && (maxValue == 0 || amount <= maxValue);
    }

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("idVoucher", &Conditions::idVoucher),
            rec::field("type", &Conditions::type),
            rec::field("desc", &Conditions::desc),
            rec::field("discountPercent", &Conditions::discountPercent),
            rec::field("discountValue", &Conditions::discountValue),
            rec::field("minValue", &Conditions::minValue),
            rec::field("maxValue", &Conditions::maxValue),
            rec::field("getQuantity", &Conditions::getQuantity),
            rec::field("getProductProductUnitId", &Conditions::getProductProductUnitId),
            rec::field("getProductGroupId", &Conditions::getProductGroupId),
            rec::field("buyQuantity", &Conditions::buyQuantity),
            rec::field("buyProductProductUnitId", &Conditions::buyProductProductUnitId),
            rec::field("buyProductGroupId", &Conditions::buyProductGroupId),
            rec::field("totalAmount", &Conditions::totalAmount),
            rec::field("isFixedQuantity", &Conditions::isFixedQuantity),
            rec::field("primaryQuantity", &Conditions::primaryQuantity),
            rec::field("customerId", &Conditions::customerId),
        };
    }
};

} // namespace qorv
