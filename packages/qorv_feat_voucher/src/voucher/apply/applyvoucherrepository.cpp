/*
 * Sends the apply sheet's list query and its two kinds of save. Each request first asks storeId(),
 * writes the id into its own copy of the request, awaits baseSendRequest and hands the raw answer
 * to EnvelopeReader. Both saves go through post() and differ only in the path and in the name
 * given to the logs and the reader.
 */
#include "applyvoucherrepository.h"

#include "applyvoucherlog.h"

#include "controller/basegetxcontroller.h"
#include "repository/envelopereader.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"

namespace qorv::voucher {

namespace {
// The lambda keeps a reference to the session, so a later change of store is seen; the session
// must outlive the repository.
std::function<std::optional<qint64>()> storeOf(const AppInfor &session)
{
    return [&session]() -> std::optional<qint64> {
        const auto company = session.lastCompany();
        return company ? company->id : std::nullopt;
    };
}
} // namespace

ApplyVoucherRepository::ApplyVoucherRepository(
    BaseGetxController *owner, std::function<std::optional<qint64>()> storeId)
    : BaseRepository(owner)
    , m_storeId(std::move(storeId))
{
}

ApplyVoucherRepository::ApplyVoucherRepository(BaseGetxController *owner, const AppInfor &session)
    : ApplyVoucherRepository(owner, storeOf(session))
{
}

QCoro::Task<std::optional<BaseResponseBoList<ApplyVoucherModel>>> ApplyVoucherRepository::getListApplyVoucher(
    ApplyVoucherDetailRequest request)
{
    const std::optional<qint64> store = storeId();
    if (!store) {
        qCWarning(lcApplyVoucher) << "voucher/apply/detail was not sent: the session has no store";
        co_return std::nullopt;
    }
    // The store of the session as it is now, whatever the sheet was opened with.
    request.comId = *store;
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kDetail, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<ApplyVoucherModel>(answer, "voucher/apply/detail");
}

// `path` and `request` are taken by value so that they live in the coroutine across the wait.
// `call` is a bare pointer and must stay valid as long; both callers pass a literal.
QCoro::Task<std::optional<BaseResponsePos<>>> ApplyVoucherRepository::post(
    QString path, ApplyVoucherRequest request, const char *call)
{
    const std::optional<qint64> store = storeId();
    if (!store) {
        qCWarning(lcApplyVoucher) << call << "was not sent: the session has no store";
        co_return std::nullopt;
    }
    // Must come before toJsonText() below, which fixes the body.
    request.comId = *store;
    RequestOptions options;
    options.jsonMap = RequestData::text(rec::toJsonText(request));
    const auto answer = co_await baseSendRequest(path, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, call);
}

QCoro::Task<std::optional<BaseResponsePos<>>> ApplyVoucherRepository::applyVoucher(ApplyVoucherRequest request)
{
    co_return co_await post(kApply, std::move(request), "voucher/apply");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ApplyVoucherRepository::applyAllVoucher(ApplyVoucherRequest request)
{
    co_return co_await post(kApplyAll, std::move(request), "voucher/apply-all");
}

} // namespace qorv::voucher
