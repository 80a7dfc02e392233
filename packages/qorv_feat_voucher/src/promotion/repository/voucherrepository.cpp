/*
 * Sends the promotion, apply and product lookup requests for the session's current store and turns
 * the answers into typed envelopes. Every public request reads the store id first; without one it
 * logs a warning and completes with none, and nothing is sent. Changes to promotions and applies
 * go through write(), product and group lookups through lookup(), and the remaining reads parse
 * their rows themselves. An answer that cannot be read is logged and also ends as none in those
 * reads.
 */
#include "voucherrepository.h"

#include "promotionlog.h"

#include "controller/basegetxcontroller.h"
#include "repository/envelopereader.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"

namespace qorv::promotion {

namespace {

// The session is captured by reference and must outlive the returned function. It is asked again
// on every call, so a change of store is picked up by the next request. None covers both no
// company and a company without an id.
std::function<std::optional<qint64>()> storeOf(const AppInfor &session)
{
    return [&session]() -> std::optional<qint64> {
        const auto company = session.lastCompany();
        return company ? company->id : std::nullopt;
    };
}

// The list query: the list kind first, then the page, the store and the keyword.
struct VoucherListQuery
{
    // The members are filled by position in getVouchers(), so their order here must match that
    // call.
    int type = VoucherRepository::kPromotionList;
    int page = 0;
    int size = 0;
    qint64 comId = 0;
    QString keyword;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("type", &VoucherListQuery::type),
            rec::field("page", &VoucherListQuery::page),
            rec::field("size", &VoucherListQuery::size),
            rec::field("comId", &VoucherListQuery::comId),
            rec::field("keyword", &VoucherListQuery::keyword),
        };
    }
};

// For requests stopped before sending; answers that arrive but cannot be read are logged under
// lcRepository instead.
void notSent(const char *call, const char *why)
{
    qCWarning(lcPromotion) << call << "was not sent:" << why;
}

} // namespace

VoucherRepository::VoucherRepository(BaseGetxController *owner, std::function<std::optional<qint64>()> storeId)
    : BaseRepository(owner)
    , m_storeId(std::move(storeId))
{
}

VoucherRepository::VoucherRepository(BaseGetxController *owner, const AppInfor &session)
    : VoucherRepository(owner, storeOf(session))
{
}

QCoro::Task<std::optional<BaseResponseBoList<VoucherResponse>>> VoucherRepository::getVouchers(VoucherRequest request)
{
    // Read once and kept across the wait: rows without a comId get the store that was asked for,
    // even if the session switches store before the answer comes.
    const std::optional<qint64> store = storeId();
    if (!store) {
        notSent("voucher/get-with-paging", "the session has no store");
        co_return std::nullopt;
    }
    RequestOptions options;
    options.jsonMap
        = RequestData::of(VoucherListQuery{kPromotionList, request.page, request.size, *store, request.keyword});
    const auto answer = co_await baseSendRequest(kPage, RequestMethod::GET, std::move(options));
    if (!answer)
        co_return std::nullopt;
    // Shared by the row reader and the envelope reader, so the warning below can name a fault
    // found inside a single row.
    QString error;
    auto envelope = BaseResponseBoList<VoucherResponse>::fromJson(
        *answer, [&](const QJsonValue &row) { return VoucherResponse::fromJson(row, *store, &error); }, &error);
    if (!envelope)
        qCWarning(lcRepository) << "voucher/get-with-paging answered something unreadable:" << error;
    co_return envelope;
}

QCoro::Task<std::optional<BaseResponsePos<VoucherResponse>>> VoucherRepository::getVoucherById(qint64 id)
{
    const std::optional<qint64> store = storeId();
    if (!store) {
        notSent("voucher/by-id", "the session has no store");
        co_return std::nullopt;
    }
    // The id travels in the path, and the request has no body.
    const auto answer = co_await baseSendRequest(kById + QString::number(id), RequestMethod::GET);
    if (!answer)
        co_return std::nullopt;
    QString error;
    auto envelope = BaseResponsePos<VoucherResponse>::fromJson(
        *answer, [&](const QJsonValue &data) { return VoucherResponse::fromJson(data, *store, &error); }, &error);
    if (!envelope)
        qCWarning(lcRepository) << "voucher/by-id answered something unreadable:" << error;
    co_return envelope;
}

// Common end of every changing request; callers check the store first, as nothing here does. The
// call pointer is used again after the wait, so it must point to text that lives that long, which
// the literals passed here do. Without a body the options keep their defaults.
QCoro::Task<std::optional<BaseResponsePos<>>> VoucherRepository::write(
    QString path, RequestMethod method, std::optional<QByteArray> body, const char *call)
{
    RequestOptions options;
    if (body)
        options.jsonMap = RequestData::text(*body);
    const auto answer = co_await baseSendRequest(path, method, std::move(options));
    // The answer is passed on unchecked, even when it is none, together with the call name.
    co_return EnvelopeReader::pos<QJsonValue>(answer, call);
}

QCoro::Task<std::optional<BaseResponsePos<>>> VoucherRepository::createVoucher(VoucherResponse voucher)
{
    const std::optional<qint64> store = storeId();
    if (!store) {
        notSent("voucher/create", "the session has no store");
        co_return std::nullopt;
    }
    // The store only fills a comId of none; a promotion that already holds one is written with its
    // own.
    co_return co_await write(kCreate, RequestMethod::POST, voucher.toJsonText(*store), "voucher/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> VoucherRepository::updateVoucher(VoucherResponse voucher)
{
    const std::optional<qint64> store = storeId();
    // An update needs both a store and a promotion id. When both are missing, the warning names
    // the store.
    if (!store || !voucher.id) {
        notSent("voucher/update", store ? "no promotion id" : "the session has no store");
        co_return std::nullopt;
    }
    co_return co_await write(kUpdate, RequestMethod::PUT, voucher.toJsonText(*store), "voucher/update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> VoucherRepository::deleteVoucher(VoucherResponse voucher)
{
    const std::optional<qint64> store = storeId();
    if (!store || !voucher.id) {
        notSent("voucher/delete", store ? "no promotion id" : "the session has no store");
        co_return std::nullopt;
    }
    // The promotion is named by its id in the path alone; the store is a precondition here and is
    // not sent.
    co_return co_await write(
        kDelete + QString::number(*voucher.id), RequestMethod::PUT, std::nullopt, "voucher/delete");
}

QCoro::Task<std::optional<BaseResponseBoList<ApplyRow>>> VoucherRepository::getApplies(ApplyRequest request)
{
    const std::optional<qint64> store = storeId();
    if (!store) {
        notSent("voucher/apply/detail", "the session has no store");
        co_return std::nullopt;
    }
    // Replaces whatever store the caller put in the request. The parameter is this coroutine's own
    // copy, so the caller's request is unchanged.
    request.comId = *store;
    request.keyword = request.keyword.trimmed();
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kApplies, RequestMethod::GET, std::move(options));
    if (!answer)
        co_return std::nullopt;
    // The rows are card kinds for type 1 and customers for any other type.
    const bool cards = request.type == ApplyRequest::CardKinds;
    QString error;
    auto envelope = BaseResponseBoList<ApplyRow>::fromJson(
        *answer,
        [&](const QJsonValue &row) -> std::optional<ApplyRow> {
            // The kind comes from the request, not from the row. A row that does not parse gives
            // none and leaves its reason in error.
            if (cards) {
                if (auto card = rec::fromJson<ApplyCard>(row, &error))
                    return ApplyRow(std::move(*card));
            } else if (auto customer = rec::fromJson<ApplyCustomer>(row, &error)) {
                return ApplyRow(std::move(*customer));
            }
            return std::nullopt;
        },
        &error);
    if (!envelope)
        qCWarning(lcRepository) << "voucher/apply/detail answered something unreadable:" << error;
    co_return envelope;
}

QCoro::Task<std::optional<BaseResponsePos<>>> VoucherRepository::applyVoucher(ApplyResponse body)
{
    const std::optional<qint64> store = storeId();
    if (!store) {
        notSent("voucher/apply", "the session has no store");
        co_return std::nullopt;
    }
    // Always overwritten with the session's store, unlike a promotion's comId, which is only
    // filled when absent.
    body.comId = *store;
    co_return co_await write(kApply, RequestMethod::POST, rec::toJsonText(body), "voucher/apply");
}

QCoro::Task<std::optional<BaseResponsePos<>>> VoucherRepository::applyVouchers(ApplyResponse body)
{
    const std::optional<qint64> store = storeId();
    if (!store) {
        notSent("voucher/apply-all", "the session has no store");
        co_return std::nullopt;
    }
    body.comId = *store;
    // Differs from applyVoucher() only in the path and the logged name.
    co_return co_await write(kApplyAll, RequestMethod::POST, rec::toJsonText(body), "voucher/apply-all");
}

// Shared by the four lookups below, which differ in path, method and row type. The body stands in
// this source file, so it can be instantiated for a new row type only from here.
template<class Row>
QCoro::Task<std::optional<BaseResponseBoList<Row>>> VoucherRepository::lookup(
    QString path, RequestMethod method, ProductRequest request, const char *call)
{
    const std::optional<qint64> store = storeId();
    if (!store) {
        notSent(call, "the session has no store");
        co_return std::nullopt;
    }
    // Set here for all four lookups, so callers such as the product picker need not fill in a
    // store.
    request.comId = *store;
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(path, method, std::move(options));
    co_return EnvelopeReader::page<Row>(answer, call);
}

QCoro::Task<std::optional<BaseResponseBoList<OrderProductMB>>> VoucherRepository::getProducts(ProductRequest request)
{
    // Products are paged with POST, whereas the group list below uses GET.
    co_return co_await lookup<OrderProductMB>(
        kProducts, RequestMethod::POST, std::move(request), "product/get-with-paging2");
}

QCoro::Task<std::optional<BaseResponseBoList<ProductGroup>>> VoucherRepository::getProductGroups(ProductRequest request)
{
    co_return co_await lookup<ProductGroup>(
        kGroups, RequestMethod::GET, std::move(request), "product-group/get-with-paging");
}

QCoro::Task<std::optional<BaseResponseBoList<ProductGroup>>> VoucherRepository::getProductGroupsById(
    ProductRequest request)
{
    // Gives the same row type as the paged group list, so callers can treat both results alike.
    co_return co_await lookup<ProductGroup>(
        kGroupsById, RequestMethod::POST, std::move(request), "product-group/get-by-ids");
}

QCoro::Task<std::optional<BaseResponseBoList<OrderProductMB>>> VoucherRepository::getProductUnitsById(
    ProductRequest request)
{
    // Rows come back as OrderProductMB, the type getProducts() also gives.
    co_return co_await lookup<OrderProductMB>(
        kUnitsById, RequestMethod::POST, std::move(request), "product-unit/get-by-ids");
}

} // namespace qorv::promotion
