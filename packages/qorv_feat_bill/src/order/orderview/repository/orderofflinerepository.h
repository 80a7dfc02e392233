#pragma once

#include "orderview/model/orderofflinedetailresponse.h"
#include "orderview/model/orderofflinerequest.h"

#include "repository/hive/baserepositoryhive.h"

#include <memory>
#include <optional>

namespace qorv {

class BoxDataHiveImp;

/// The offline bills as the bills screens read and change them, over the boxes of the offline
/// order store. Every operation answers at once: status 2 with its data, or 5 with "Mã lỗi :" and
/// the failure (a box that is not open, a write the store refused). Only the logged-in store's
/// bills are listed.
class OrderOfflineRepository : public BaseRepositoryHive
{
public:
    using Bills = BaseResponseWithTotalRecords<std::shared_ptr<OrderModelOffline>>;

    /// A new offline state of one bill.
    struct StateChange
    {
        qint64 billId = 0;
        qint64 active = 0; ///< 0 sent, 1 waiting, 2 refused
        std::optional<QString> errorMessage;
    };

    /// `hive` may be none (the run has no offline store): every operation then fails.
    explicit OrderOfflineRepository(std::shared_ptr<const BoxDataHiveImp> hive);

    /// The bill records of the logged-in store (none when no store is logged in), of the request's
    /// bill status when it has one, in box order.
    [[nodiscard]] BaseResponseHive<Bills> getListOrderOffline(const OrderOfflineRequest &request) const;
    /// The bill stored under `billId` with its line records (by their position on the bill) and
    /// its payment records; status 5 without data when there is no such bill.
    [[nodiscard]] BaseResponseHive<OrderOfflineDetailResponse> getOrderOfflineDetail(qint64 billId) const;
    /// Sets the offline state and the error message of the bill and writes it back under its id
    /// (durable when this returns).
    BaseResponseHive<bool> changeActivateOrder(qint64 active, std::optional<QString> errorMessage, qint64 billId);
    /// The same for several bills in one transaction: all are written or none. Bills no longer
    /// stored are left out.
    BaseResponseHive<bool> changeActivateOrders(const QList<StateChange> &changes);
    /// Deletes the bill with its lines and payments in one transaction.
    BaseResponseHive<bool> deleteByOrderId(qint64 billId);

    [[nodiscard]] const std::shared_ptr<const BoxDataHiveImp> &hive() const { return m_hive; }

private:
    /// Why the boxes cannot be used, or nothing when they are open.
    [[nodiscard]] std::optional<QString> notOpen() const;

    std::shared_ptr<const BoxDataHiveImp> m_hive;
};

} // namespace qorv
