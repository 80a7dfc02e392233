#pragma once

#include <QCoroTask>

#include <memory>

namespace qorv {

class CreateOrderCtrlImp;
struct OrderProductMB;

/// Cancelling dishes the kitchen was already told about. A later feature: until then a request to
/// lower such a dish leaves the line as it is.
class CancelDishHanlingCtrl
{
public:
    explicit CancelDishHanlingCtrl(CreateOrderCtrlImp &createOrderCtrl);

    /// Asks to lower `line` (already notified to the kitchen) to `quantity`; the line changes only
    /// when the cancellation is confirmed.
    QCoro::Task<> checkRemoveProd(std::shared_ptr<OrderProductMB> line, double quantity);
    /// How many times a cancellation was asked for (what the seam received).
    [[nodiscard]] int requests() const { return m_requests; }

private:
    CreateOrderCtrlImp &m_createOrderCtrl;
    int m_requests = 0;
};

} // namespace qorv
