/*
 * Maps promotion kinds to their integer wire codes and back; the reverse lookup tries each kind
 * through the forward switch, so the codes are spelled out only once.
 */
#include "promotiontype.h"

namespace qorv::promotion {

int promotionTypeCode(PromotionTypeEnum::Value kind)
{
    switch (kind) {
    case PromotionTypeEnum::t300: return 300;
    case PromotionTypeEnum::t100: return 100;
    case PromotionTypeEnum::t102: return 102;
    case PromotionTypeEnum::t200: return 200;
    }
    // Reached by a value that no case names.
    return 0;
}

std::optional<PromotionTypeEnum::Value> promotionTypeOf(std::optional<int> code)
{
    if (!code)
        return std::nullopt;
    for (PromotionTypeEnum::Value kind : PromotionTypeEnum::values()) {
        if (promotionTypeCode(kind) == *code)
            return kind;
    }
    return std::nullopt;
}

} // namespace qorv::promotion
