#pragma once

#include "createorder/utils/returnutils.h"

namespace qorv {

/// The gift-return sheet of one line in return mode: the line's buy-X-get-Y gifts with the line's
/// tier. The cashier may raise a gift's quantity from what the promotion rule already gives back
/// (its floor) up to what may be given back of it; nothing changes on the line until confirm.
class ReturnProductController
{
public:
    using Line = CreateOrderState::Line;

    /// The sheet's title key.
    static inline const QString title = QStringLiteral("bills_returnPromotionProduct");

    /// `floor(gift)` is the least quantity of a gift the rule gives back.
    ReturnProductController(const CreateOrderState &state, const OrderProductMB &line,
        const std::function<double(const OrderProductMB &)> &floor);

    [[nodiscard]] int count() const { return int(m_gifts.size()); }
    [[nodiscard]] const Line &gift(int row) const { return m_gifts.at(row); }
    [[nodiscard]] double minQuantity(int row) const { return m_floors.value(row); }
    [[nodiscard]] double maxQuantity(int row) const;
    /// The quantity the row shows: what was typed and taken, else the gift's own.
    [[nodiscard]] double quantity(int row) const { return m_typed.value(row); }
    /// A typed quantity: taken when it lies between the row's floor and what may be given back;
    /// false (and the row unchanged) otherwise.
    bool setQuantity(int row, double quantity);
    /// The confirm button: each gift takes its quantity and is re-priced with the line's tier.
    void confirm();

private:
    const CreateOrderState &m_state;
    QList<Line> m_gifts;
    Conditions m_tier;
    QList<double> m_floors;
    QList<double> m_typed;
};

} // namespace qorv
