/*
 * Turns one bill kept in the local store into the model the bill detail shows. The read comes
 * first and yields either the bill with its lines and payments or a translated failure text. A
 * success is mapped and passed to the owner's callback, while a failure ends in the error pop-up
 * and the callback is not run. The mapping is static and uses no member, so it works on records
 * alone.
 */
#include "orderdetailofflinectrl.h"

#include "data/boxdatahiveimp.h"
#include "data/offlinemappers.h"
#include "detaillog.h"
#include "orderview/repository/orderofflinerepository.h"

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
    // The status alone is not enough: the mapping dereferences both the data and its bill record,
    // so a success lacking either is handled as a failure.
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
    // Null entries and payments of another bill are skipped, and the first match wins: with
    // payments for bills 7, 9 and 9 and id 9, the second entry is taken.
    const auto payment = std::find_if(stored.payments.cbegin(), stored.payments.cend(),
        [id](const std::shared_ptr<PaymentOffline> &p) { return p && p->billId == id; });
    // Assigned even when no payment matches, so nothing the header mapping put there remains.
    bill.payment = payment != stored.payments.cend() ? std::optional(mapToOrderPaymentBE(**payment)) : std::nullopt;
    // Emptied first so that the line records replace products taken from the header instead of
    // being added to them.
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
    const auto read = OrderOfflineRepository(m_hive).getOrderOfflineDetail(id);
    if (!read.ok() || !read.data || !read.data->order) {
        qCWarning(lcOrderDetail) << "the local store did not give offline bill" << id << ":" << read.message;
        // The cashier is told in the application's words.
        const bool open = m_hive && m_hive->orderBox() && m_hive->orderBox()->isOpen();
        // A null hive or a null box counts as closed; with an open box the text says the bill was
        // not found.
        return Result::failure(
            m_tr.t(open ? QStringLiteral("bills_offlineBillNotFound") : QStringLiteral("bills_offlineStoreClosed")));
    }
    return Result::success(StoredBill{read.data->order, read.data->products, read.data->payments});
}

} // namespace qorv
