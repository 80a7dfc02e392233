#pragma once

#include "orderview/model/orderrequest.h"
#include "orderview/model/orderresponse.h"

#include "models/vouchererrormodel.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace qorv {

class OrderViewOfflineCtrl;

/// The bills list's controller ("/orderView" and the frame's bills tab), registered by this
/// type: the rows by status tab, search, period filter and paging, the actions on a processing
/// bill and the offline bills it shows through its offline controller. The bill detail, the
/// filter sheet and the offline controller reach the list through these operations.
class OrderViewCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    /// A step run once the back-end allows a change of the bill.
    using Continuation = std::function<QCoro::Task<>()>;

    /// The rows the list shows: back-end rows and rows made from offline bills.
    [[nodiscard]] virtual RecordListModel<OrderResponse> &items() = 0;
    /// The list shows the offline bills (set while the device is offline).
    [[nodiscard]] virtual bool isShowListOffline() const = 0;
    /// The query of the list: page, status, keyword and period.
    [[nodiscard]] virtual const OrderRequest &request() const = 0;
    /// The status of the selected tab; none for every status.
    [[nodiscard]] virtual std::optional<int> selectedStatus() const = 0;
    /// The offline bills, their count and their sending.
    [[nodiscard]] virtual OrderViewOfflineCtrl *offlineCtrl() const = 0;

    /// Reloads the list from its first page (online) and ends the pull-to-refresh.
    virtual QCoro::Task<> onRefresh() = 0;
    /// Asks the back-end whether the bill may still change; runs `then` only when it may, else
    /// shows the reasons.
    virtual QCoro::Task<> checkUpdateOrder(qint64 billId, Continuation then, bool isDoneOrder = false) = 0;
    /// Posts the voucher check of a row and shows the refused vouchers; returns the refusals.
    virtual QCoro::Task<QList<VoucherErrorModel>> checkValidOrder(OrderResponse row) = 0;
    /// Prints the cancel ticket of a bill when the store uses the kitchen.
    virtual QCoro::Task<> printOrder(qint64 billId) = 0;
    /// Selects the tab of `status` (the home screen's shortcut to the processing bills); nothing
    /// when no tab has it.
    virtual QCoro::Task<> changePageAndChangeTab(int status)
    {
        Q_UNUSED(status)
        co_return;
    }
};

} // namespace qorv
