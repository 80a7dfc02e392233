/*
 * Fetches one page of simple vouchers: the session's store is looked up first, written into the
 * query, and the answer is then parsed row by row into an envelope.
 */
#include "vouchermanagementrepository.h"

#include "voucher/voucherlog.h"

#include "controller/basegetxcontroller.h"
#include "repository/envelopereader.h"

namespace qorv::voucher {

VoucherManagementRepository::VoucherManagementRepository(BaseGetxController *owner, StoreId storeId)
    : BaseRepository(owner)
    , m_storeId(std::move(storeId))
{
}

QCoro::Task<std::optional<BaseResponseBoList<VoucherModel>>> VoucherManagementRepository::getListVoucher(
    VoucherRequest request)
{
    const std::optional<qint64> store = m_storeId ? m_storeId() : std::nullopt;
    if (!store) {
        qCWarning(lcVoucher) << "voucher/get-with-paging was not sent: the session has no store";
        co_return std::nullopt;
    }
    // Replaces whatever store the caller left in the query, and has to come before the JSON is
    // built from it.
    request.comId = *store;
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kPage, RequestMethod::GET, std::move(options));
    if (!answer)
        co_return std::nullopt;
    QString error;
    // The row reader and the envelope reader write to the same `error`, so the warning below can
    // carry a row's reason.
    auto envelope = BaseResponseBoList<VoucherModel>::fromJson(
        *answer, [&](const QJsonValue &row) { return VoucherModel::fromJson(row, &error); }, &error);
    if (!envelope)
        qCWarning(lcRepository) << "voucher/get-with-paging answered something unreadable:" << error;
    co_return envelope;
}

} // namespace qorv::voucher
