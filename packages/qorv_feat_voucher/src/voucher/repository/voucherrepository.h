#pragma once

#include "voucher/model/createvoucherrequest.h"
#include "voucher/repository/storeid.h"

#include "request/baserepository.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv::voucher {

/// The simple-voucher form's endpoints (the promotion form has a repository of the same name of
/// its own). Each answers the back-end's envelope, whose `data` nobody reads, or nothing when no
/// readable answer came. Create and update write the session's store into the request's `comId`
/// when they send it; with no store in the session nothing is sent.
class VoucherRepository : public BaseRepository
{
public:
    explicit VoucherRepository(BaseGetxController *owner, StoreId storeId = sessionStoreId());

    static inline const QString kCreate = QStringLiteral("/api/client/page/voucher/create");
    static inline const QString kUpdate = QStringLiteral("/api/client/page/voucher/update");
    static inline const QString kDelete = QStringLiteral("/api/client/page/voucher/delete/");

    /// POST the request's JSON.
    QCoro::Task<std::optional<BaseResponsePos<>>> createUpdateOrder(CreateVoucherRequest request);
    /// PUT the request's JSON; not sent without an id.
    QCoro::Task<std::optional<BaseResponsePos<>>> updateVoucher(CreateVoucherRequest request);
    /// PUT ".../delete/{id}" without a body.
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteVoucher(qint64 id);

private:
    QCoro::Task<std::optional<BaseResponsePos<>>> send(
        QString path, RequestMethod method, std::optional<CreateVoucherRequest> body, const char *call);

    StoreId m_storeId;
};

} // namespace qorv::voucher
