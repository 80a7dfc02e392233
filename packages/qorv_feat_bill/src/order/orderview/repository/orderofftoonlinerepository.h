#pragma once

#include "orderview/model/ordersyncresponse.h"

#include "models/ordermodelbe.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"

#include <QCoroTask>

namespace qorv {

/// Sends offline bills to the back-end.
class OrderOffToOnlineRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    static inline const QString SyncPath = QStringLiteral("/api/client/page/offline-bill/sync");

    /// POST "/api/client/page/offline-bill/sync" with the bills as a JSON array: one result per
    /// bill. Nothing when no JSON answer came (the request service reported it) or it cannot be
    /// read (a result that names no bill).
    QCoro::Task<std::optional<BaseResponseBoList<OrderSyncResponse>>> asyncOrderToOnline(QList<OrderModelBE> bills);

    /// The body the synchronisation posts.
    [[nodiscard]] static QByteArray syncBody(const QList<OrderModelBE> &bills);
};

} // namespace qorv
