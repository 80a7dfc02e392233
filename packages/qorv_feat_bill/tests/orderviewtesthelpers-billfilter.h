#pragma once

// A bills list standing in for the real one where the filter needs a list: it holds a query and
// a selected tab set by the test, and does nothing else.

#include "orderview/controller/orderviewctrl.h"

namespace qorv::test {

class FakeOrderViewCtrl : public OrderViewCtrl
{
public:
    explicit FakeOrderViewCtrl(const Services &services = Services::process())
        : OrderViewCtrl(services)
    {
    }

    RecordListModel<OrderResponse> &items() override { return m_items; }
    [[nodiscard]] bool isShowListOffline() const override { return false; }
    [[nodiscard]] const OrderRequest &request() const override { return query; }
    [[nodiscard]] std::optional<int> selectedStatus() const override { return status; }
    [[nodiscard]] OrderViewOfflineCtrl *offlineCtrl() const override { return nullptr; }

    QCoro::Task<> onRefresh() override { co_return; }
    QCoro::Task<> checkUpdateOrder(qint64, Continuation, bool) override { co_return; }
    QCoro::Task<QList<VoucherErrorModel>> checkValidOrder(OrderResponse) override { co_return {}; }
    QCoro::Task<> printOrder(qint64) override { co_return; }

    OrderRequest query;
    std::optional<int> status;

private:
    RecordListModel<OrderResponse> m_items;
};

} // namespace qorv::test
