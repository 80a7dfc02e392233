#pragma once

#include "conditions.h"
#include "differentextconditions.h"
#include "exttimeconditions.h"
#include "historyusage.h"

namespace qorv {

/// A promotion or simple voucher as bills carry it; its JSON is shared with the back end.
struct Voucher
{
    static constexpr bool strictListElements = true;

    /// Voucher types.
    enum Type : int {
        TieredBillDiscount = 100, ///< "Giảm giá theo tổng tiền"
        GiftForBillAmount = 102,  ///< "Tặng hàng hóa"
        BuyGoodsGetGoods = 200,   ///< "Mua hàng khuyến mại hàng"
        SimpleVoucher = 300,
    };

    qint64 id = 0;
    QString code;
    QString name;
    QString startTime; ///< as the back end writes it
    QString endTime;
    QString applyType;
    int status = 0;
    int type = 0;
    double voucherValue = 0;
    QList<Conditions> conditions;
    QList<HistoryUsage> historyUsage;
    QList<ExtTimeConditions> extTimeConditions;
    std::optional<DifferentExtConditions> differentExtConditions;

    // Memory only: lost by the JSON copy.
    bool isSelected = false;         ///< chosen for the bill (the voucher views redraw from their list model)
    bool isProductPromotion = false; ///< set by the bill's voucher list for types 200 and 102
    QList<std::optional<qint64>> listProductUnitId; ///< product-unit ids of the lines it was applied to, each once

    /// A simple voucher that discounts by percent: type 300 whose first condition has a percent.
    [[nodiscard]] bool isType300AndDiscountByPercent() const
    {
        return type == SimpleVoucher && !conditions.isEmpty() && conditions.first().discountPercent > 0;
    }

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("id", &Voucher::id),
            rec::field("code", &Voucher::code),
            rec::field("name", &Voucher::name),
            rec::field("startTime", &Voucher::startTime),
            rec::field("endTime", &Voucher::endTime),
            rec::field("applyType", &Voucher::applyType),
            rec::field("status", &Voucher::status),
            rec::field("type", &Voucher::type),
            rec::field("voucherValue", &Voucher::voucherValue),
            rec::field("conditions", &Voucher::conditions),
            rec::field("historyUsage", &Voucher::historyUsage),
            rec::field("extTimeConditions", &Voucher::extTimeConditions),
            rec::field("differentExtConditions", &Voucher::differentExtConditions),
        };
    }
};

} // namespace qorv
