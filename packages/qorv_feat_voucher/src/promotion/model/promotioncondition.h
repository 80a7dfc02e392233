#pragma once

#include "utils/promotiontypeenum.h"

#include "platform/record/record.h"

#include <QVariant>

namespace qorv {
class JsonWriter;
}

namespace qorv::promotion {

/// One tier of a promotion: the rule that gives a discount or gift goods.
///
/// Its JSON differs from the plain record form, so it is read and written through its wire
/// record (promotioncondition.cpp): seventeen keys in a fixed order, `discountPercent` written as
/// a decimal text, `discountType` read as a JSON boolean (true: percent) and written as 0 or 1,
/// the money values as whole numbers, and the two derived kinds of goods `conditionGetType` and
/// `conditionBuyType` written, never kept.
struct PromotionCondition
{
    enum DiscountType : int {
        ByPercent = 0, ///< `discountPercent`, 0 to 100
        ByAmount = 1,  ///< `discountValue`, whole money
    };

    /// The code of the promotion's kind.
    std::optional<int> type;
    std::optional<QString> desc;
    std::optional<int> discountPercent;
    std::optional<qint64> discountValue;
    int discountType = ByPercent;
    /// The bill-total range of kinds 100 and 102; the last tier may leave the maximum empty.
    std::optional<qint64> minValue;
    std::optional<qint64> maxValue;
    /// The gift: `getQuantity` units from these product units (productProductUnitId) or groups.
    QList<qint64> getProductProductUnitId;
    QList<qint64> getProductGroupId;
    std::optional<int> getQuantity;
    /// What must be bought (kind 200): `buyQuantity` units from these product units or groups.
    QList<qint64> buyProductProductUnitId;
    QList<qint64> buyProductGroupId;
    std::optional<int> buyQuantity;
    /// The name of what each list holds ("Sản phẩm" or "Nhóm sản phẩm").
    std::optional<QString> conditionGetContent;
    std::optional<QString> conditionBuyContent;

    bool operator==(const PromotionCondition &) const = default;

    /// A new tier of `kind`: its code, discount by percent, every other field none or empty.
    [[nodiscard]] static PromotionCondition fromType(PromotionTypeEnum::Value kind);

    [[nodiscard]] bool isPercent() const { return discountType == ByPercent; }
    /// 1 when the gift lists product units, 0 otherwise.
    [[nodiscard]] int conditionGetType() const { return getProductProductUnitId.isEmpty() ? 0 : 1; }
    /// 1 when the bought goods are product units, 0 otherwise.
    [[nodiscard]] int conditionBuyType() const { return buyProductProductUnitId.isEmpty() ? 0 : 1; }
};

} // namespace qorv::promotion

namespace qorv::rec {

/// A tier read and written through its wire record.
template<> struct Kind<promotion::PromotionCondition>
{
    static promotion::PromotionCondition empty() { return {}; }
    static bool read(const QJsonValue &v, promotion::PromotionCondition &out, ReadContext &ctx);
    static void write(JsonWriter &w, const promotion::PromotionCondition &v);
    static QVariant toVariant(const promotion::PromotionCondition &v);
};

} // namespace qorv::rec
