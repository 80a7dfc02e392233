#pragma once

#include "orderdetailctrl.h"
#include "orderdetaillines.h"
#include "orderdetailofflinectrl.h"
#include "orderview/model/cancelupdateorderrequest.h"
#include "orderview/repository/orderrepository.h"

#include "models/ordermodelmb.h"
#include "models/paymentmb.h"

#include <QCoroTask>
#include <QPointer>

#include <memory>
#include <optional>

namespace qorv {

class AppConfig;
class AppInfor;
class Box;
class Clock;
class OrderViewCtrl;
class PrintEntry;
class Registry;
class Router;

/// The bill detail: loads the bill from the back-end or the local store, prepares its lines and
/// runs its actions. An action that changes the bill runs once at a time (isBusy); the bills list
/// found in the registry when the detail is made is told after every change.
class OrderDetailCtrlImp : public OrderDetailCtrl
{
    Q_OBJECT

public:
    /// `routeArgument`: the route's argument (an ArgumentToOrderDetail on the phone route).
    explicit OrderDetailCtrlImp(
        const QVariant &routeArgument = {}, const Services &services = Services::process(), QObject *parent = nullptr);
    ~OrderDetailCtrlImp() override;

    /// A new detail registered under OrderDetailCtrl in the registry's current scope: tagged
    /// with the bill id (decimal) for an offline bill shown with its argument, untagged otherwise.
    static OrderDetailCtrl *obtain(const QVariant &routeArgument, const Services &services = Services::process());
    /// The registry tag of the detail of `argument`.
    [[nodiscard]] static QString tagOf(const std::optional<ArgumentToOrderDetail> &argument);

    /// Runs getDetail.
    void onInit() override;

    void showBill(qint64 billId, bool isOffline) override;
    void handlingOrder() override;
    void cancelOrder() override;
    void rePrint() override;
    void addNewBill() override;
    void editOrder() override;

    // ---- loading ----
    /// Sets isGas, then loads the route's bill, else the view's argument; nothing without either.
    QCoro::Task<> getDetail();
    /// Loads the bill of `argument` under the loading overlay.
    QCoro::Task<> getData(ArgumentToOrderDetail argument);
    /// Loads an online bill and prepares its lines; nothing without an id or while offline.
    QCoro::Task<> getOrderDetail(std::optional<qint64> id);
    /// Asks the back-end to check the bill's e-invoice (online, a returnable bill with a tax code).
    QCoro::Task<> getInvoiceInfo(qint64 id);
    /// The bill becomes `bill`, its lines prepared and listed.
    void showOrder(OrderModelBE bill);

    // ---- actions (each a step of the invokables, for the flows that chain them) ----
    QCoro::Task<> handlingOrderAsync();
    QCoro::Task<> doneOrder(PaymentMB payment);
    QCoro::Task<> payDebt(PaymentMB payment);
    QCoro::Task<> cancelOrderAsync();
    /// Confirms and sends the cancellation; `status` is the bill's when the cancel began.
    QCoro::Task<> actionCancelOrder(CancelUpdateOrderRequest request, int status);
    QCoro::Task<> refreshDataAfterUpdate(qint64 id);
    QCoro::Task<> addNewBillAsync();
    QCoro::Task<> updateOrder();

    // ---- what the actions hand on ----
    /// The amount the payment sheet settles: the total without a debt, the debt otherwise, 0
    /// without a payment.
    [[nodiscard]] double amountToSettle() const;
    /// The copy a reprint prints: marked as a reprint, without the store's default lines.
    [[nodiscard]] OrderModelMB reprintCopy() const;
    /// The preview's ticket type: the payment receipt for a completed bill, else the provisional bill.
    [[nodiscard]] int reprintType() const;
    /// The copy handed to the create-order screen for editing: without kinds 3 and 4.
    [[nodiscard]] OrderModelMB editCopy() const;
    /// The rules the lines are prepared with.
    [[nodiscard]] DetailLineRules lineRules() const;
    [[nodiscard]] OrderDetailOfflineCtrl &orderDetailOfflineCtrl() { return m_offlineCtrl; }

private:
    class BusyScope;
    /// Holds isBusy for an action; null (and a log line) when another one runs.
    [[nodiscard]] std::shared_ptr<BusyScope> startAction(const char *what);
    /// Whether the bill shown may be changed at the back-end: a loaded bill that is not offline.
    [[nodiscard]] bool mayChangeBill(const char *what) const;
    /// Whether bill `id` is still the one shown: an action asked about one bill never sends for
    /// another that the pane switched to meanwhile.
    [[nodiscard]] bool stillShowing(qint64 id, const char *what) const;
    /// The bills list, or null with a log line naming what needed it.
    [[nodiscard]] OrderViewCtrl *listFor(const char *what) const;
    /// Opens a route and awaits its result; a route not registered opens nothing.
    QCoro::Task<QVariant> openRoute(QString name, QVariant argument);
    /// Shows the confirmation pop-up and completes with whether it was confirmed (closed any
    /// other way counts as not).
    QCoro::Task<bool> askConfirm(QString message, QString confirmText);
    /// Leaves the phone's detail route after a completion.
    void leaveDetailRoute();
    [[nodiscard]] qint64 billId() const { return m_order.id.value_or(0); }

    const Services m_services;
    Registry &m_registry;
    Router &m_router;
    AppConfig &m_appConfig;
    AppInfor &m_appInfor;
    Clock &m_clock;
    std::shared_ptr<Box> m_box;
    std::shared_ptr<PrintEntry> m_printEntry;
    QPointer<OrderViewCtrl> m_orderViewCtrl;
    QVariant m_routeArgument;

    OrderRepository m_orderRepository{this};
    OrderDetailOfflineCtrl m_offlineCtrl;
    std::weak_ptr<BusyScope> m_busy;
    /// Counts the loads: an answer for a bill no longer asked for is dropped.
    quint64 m_loadSerial = 0;
    int m_loadsRunning = 0;
};

} // namespace qorv
