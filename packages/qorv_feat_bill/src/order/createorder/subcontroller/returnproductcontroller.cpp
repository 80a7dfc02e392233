/*
 * Keeps typed gift quantities apart from the line until confirm writes them. The floors are read
 * once at construction and setQuantity checks each row against its floor and maximum. The gifts
 * are shared pointers, so confirm changes and re-prices the line's own gift objects.
 */
#include "returnproductcontroller.h"

#include <QLoggingCategory>

#include <cmath>

namespace qorv {

Q_LOGGING_CATEGORY(lcReturnGifts, "qorv.bill.return.gifts")

ReturnProductController::ReturnProductController(const CreateOrderState &state, const OrderProductMB &line,
    const std::function<double(const OrderProductMB &)> &floor)
    : m_state(state)
    , m_gifts(line.voucherProducts)
    , m_tier(line.conditions.value_or(Conditions()))
{
    // Both lists get one entry per gift, so a row number fits all three lists.
    for (const Line &g : std::as_const(m_gifts)) {
        m_floors.append(floor(*g));
        m_typed.append(g->quantity);
    }
}

double ReturnProductController::maxQuantity(int row) const
{
    return row >= 0 && row < count() ? m_gifts.at(row)->returnQuantity.value_or(0) : 0.0;
}

bool ReturnProductController::setQuantity(int row, double quantity)
{
    // NaN compares false with both bounds below, so it has to be refused here.
    if (row < 0 || row >= count() || !std::isfinite(quantity))
        return false;
    if (quantity < m_floors.at(row) || quantity > maxQuantity(row)) {
        qCWarning(lcReturnGifts) << "a gift quantity outside what may be given back:" << quantity;
        return false;
    }
    m_typed[row] = quantity;
    return true;
}

void ReturnProductController::confirm()
{
    for (int row = 0; row < count(); ++row) {
        OrderProductMB &g = *m_gifts.at(row);
        g.quantity = m_typed.at(row);
        updateVoucherProdReturnAmount(m_state, g, m_tier);
    }
}

} // namespace qorv
