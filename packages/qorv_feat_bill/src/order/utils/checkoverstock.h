#pragma once

#include "createorder/utils/lineutils.h"

#include <optional>

namespace qorv {

class Tr;
class UiBus;

/// The stock check of a typed or stepped quantity: whether a line may take `quantity` under the
/// store's over-stock rule (`overStock`: anything but 0, an absent setting included, allows
/// selling beyond the stock).
class CheckOverStock
{
public:
    /// Accepted, refused (over the tracked stock) or, for a tracked stock strictly between 0 and 1
    /// and a wanted quantity of exactly 1, Undecided: the caller's own rule for that case (it may
    /// have none). A stock or quantity that is not a number never refuses.
    [[nodiscard]] static StockDecision funcCheckOverStock(
        std::optional<int> overStock, const OrderProductMB &line, double quantity);
    /// The refusal's text: "Sản phẩm <name> xuất quá số lượng tồn (<stock> <unit>)", the stock
    /// without ".0" when whole.
    [[nodiscard]] static QString message(const OrderProductMB &line, const Tr &tr);
    /// How long the refusal's snack bar shows (five seconds for a text above 100 characters).
    static constexpr int messageDurationMs = 1000;
    /// The refusal's error snack bar on `ui`.
    static void showMessage(UiBus &ui, const OrderProductMB &line, const Tr &tr);
};

} // namespace qorv
