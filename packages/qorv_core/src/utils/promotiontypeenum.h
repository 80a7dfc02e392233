#pragma once

#include <QList>
#include <QString>

namespace qorv {

/// The kind of a promotion or voucher, in declaration order (pickers list the members after the
/// first). The enumeration carries no number: the promotion features map the wire codes 100, 102,
/// 200 and 300 to the members with the same digits.
class PromotionTypeEnum
{
public:
    enum Value { t300, t100, t102, t200 };

    /// "PromotionTypeEnum." followed by the member name.
    [[nodiscard]] static QString toString(Value v);
    /// The translation key of the kind's text; empty for t300 (simple voucher).
    [[nodiscard]] static QString titleKey(Value v);
    /// Every member, in declaration order.
    [[nodiscard]] static QList<Value> values() { return {t300, t100, t102, t200}; }
    /// The members a picker offers: every member after the first.
    [[nodiscard]] static QList<Value> pickerMembers() { return values().mid(1); }
};

} // namespace qorv
