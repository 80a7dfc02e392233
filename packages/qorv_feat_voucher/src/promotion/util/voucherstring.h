#pragma once

#include "model/productgroup.h"
#include "model/promotioncondition.h"
#include "model/promotionexttimecondition.h"

#include "models/orderproductmb.h"
#include "utils/promotiontypeenum.h"

#include <QDateTime>

namespace qorv::promotion {

/// The texts that describe a promotion; every text returned is already translated.
struct VoucherString
{
    /// Each product as "<productCode> - <productName>", joined by ", ".
    [[nodiscard]] static QString getProducts(const QList<OrderProductMB> &products);
    /// The groups' names joined by ", ".
    [[nodiscard]] static QString getProductGroups(const QList<ProductGroup> &groups);
    /// 1: "Sản phẩm"; 0: "Nhóm sản phẩm"; anything else: "".
    [[nodiscard]] static QString getProductType(std::optional<int> kind);
    /// The products' text when there is a product, else the groups' when there is a group, else none.
    [[nodiscard]] static std::optional<QString> getProductProductGroups(
        const QList<OrderProductMB> &products, const QList<ProductGroup> &groups);
    /// 0: "Chưa kích hoạt"; 1: "Kích hoạt"; anything else: "".
    [[nodiscard]] static QString getStatusVoucher(std::optional<int> status);
    /// The kind's label "<group> - <kind>" ("Chọn hình thức" for t300 or none); with `primary`
    /// true the part after the last " - ", with false the part before the first.
    [[nodiscard]] static QString getPromotionType(
        std::optional<PromotionTypeEnum::Value> kind, std::optional<bool> primary = std::nullopt);
    /// "Từ <start>", then " đến <end>" when there is an end, in `pattern`.
    [[nodiscard]] static QString getApplyTime(
        const QDateTime &start, const QDateTime &end, const QString &pattern = QStringLiteral("dd/MM/yyyy"));
    /// The excluded dates as "dd/MM/yyyy" joined by ", " (several conditions' texts run together).
    [[nodiscard]] static QString getIgnoreCondition(const QList<PromotionExtTimeCondition> &conditions);
    /// "yyyy-MM-dd" as "dd/MM/yyyy"; "" stays "".
    [[nodiscard]] static QString revertDateTime(const QString &date);
    /// The weekday labels of the one "days_of_the_week" condition joined by ", "; "" when there is
    /// none or several.
    [[nodiscard]] static QString getWeekdaysCondition(const QList<PromotionExtTimeCondition> &conditions);
    /// The values of the conditions of `type` joined by ", " (several run together).
    [[nodiscard]] static QString getExtTimeCondition(
        const QList<PromotionExtTimeCondition> &conditions, const QString &type);
    /// A tier's discount as its `discountType` says: "15%" for a percent tier, "20,000 ₫" for an
    /// amount tier; "" when the value it names is none.
    [[nodiscard]] static QString getTierDiscount(const PromotionCondition &tier);
};

} // namespace qorv::promotion
