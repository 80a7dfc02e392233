#include "orderdetailofflinectrl.h"

#include "data/boxdatahiveimp.h"
#include "data/offlinemappers.h"
#include "detaillog.h"

#include "platform/store/box.h"
#include "platform/tr/tr.h"
#include "popup/showpopup.h"

#include <algorithm>

namespace qorv {

OrderDetailOfflineCtrl::OrderDetailOfflineCtrl(std::shared_ptr<BoxDataHiveImp> hive, UiBus &ui, Tr &tr, Show show)
    : m_hive(std::move(hive))
    , m_ui(ui)
    , m_tr(tr)
    , m_show(std::move(show))
{
}

QCoro::Task<> OrderDetailOfflineCtrl::getOrderDetailFromHive(qint64 id)
{
    const BaseResponseHive<StoredBill> read = readStoredBill(id);
    if (read.status != BaseResponseHive<StoredBill>::Success || !read.data || !read.data->bill) {
        qCWarning(lcOrderDetail) << "offline bill" << id << "could not be read:" << read.message;
        ShowPopup::showErrorMessage(m_ui, read.message);
        co_return;
    }
    m_show(toOrderModel(*read.data, id));
}

OrderModelBE OrderDetailOfflineCtrl::toOrderModel(const StoredBill &stored, qint64 id)
{
    OrderModelBE bill = mapToOrderModelBE(*stored.bill);
    const auto payment = std::find_if(stored.payments.cbegin(), stored.payments.cend(),
        [id](const std::shared_ptr<PaymentOffline> &p) { return p && p->billId == id; });
    bill.payment = payment != stored.payments.cend() ? std::optional(mapToOrderPaymentBE(**payment)) : std::nullopt;
    bill.products.clear();
    for (const auto &line : stored.lines) {
        if (line)
            bill.products.append(mapToOrderProductBE(*line));
    }
    return bill;
}

BaseResponseHive<OrderDetailOfflineCtrl::StoredBill> OrderDetailOfflineCtrl::readStoredBill(qint64 id) const
{
    using Result = BaseResponseHive<StoredBill>;
    if (!m_hive || !m_hive->orderBox() || !m_hive->orderBox()->isOpen())
        return Result::failure(m_tr.t(QStringLiteral("bills_offlineStoreClosed")));
    StoredBill stored;
    stored.bill = m_hive->orderBox()->getRecord<OrderModelOffline>(id);
    if (!stored.bill)
        return Result::failure(m_tr.t(QStringLiteral("bills_offlineBillNotFound")));
    for (const BoxKey &key : m_hive->billIndex().linesOf(id)) {
        if (auto line = m_hive->orderProductBox()->getRecord<OrderProductOffline>(key))
            stored.lines.append(std::move(line));
    }
    std::stable_sort(stored.lines.begin(), stored.lines.end(),
        [](const auto &a, const auto &b) { return a->position < b->position; });
    for (const BoxKey &key : m_hive->billIndex().paymentsOf(id)) {
        if (auto payment = m_hive->orderPaymentBox()->getRecord<PaymentOffline>(key))
            stored.payments.append(std::move(payment));
    }
    return Result::success(std::move(stored));
}

} // namespace qorv
