#pragma once

#include "models/ordermodelmb.h"

#include <QCoroTask>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace qorv {

class CreateOrderCtrlImp;
struct CreateOrderState;

/// Cancelling dishes the kitchen was already told about, while a saved bill is edited with the
/// kitchen on. The notified quantity of a line cannot simply be lowered or removed: the cashier
/// confirms how much to cancel in the kitchen-cancel sheet, the bill is saved at once with a
/// cancel ticket (and a kitchen ticket when another dish waits for the kitchen) queued, and after
/// the ticket printed the cancellation is reported and the bill reloaded.
class CancelDishHanlingCtrl
{
public:
    using Line = std::shared_ptr<OrderProductMB>;

    explicit CancelDishHanlingCtrl(CreateOrderCtrlImp &createOrderCtrl);

    /// The quantity the sheet proposes to cancel of `line` lowered to `quantityTemp`: what the
    /// lowering takes off the notified quantity, and the whole notified quantity for a removal
    /// (or when nothing was given).
    [[nodiscard]] static double proposedQuantity(const OrderProductMB &line, double quantityTemp);

    /// Opens the kitchen-cancel sheet for `line` lowered to `quantityTemp` (its quantity for a
    /// removal; 0 from the line editor). `func` hears the sheet's result (the line with its
    /// quantity and canceledQuantity set, or null) before anything else happens; then a confirmed
    /// cancellation saves the bill, and a dismissed one recomputes the line.
    QCoro::Task<> checkRemoveProd(Line line, double quantityTemp = 0, std::function<void(const Line &)> func = {});
    /// The sheet alone: completes with `line` holding the cancelled quantity, or null when it
    /// closed without one or with one that would leave less than was served.
    QCoro::Task<Line> askCancel(Line line, double quantityTemp = 0);
    /// What follows the sheet: for `result`, the cart line of `line` takes the cancelled quantity
    /// and the bill is saved (cancelProductKitchen); without a result the line is recomputed.
    QCoro::Task<> afterDialog(Line line, Line result);
    /// Queues the cancel ticket (and the kitchen ticket when another kitchen dish has something
    /// the kitchen was not told), then actionOrder.
    QCoro::Task<> cancelProductKitchen(Line line);
    /// The only line at 0 cancels the whole bill; otherwise the lines at 0 leave the cart and the
    /// bill is saved as a dish cancellation.
    QCoro::Task<> actionOrder(Line line);
    /// After the cancel ticket printed: reports the cancellation of `line` (none: in general),
    /// empties the screen and opens `bill` again from the back-end.
    QCoro::Task<> cancelDish(Line line, OrderModelMB bill);

    /// The line editor's hand-off: the sheet for the editor's `copy` (proposing the whole notified
    /// quantity); the editor gets the result first, and the cancellation goes on at the next turn
    /// of the event loop, on the cart's own line. Null when `owner` is gone.
    static QCoro::Task<Line> cancelFromEditor(QPointer<CreateOrderCtrlImp> owner, Line copy);

    /// How many times the sheet was opened.
    [[nodiscard]] int requests() const { return m_requests; }

private:
    [[nodiscard]] CreateOrderState &state() const;
    /// The cart's own line for `line` (the line itself, or the cart line an editor's copy was
    /// made of); null when it left the cart.
    [[nodiscard]] Line cartLineOf(const Line &line) const;
    /// `line` with the sheet's cancelled quantity, or null (see askCancel).
    [[nodiscard]] Line applyResult(const Line &line, const std::optional<OrderProductMB> &given) const;

    CreateOrderCtrlImp &m_createOrderCtrl;
    int m_requests = 0;
};

} // namespace qorv
