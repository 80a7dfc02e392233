#pragma once
// A bills list standing in for the real one in the bill detail's tests: it records what the
// detail asks of it and answers the update and voucher checks as the test says.

#include "orderview/controller/orderviewctrl.h"
#include "orderview/controller/orderviewofflinectrl.h"

#include "controller/services.h"

#include <QList>

#include <memory>

namespace qorv::test {

class FakeOrderView final : public OrderViewCtrl
{
public:
    FakeOrderView()
        : OrderViewCtrl(Services::process())
        , m_offline(std::make_unique<OrderViewOfflineCtrl>(*this, Services::process()))
    {
    }

    RecordListModel<OrderResponse> &items() override { return m_items; }
    [[nodiscard]] bool isShowListOffline() const override { return false; }
    [[nodiscard]] const OrderRequest &request() const override { return m_request; }
    [[nodiscard]] std::optional<int> selectedStatus() const override { return std::nullopt; }
    [[nodiscard]] OrderViewOfflineCtrl *offlineCtrl() const override { return m_offline.get(); }

    QCoro::Task<> onRefresh() override
    {
        ++refreshes;
        co_return;
    }
    QCoro::Task<> checkUpdateOrder(qint64 billId, Continuation then, bool isDoneOrder) override
    {
        Q_UNUSED(isDoneOrder)
        updateChecks.append(billId);
        if (allowUpdate)
            co_await then();
    }
    QCoro::Task<QList<VoucherErrorModel>> checkValidOrder(OrderResponse row) override
    {
        voucherChecks.append(row);
        co_return refusals;
    }
    QCoro::Task<> printOrder(qint64 billId) override
    {
        printed.append(billId);
        co_return;
    }

    // What the detail asked for.
    int refreshes = 0;
    QList<qint64> updateChecks;
    QList<OrderResponse> voucherChecks;
    QList<qint64> printed;
    // How it answers.
    bool allowUpdate = true;
    QList<VoucherErrorModel> refusals;

private:
    RecordListModel<OrderResponse> m_items;
    OrderRequest m_request;
    std::unique_ptr<OrderViewOfflineCtrl> m_offline;
};

} // namespace qorv::test
