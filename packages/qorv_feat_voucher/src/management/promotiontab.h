#pragma once

#include <QStringList>

namespace qorv {
class Tr;
}

namespace qorv::voucher {

/// The fixed tab names of the voucher package, translated the first time a list is asked for and
/// kept for the rest of the run.
struct PromotionTab
{
    /// The management page's tabs: 0 the simple vouchers, 1 the promotions.
    enum ManagementTab : int {
        SimpleVouchers = 0,
        Promotions = 1,
    };

    /// The translation keys, in tab order.
    static inline const QStringList managementTabKeys{QStringLiteral("home_voucher"), QStringLiteral("label_sale")};
    static inline const QStringList promotionTabKeys{QStringLiteral("promotion_promotionDetail"),
        QStringLiteral("promotion_promotionCondition"), QStringLiteral("promotion_promotionHistory")};

    /// "Voucher", "Khuyến mại".
    static const QStringList &managementTabNames(const Tr &tr);
    /// "Chi tiết khuyến mại", "Điều kiện khuyến mại", "Lịch sử khuyến mại": the tabs of the
    /// promotion detail page.
    static const QStringList &promotionTabNames(const Tr &tr);
};

} // namespace qorv::voucher
