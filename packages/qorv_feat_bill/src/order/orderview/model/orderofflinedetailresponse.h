#pragma once

#include "data/offlineorderrecords.h"
#include "models/ordermodelbe.h"

#include <memory>

namespace qorv {

/// One offline bill with what belongs to it, each read from its own box by the bill's id: the
/// bill record, its line records (in their order on the bill) and its payment records.
struct OrderOfflineDetailResponse
{
    std::shared_ptr<OrderModelOffline> order;
    QList<std::shared_ptr<OrderProductOffline>> products;
    QList<std::shared_ptr<PaymentOffline>> payments;

    static constexpr auto fields()
    {
        using D = OrderOfflineDetailResponse;
        return std::tuple{
            rec::field("order", &D::order),
            rec::field("products", &D::products),
            rec::field("payments", &D::payments),
        };
    }
};

/// The bill the synchronisation sends for a stored offline bill, whether it goes alone or with
/// all the others: the record's header (its amount, reservation, area names, note, buyer and
/// vouchers), its first payment record and its line records (the copies embedded in the record
/// only when its boxes hold none), with no id or code: the back-end gives its own.
[[nodiscard]] OrderModelBE mapToOrderModelBE(const OrderOfflineDetailResponse &detail);

} // namespace qorv
