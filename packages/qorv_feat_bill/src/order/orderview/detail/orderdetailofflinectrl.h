#pragma once

#include "data/offlineorderrecords.h"
#include "models/ordermodelbe.h"

#include "response/baseresponsehive.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace qorv {

class BoxDataHiveImp;
class Tr;
class UiBus;

/// Reads a bill taken offline from the local store for the bill detail that owns it: the bill
/// record, its line records and its payment, as the bill endpoints would give them.
class OrderDetailOfflineCtrl
{
public:
    /// A stored offline bill with its line and payment records.
    struct StoredBill
    {
        std::shared_ptr<OrderModelOffline> bill;
        QList<std::shared_ptr<OrderProductOffline>> lines; ///< by position
        QList<std::shared_ptr<PaymentOffline>> payments;
    };
    /// Hands the bill read to its owner.
    using Show = std::function<void(OrderModelBE)>;

    OrderDetailOfflineCtrl(std::shared_ptr<BoxDataHiveImp> hive, UiBus &ui, Tr &tr, Show show);

    /// Loads offline bill `id` and hands it to the owner; the error pop-up tells why when it can
    /// not be read (no longer stored, the store closed).
    QCoro::Task<> getOrderDetailFromHive(qint64 id);

    /// The bill in the back-end's form: the record's header, its first payment record, its lines.
    [[nodiscard]] static OrderModelBE toOrderModel(const StoredBill &stored, qint64 id);

private:
    /// The one place the stored records are read: through the offline bills repository.
    [[nodiscard]] BaseResponseHive<StoredBill> readStoredBill(qint64 id) const;

    std::shared_ptr<BoxDataHiveImp> m_hive;
    UiBus &m_ui;
    Tr &m_tr;
    Show m_show;
};

} // namespace qorv
