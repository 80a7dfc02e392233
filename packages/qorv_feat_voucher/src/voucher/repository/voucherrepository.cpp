/*
 * Sends the form's create, update and delete through one coroutine, `send`, which looks up the
 * store, adds the body if there is one and reads the envelope.
 */
#include "voucherrepository.h"

#include "voucher/voucherlog.h"

#include "controller/basegetxcontroller.h"
#include "repository/envelopereader.h"

namespace qorv::voucher {

VoucherRepository::VoucherRepository(BaseGetxController *owner, StoreId storeId)
    : BaseRepository(owner)
    , m_storeId(std::move(storeId))
{
}

QCoro::Task<std::optional<BaseResponsePos<>>> VoucherRepository::send(
    QString path, RequestMethod method, std::optional<CreateVoucherRequest> body, const char *call)
{
    const std::optional<qint64> store = m_storeId ? m_storeId() : std::nullopt;
    if (!store) {
        qCWarning(lcVoucher) << call << "was not sent: the session has no store";
        co_return std::nullopt;
    }
    RequestOptions options;
    if (body) {
        // The body is this coroutine's own copy, so the store can be written into it here, just
        // before the JSON is made.
        body->comId = *store;
        options.jsonMap = RequestData::of(*body);
    }
    const auto answer = co_await baseSendRequest(path, method, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, call);
}

QCoro::Task<std::optional<BaseResponsePos<>>> VoucherRepository::createUpdateOrder(CreateVoucherRequest request)
{
    co_return co_await send(kCreate, RequestMethod::POST, std::move(request), "voucher/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> VoucherRepository::updateVoucher(CreateVoucherRequest request)
{
    // Checked before `send`, so an update without an id stops here even when the session has a
    // store.
    if (!request.id) {
        qCWarning(lcVoucher) << "voucher/update was not sent: no voucher id";
        co_return std::nullopt;
    }
    co_return co_await send(kUpdate, RequestMethod::PUT, std::move(request), "voucher/update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> VoucherRepository::deleteVoucher(qint64 id)
{
    // The id travels in the path and there is no body, so the store is required but not sent: id 3
    // gives ".../delete/3".
    co_return co_await send(kDelete + QString::number(id), RequestMethod::PUT, std::nullopt, "voucher/delete");
}

} // namespace qorv::voucher
