#pragma once

#include "models/ordermodelbe.h"
#include "models/paymentargument.h"

#include "models/argumentmodel.h"
#include "models/paymentmb.h"
#include "response/baseresponsepos.h"

#include <memory>
#include <optional>

#include <QCoroTask>

namespace qorv {

class CreateOrderCtrlImp;

/// Turns the bill on the selling screen into a stored bill: the save and pay actions from the
/// first check to the back-end's answer, paying a saved bill later, cancelling it, and opening a
/// bill or a table handed over by the route. One request that stores the bill is in flight at a
/// time: while it runs the controller's isSaving is on and a second action sends nothing.
class OrderHandlingCtrlImp
{
public:
    explicit OrderHandlingCtrlImp(CreateOrderCtrlImp &createOrderCtrl);

    // ---- save and pay ----
    /// The Save (`save`) and Pay buttons: a table for a bill served at a table, a line at least,
    /// a confirmation for a bill worth nothing; then confirmPaymentMethod. A fuel sale goes
    /// straight to importOrder.
    QCoro::Task<> checkOrder(bool save);
    /// Saving as is (`save`), or the payment sheet first and the bill stored paid with its result.
    QCoro::Task<> confirmPaymentMethod(bool save);
    /// What the payment sheet is opened with for the bill on screen.
    [[nodiscard]] PaymentArgument showPayment() const;
    /// The payment sheet for `argument`, titled `title`, as a small sheet; the payment confirmed,
    /// or none when it was closed otherwise.
    QCoro::Task<std::optional<PaymentMB>> openPaymentSheet(PaymentArgument argument, QString title);
    /// Stores the bill: a save (`save`) or a payment with the sheet's `paymentMethod`; the
    /// kitchen-cancel flow passes `isCancelDish` and the cancelled `product`.
    QCoro::Task<> importOrder(bool save, std::optional<PaymentMB> paymentMethod = {}, bool isCancelDish = false,
        std::shared_ptr<OrderProductMB> product = {});
    /// How many times a save or a payment got past the checks (the sheet or the request).
    [[nodiscard]] int confirmedCount() const { return m_confirmed; }

    /// The bill request from the bill on screen: `save` gives status 0, a payment status 1.
    [[nodiscard]] OrderModelBE initData(bool save, std::optional<PaymentBE> payment);
    /// Brings the gas panel's payment up to date with `total` and gives the payment the request
    /// carries: the gas panel's for a fuel sale, else `payment`, else an empty one.
    PaymentBE updatePayment(std::optional<PaymentBE> payment, double total);
    /// The voucher check of the request's customer and vouchers. Nothing when the bill may be
    /// sent; else what blocks it (empty when the request service already said why).
    QCoro::Task<std::optional<QString>> checkValidOrder();
    /// Sends the request (the update path in edit mode) and acts on the answer.
    QCoro::Task<> createUpdateOrder(
        bool isCancelDish, OrderModelBE request, std::shared_ptr<OrderProductMB> product, bool save);
    /// After a stored bill: the reservation update (awaited), then the tickets start (not awaited).
    QCoro::Task<> passModel(bool isCancelDish, OrderModelBE stored, std::shared_ptr<OrderProductMB> product, bool save);
    /// What the receipt shows as paid: the amount less what the card paid.
    static void updatePaymentResponse(PaymentBE &payment);
    /// The table's reservation is marked as taken; a failure is only logged.
    QCoro::Task<> updateRevervation();
    /// The answer's messages in a snack bar: success or error by its status.
    void notification(const BaseResponsePos<OrderModelBE> &answer);
    /// Closes the screen with the bill's id and says the update went through.
    void backWithResult();
    /// The request last built; every save replaces it.
    [[nodiscard]] const OrderModelBE &orderModelRequest() const { return m_orderModelRequest; }

    // ---- return mode ----
    /// The request lines of a return: gift links kept only for buy-X-get-Y vouchers, the voucher
    /// line linked to a single tiered discount.
    static void handleListProductReturn(QList<ProductBE> &lines, const QList<Voucher> &vouchers);
    static void removeIdProductVoucher(QList<ProductBE> &lines, const QList<Voucher> &vouchers);
    static void addVoucherIdToProductVoucher(QList<ProductBE> &lines, const QList<Voucher> &vouchers);

    // ---- a saved bill: pay later, cancel ----
    /// The menu's "Hoàn thành": the payment sheet, then the bill completed with its payment.
    QCoro::Task<> handlingOrder();
    QCoro::Task<> doneOrder(PaymentMB payment);
    /// The menu's "Hủy đơn hàng" (and the kitchen-cancel flow when its only line goes): asks, then
    /// cancels the bill; the kitchen gets its cancel ticket.
    QCoro::Task<> cancelOrder();
    /// After a completion or a cancel: on success the screen closes with `id` (a cancel closes the
    /// screen below too), then the snack bar.
    void getBackAfterHandling(bool status, const QString &reason, qint64 id = 0, bool isCancel = true);

    // ---- opening a bill or a table ----
    /// Applies a route argument (or the table page's result): its table, the from-table and return
    /// flags, and a bill to continue (edit mode when it is saved and unpaid).
    QCoro::Task<> getDataArgument(ArgumentModel argument);
    /// The bill's way of serving, else at a table when the table has one, else take away.
    void getDeliveryType(const ArgumentModel &argument);
    /// A saved bill into the screen: its figures, lines, payment, vouchers and customer.
    QCoro::Task<> updateOrder(OrderModelMB bill);
    void updateArgument(OrderModelMB bill);
    /// The controller's payment from the bill's (bank transfer: method index 1).
    void getPaymentArg(const OrderModelMB &bill);
    /// Return mode drops the loaded bill's order discount.
    void clearDiscountAmountOrder();
    /// The bill's vouchers, selected and linked to the lines their gifts hang on.
    void addVoucherArg(const OrderModelMB &bill);
    /// The snapshots of the bill as loaded (each taken once).
    void getOldModel();
    /// The table button: from the table page the order goes back to it; otherwise the table page
    /// opens and its choice is applied.
    QCoro::Task<> gotoTablePage();

private:
    class SavingScope;
    /// A save, payment, completion or cancel may start: none is in flight.
    [[nodiscard]] bool mayStore(const char *what) const;
    /// A hold on isSaving: the one of the request in flight, or a new one. The flag goes off when
    /// the last hold is let go.
    [[nodiscard]] std::shared_ptr<SavingScope> holdSaving();
    /// A failed save: the queued tickets are dropped; the bill stays as it is.
    void saveFailed();

    CreateOrderCtrlImp &m_createOrderCtrl;
    OrderModelBE m_orderModelRequest;
    std::weak_ptr<SavingScope> m_saving;
    int m_confirmed = 0;
};

} // namespace qorv
