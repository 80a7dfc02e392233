/*
 * Turns a promotion kind into its name or translation key through switches without a default, so
 * compiler switch warnings can point out a member that has no case.
 */
#include "promotiontypeenum.h"

namespace qorv {

QString PromotionTypeEnum::toString(Value v)
{
    switch (v) {
    case t300: return QStringLiteral("PromotionTypeEnum.t300");
    case t100: return QStringLiteral("PromotionTypeEnum.t100");
    case t102: return QStringLiteral("PromotionTypeEnum.t102");
    case t200: return QStringLiteral("PromotionTypeEnum.t200");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QString PromotionTypeEnum::titleKey(Value v)
{
    switch (v) {
    case t300: return {};
    case t100: return QStringLiteral("promotion_type100");
    case t102: return QStringLiteral("promotion_type102");
    case t200: return QStringLiteral("promotion_type200");
    }
    return {};
}

} // namespace qorv
