/*
 * Stores bills in the local boxes while there is no connection and counts those still waiting to
 * be sent. createOrderOff turns a bill request into bill, line and payment records, hands them to
 * the repository and returns the bill to print, with the id and number the store gave it. The
 * repository exists only when the application has an offline store, and saving is refused without
 * it. The data controller made by createDataCtrl points back to this object and is told to forget
 * it on destruction.
 */
#include "createorderoffctrimp.h"

#include "createorder/controller/createorderctrlimp.h"
#include "createorder/controller/getdatactrl.h"
#include "data/boxdatahiveimp.h"
#include "data/createorderofflinerepository.h"
#include "data/offlinemappers.h"
#include "models/billconversions.h"

#include "platform/registry/registry.h"
#include "platform/store/box.h"
#include "platform/tr/tr.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastuser.h"

#include <QLoggingCategory>
#include <QPointer>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcSaveOffline, "qorv.bill.saveoffline")
} // namespace

CreateOrderOffCtrImp::CreateOrderOffCtrImp(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
    m_hive = BoxDataHiveImp::registered(createOrderCtrl.services());
    // m_hive is declared before the repository built on it, so the repository is destroyed first.
    if (m_hive) {
        m_createOrderOfflineRepository
            = std::make_unique<CreateOrderOfflineRepository>(*m_hive, *createOrderCtrl.services().clock);
    }
}

CreateOrderOffCtrImp::~CreateOrderOffCtrImp()
{
    // The registry may keep the data controller a little longer (its page scope): it must not
    // reach this screen any more.
    if (m_dataCtrl)
        m_dataCtrl->forgetOwner();
}

void CreateOrderOffCtrImp::createDataCtrl()
{
    // A second call keeps the first controller, so it is not registered twice.
    if (m_dataCtrl)
        return;
    const Services &services = m_createOrderCtrl.services();
    m_dataCtrl = makeShared<GetDataCtrl>(this, services);
    services.registry->put<GetDataCtrl>(m_dataCtrl);
}

QCoro::Task<> CreateOrderOffCtrImp::start()
{
    co_return;
}

QCoro::Task<std::optional<OrderModelMB>> CreateOrderOffCtrImp::createOrderOff(OrderModelBE request, bool save)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    if (!m_createOrderOfflineRepository) {
        qCWarning(lcSaveOffline) << "an offline bill was not saved: the application has no offline store";
        c.showSnackBar(tr_(QStringLiteral("Dữ liệu đơn hàng offline chưa mở")), 2000, false);
        co_return std::nullopt;
    }
    // A new bill has no id, or 0, and passes. A bill with id 12 passes only if the boxes hold
    // record 12 for the same store.
    if (const qint64 id = request.id.value_or(0); id != 0 && !isStoredOffline(id, request.comId)) {
        // A bill of the back-end shares no keys with the offline boxes: stored under its id it
        // could overwrite an offline bill, and sent later it would be a second copy.
        qCWarning(lcSaveOffline) << "an offline save of a bill the back-end keeps was refused";
        c.showSnackBar(tr_(QStringLiteral("Đơn hàng đã lưu trên máy chủ chỉ sửa được khi có mạng")), 2000, false);
        co_return std::nullopt;
    }
    // The records are shared with the store, which writes the new id and number into `bill`; they
    // are read back from it below.
    auto bill = std::make_shared<OrderModelOffline>(mapToOrderModelOffline(request));
    if (bill->id.value_or(0) == 0) {
        bill->id = std::nullopt; // a new bill: the store gives it its id and number
        bill->code2.clear();
    }
    bill->active = OrderResponse::WaitingForSync;
    QList<std::shared_ptr<OrderProductOffline>> lines;
    lines.reserve(request.products.size());
    for (const ProductBE &line : std::as_const(request.products)) {
        auto offline = std::make_shared<OrderProductOffline>(mapToOrderProductOffline(line));
        offline->id = 0; // the line box numbers its own records
        offline->comId = request.comId;
        lines.append(std::move(offline));
    }
    // A request without a payment still gets a payment record, made from an empty payment and the
    // bill's total.
    auto payment = std::make_shared<PaymentOffline>(
        mapToPaymentOffline(request.payment.value_or(PaymentBE()), request.totalAmount));
    payment->id = 0;
    payment->comId = request.comId;

    const auto result = co_await m_createOrderOfflineRepository->importBillOfflineDb(bill, lines, payment);
    // The screen closed during the write: the bill may be stored, but there is no screen left to
    // print from.
    if (!owner)
        co_return std::nullopt;
    if (!result.ok()) {
        // The cart stays as it is; nothing was stored and nothing prints.
        qCWarning(lcSaveOffline) << "an offline bill was refused by the store";
        c.showSnackBar(result.message, 2000, false);
        co_return std::nullopt;
    }
    // Recounted after the store accepted the bill, so that the new one is included.
    getNumberBillOffline();
    qCInfo(lcSaveOffline).noquote() << "offline bill" << bill->code2 << (save ? "saved" : "paid");

    // The request takes over the stored id and number before it is mapped, so the printed bill
    // carries them.
    request.id = bill->id;
    request.code2 = bill->code2;
    OrderModelMB printed = mapToOrderModelMB(request);
    printed.products.removeIf([](const std::shared_ptr<OrderProductMB> &l) { return !l || l->isDefault; });
    printed.code = bill->code2;
    if (const auto user = c.appInfor().lastUser())
        printed.userId = user->id;
    co_return printed;
}

// Needs m_hive: createOrderOff calls this after its test for the repository, which exists only
// together with m_hive. A missing or closed box counts as not stored.
bool CreateOrderOffCtrImp::isStoredOffline(qint64 id, qint64 comId) const
{
    const auto &bills = m_hive->orderBox();
    const auto stored = bills && bills->isOpen() ? bills->getRecord<OrderModelOffline>(id) : nullptr;
    return stored && stored->comId == comId;
}

// Counts from scratch on each call. Without a store, a store id or an open box the count becomes 0
// and does not keep its last value.
void CreateOrderOffCtrImp::getNumberBillOffline()
{
    const auto comId = m_hive ? m_hive->comId() : std::nullopt;
    const auto &bills = m_hive ? m_hive->orderBox() : nullptr;
    int waiting = 0;
    if (comId && bills && bills->isOpen()) {
        for (const QVariant &v : bills->values()) {
            // An entry of another type converts to a null pointer and is skipped by the test
            // below.
            const auto bill = v.value<std::shared_ptr<OrderModelOffline>>();
            if (bill && bill->comId == *comId && bill->active == OrderResponse::WaitingForSync)
                ++waiting;
        }
    }
    m_numberBillOffline = waiting;
}

QCoro::Task<> CreateOrderOffCtrImp::getAllFromHive()
{
    // Before createDataCtrl there is nothing to reload, and the task completes at once.
    if (m_dataCtrl)
        m_dataCtrl->getAllFromHive();
    co_return;
}

} // namespace qorv
