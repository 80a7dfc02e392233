#pragma once

#include "utils/promotiontypeenum.h"

#include <optional>

namespace qorv::promotion {

/// The wire code of a promotion kind, the value records carry in `type`: 300, 100, 102, 200.
[[nodiscard]] int promotionTypeCode(PromotionTypeEnum::Value kind);
/// The kind whose wire code is `code`; none for any other value or none.
[[nodiscard]] std::optional<PromotionTypeEnum::Value> promotionTypeOf(std::optional<int> code);

} // namespace qorv::promotion
