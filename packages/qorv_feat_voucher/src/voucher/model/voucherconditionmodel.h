#pragma once

#include "utils/promotiontypeenum.h"

#include "platform/record/record.h"

#include <QVariant>

#include <optional>

namespace qorv {
class JsonWriter;
}

namespace qorv::voucher {

/// The one discount of a simple voucher: a percentage or a money amount, told apart by
/// `discountType` (0 by percentage, 1 by money amount).
///
/// Written with five keys in this order: type (the kind's code, 300 for a simple voucher),
/// discountValue, discountPercent, desc (none as null), discountType. Read leniently: an unknown
/// kind code is a simple voucher, a money value's fraction is cut, the percent may come as its
/// decimal text, and `discountType` may come as the back-end's truth value (true: by percentage)
/// as well as 0 or 1.
struct VoucherConditionModel
{
    enum DiscountType : int {
        ByPercent = 0,
        ByAmount = 1,
    };

    PromotionTypeEnum::Value type = PromotionTypeEnum::t300;
    qint64 discountValue = 0;
    int discountPercent = 0;
    std::optional<QString> desc;
    int discountType = ByAmount;
    /// Whether the JSON named the kind (not written). Without it the amounts decide, as records
    /// written before the kind was kept do: a non-zero percent is a percentage.
    bool discountTypeGiven = false;

    bool operator==(const VoucherConditionModel &) const = default;

    /// Percentage or money: the kind when it was given, the amounts otherwise.
    [[nodiscard]] bool isPercent() const;
    /// The amount the kind names: the percent (at most 100) or the money value.
    [[nodiscard]] qint64 amount() const;
};

} // namespace qorv::voucher

namespace qorv::rec {

template<> struct Kind<voucher::VoucherConditionModel>
{
    static voucher::VoucherConditionModel empty() { return {}; }
    static bool read(const QJsonValue &v, voucher::VoucherConditionModel &out, ReadContext &ctx);
    static void write(JsonWriter &w, const voucher::VoucherConditionModel &v);
    static QVariant toVariant(const voucher::VoucherConditionModel &v);
};

} // namespace qorv::rec
