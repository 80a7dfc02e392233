#pragma once

#include "models/savepointrequest.h"
#include "models/voucher.h"
#include "models/voucherrequest.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv {

/// The member card and promotion calls of a sale: the promotions offered for a bill and the
/// exchange of card points. Each returns the envelope the back-end sent, or nothing when no JSON
/// answer came (the request service reported it).
class CardVoucherRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET "/api/client/page/voucher/get-for-bill" with customerId and keyword (trimmed).
    QCoro::Task<std::optional<BaseResponseBoList<Voucher>>> getAllVoucher(VoucherRequest request);
    /// POST "/api/client/page/card/save-point" with the request's JSON (comId, customerIds, type,
    /// amount, point).
    QCoro::Task<std::optional<BaseResponsePos<>>> exchangePoint(SavePointRequest request);
};

} // namespace qorv
