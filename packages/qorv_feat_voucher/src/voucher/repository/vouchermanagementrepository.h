#pragma once

#include "voucher/model/vouchermodel.h"
#include "voucher/model/voucherrequest.h"
#include "voucher/repository/storeid.h"

#include "request/baserepository.h"
#include "response/baseresponsebolist.h"

#include <QCoroTask>

namespace qorv::voucher {

/// The simple-voucher list endpoint. The call carries the owning controller's cancel token and
/// returns the back-end's envelope as it came (a refusal is a status-false envelope), or nothing
/// when no readable answer came (the request framework has reported it). The query names the
/// session's store as it is when sent; with no store in the session nothing is sent.
class VoucherManagementRepository : public BaseRepository
{
public:
    explicit VoucherManagementRepository(BaseGetxController *owner, StoreId storeId = sessionStoreId());

    static inline const QString kPage = QStringLiteral("/api/client/page/voucher/get-with-paging");

    /// GET a page of simple vouchers: comId, page, size, keyword, fromDate, toDate, type 1.
    QCoro::Task<std::optional<BaseResponseBoList<VoucherModel>>> getListVoucher(VoucherRequest request);

private:
    StoreId m_storeId;
};

} // namespace qorv::voucher
