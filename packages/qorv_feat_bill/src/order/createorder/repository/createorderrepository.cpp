#include "createorderrepository.h"

#include "repository/envelopereader.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace qorv {

namespace {

template<class T>
std::optional<BaseResponseBoList<T>> readPage(const std::optional<QJsonValue> &answer, const char *call)
{
    if (!answer)
        return std::nullopt;
    QString error;
    typename BaseResponseBoList<T>::Parser parse;
    if constexpr (!rec::Record<T>) // shared records: read by their kind
        parse = [&error](const QJsonValue &v) { return detail::readByKind<T>(v, &error); };
    auto page = BaseResponseBoList<T>::fromJson(*answer, parse, &error);
    if (!page)
        qCWarning(lcRepository) << call << "answered something unreadable:" << error;
    return page;
}

// A query of the record's fields; a field without a value is left out (all groups: no group id).
template<class T> QJsonObject queryOf(const T &record)
{
    QJsonObject query = rec::toJsonObject(record);
    for (auto it = query.begin(); it != query.end();) {
        if (it.value().isNull())
            it = query.erase(it);
        else
            ++it;
    }
    return query;
}

} // namespace

QCoro::Task<std::optional<BaseResponseBoList<std::shared_ptr<OrderProductMB>>>> CreateOrderRepository::getProducts(
    ProductRequestList request)
{
    request.keyword = request.keyword.trimmed();
    RequestOptions options;
    options.jsonMap = queryOf(request); // a GET: the fields go in the query
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/product/get-with-paging"), RequestMethod::GET, std::move(options));
    co_return readPage<std::shared_ptr<OrderProductMB>>(answer, "product/get-with-paging");
}

QCoro::Task<std::optional<BaseResponseBoList<ProductGroups>>> CreateOrderRepository::getProductGroups(
    BaseRequestList request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/product-group/get-with-paging"), RequestMethod::GET, std::move(options));
    co_return readPage<ProductGroups>(answer, "product-group/get-with-paging");
}

QCoro::Task<std::optional<BaseResponseBoList<ProductGroups>>> CreateOrderRepository::getListAllProductGroup()
{
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/product-group/get-all-for-offline"), RequestMethod::GET);
    co_return readPage<ProductGroups>(answer, "product-group/get-all-for-offline");
}

QCoro::Task<std::optional<BaseResponseBoList<CustomerResponse>>> CreateOrderRepository::getCustomers(
    CustomerRequest request)
{
    request.keyword = request.keyword.trimmed();
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/customer/get-all-with-paging"), RequestMethod::GET, std::move(options));
    co_return readPage<CustomerResponse>(answer, "customer/get-all-with-paging");
}

QString CreateOrderRepository::urlGetCustomer(qint64 id)
{
    return QStringLiteral("/api/client/page/customer/by-id/") + QString::number(id);
}

QCoro::Task<std::optional<BaseResponsePos<CustomerResponse>>> CreateOrderRepository::getInfoCustomer(qint64 id)
{
    const auto answer = co_await baseSendRequest(urlGetCustomer(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<CustomerResponse>(answer, "customer/by-id");
}

QCoro::Task<std::optional<BaseResponseBoList<std::shared_ptr<OrderProductMB>>>> CreateOrderRepository::getProductByIds(
    ProductVoucherRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/product-unit/get-by-ids"), RequestMethod::POST, std::move(options));
    co_return readPage<std::shared_ptr<OrderProductMB>>(answer, "product-unit/get-by-ids");
}

QCoro::Task<std::optional<BaseResponseBoList<VoucherProdGroup>>> CreateOrderRepository::getProductGroupByIds(
    ProductVoucherRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/product-group/get-by-ids"), RequestMethod::POST, std::move(options));
    co_return readPage<VoucherProdGroup>(answer, "product-group/get-by-ids");
}

} // namespace qorv
