#pragma once

#include "models/argumentmodel.h"
#include "models/paymentmb.h"

#include <memory>
#include <optional>

#include <QCoroTask>

namespace qorv {

class CreateOrderCtrlImp;

/// Saving and paying the bill, and opening a bill or a table handed over by the route. Storing the
/// bill at the back-end is the next feature: checkOrder makes its checks and then hands over to
/// confirmPaymentMethod, which does nothing yet.
class OrderHandlingCtrlImp
{
public:
    explicit OrderHandlingCtrlImp(CreateOrderCtrlImp &createOrderCtrl);

    /// The Save (`save`) and Pay buttons: a table for a bill served at a table, a line at least,
    /// a confirmation for a bill worth nothing; then confirmPaymentMethod.
    QCoro::Task<> checkOrder(bool save);
    /// Saving as is (`save`), or the payment sheet first. The next feature fills it.
    QCoro::Task<> confirmPaymentMethod(bool save);
    /// Stores the bill: a save (`save`) or a payment with the sheet's `paymentMethod`; the
    /// kitchen-cancel flow passes `isCancelDish` and the cancelled `product`.
    QCoro::Task<> importOrder(bool save, std::optional<PaymentMB> paymentMethod = {}, bool isCancelDish = false,
        std::shared_ptr<OrderProductMB> product = {});
    /// How many times the bill was handed over to be stored (what the seam received).
    [[nodiscard]] int confirmedCount() const { return m_confirmed; }

    /// Applies a route argument (or the table page's result): its table, the from-table and return
    /// flags, and a bill to continue (edit mode when it is saved and unpaid).
    QCoro::Task<> getDataArgument(ArgumentModel argument);
    /// The table page, then its result as an argument. The table page is a later feature.
    QCoro::Task<> gotoTablePage();
    /// The "more" menu of a saved bill opened from a table. Later features.
    QCoro::Task<> cancelOrder();
    QCoro::Task<> handlingOrder();

private:
    CreateOrderCtrlImp &m_createOrderCtrl;
    int m_confirmed = 0;
};

} // namespace qorv
