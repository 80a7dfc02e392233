/*
 * Turns each product operation into one request through baseSendRequest() and hands the answer to
 * EnvelopeReader, which reads it as a page or a single result. Lookups by id or barcode put the
 * value into the path; other calls pass theirs as options. Creating or updating a product and
 * deleting a conversion unit also need the session's store id, which is fetched at the time of the
 * call; without one the request is not sent.
 */
#include "productrepository.h"

#include "controller/basegetxcontroller.h"
#include "productlog.h"
#include "repository/envelopereader.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"

#include <QUrl>

namespace qorv::product {

std::function<std::optional<qint64>()> sessionStoreId(const AppInfor &session)
{
    // The session is captured by reference and must outlive the returned function. It is read on
    // every call, so a change of company takes effect with the next request.
    return [&session]() -> std::optional<qint64> {
        const auto company = session.lastCompany();
        return company ? company->id : std::nullopt;
    };
}

ProductRepository::ProductRepository(BaseGetxController *owner, std::function<std::optional<qint64>()> storeId)
    : BaseRepository(owner)
    , m_storeId(std::move(storeId))
{
}

ProductRepository::ProductRepository(BaseGetxController *owner, const AppInfor &session)
    : ProductRepository(owner, sessionStoreId(session))
{
}

QCoro::Task<std::optional<BaseResponseBoList<ProductItemResponseList>>> ProductRepository::getListProduct(
    ProductRequestList query)
{
    // The query is a copy, so trimming leaves the caller's text alone: " milk " is searched as
    // "milk".
    query.keyword = query.keyword.trimmed();
    RequestOptions options;
    options.jsonMap = RequestData::of(query);
    const auto answer = co_await baseSendRequest(kPage, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<ProductItemResponseList>(answer, "product/category-get-with-paging");
}

QCoro::Task<std::optional<BaseResponsePos<ProductItemResponseList>>> ProductRepository::getProductById(qint64 id)
{
    const auto answer = co_await baseSendRequest(kById + QString::number(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<ProductItemResponseList>(answer, "product/by-id");
}

QCoro::Task<std::optional<BaseResponsePos<ProductItemResponseList>>> ProductRepository::getProductByBarCode(
    QString barcode)
{
    // The barcode becomes one path segment, so reserved characters must be encoded: "a/b c" turns
    // into "a%2Fb%20c". Left raw, the slash would split the path. The encoded text is plain ASCII,
    // so the Latin-1 conversion loses nothing.
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(barcode));
    const auto answer = co_await baseSendRequest(kByBarcode + segment, RequestMethod::GET);
    co_return EnvelopeReader::pos<ProductItemResponseList>(answer, "product/find-by-barcode");
}

QCoro::Task<std::optional<BaseResponseBoList<UnitResponse>>> ProductRepository::getAllProductUnit()
{
    const auto answer = co_await baseSendRequest(kUnits, RequestMethod::GET);
    co_return EnvelopeReader::page<UnitResponse>(answer, "product/get-all-product-unit");
}

// Shared by create and update, which differ in path, method and the kind of form built from the
// request; the call name is for the log.
QCoro::Task<std::optional<QJsonValue>> ProductRepository::sendForm(
    QString path, RequestMethod method, ProductRequest request, ProductRequest::FormKind kind, const char *call)
{
    // An empty function is checked first, because calling one would throw; it counts as having no
    // store.
    const std::optional<qint64> store = m_storeId ? m_storeId() : std::nullopt;
    if (!store) {
        qCWarning(lcProduct) << call << "was not sent: the session has no store";
        co_return std::nullopt;
    }
    // The session's store replaces whatever store id the caller had put into the request.
    request.comId = *store;
    RequestOptions options;
    options.jsonMap = RequestData::form(request.form(kind));
    std::optional<QJsonValue> answer = co_await baseSendRequest(std::move(path), method, std::move(options));
    co_return answer;
}

QCoro::Task<std::optional<BaseResponsePos<>>> ProductRepository::createProductFull(ProductRequest request)
{
    const auto answer = co_await sendForm(
        kCreate, RequestMethod::POST, std::move(request), ProductRequest::FormKind::Create, "product/create1");
    co_return EnvelopeReader::pos<QJsonValue>(answer, "product/create1");
}

QCoro::Task<std::optional<BaseResponsePos<ProductItemResponseList>>> ProductRepository::editProductFull(
    ProductRequest request)
{
    const auto answer = co_await sendForm(
        kUpdate, RequestMethod::PUT, std::move(request), ProductRequest::FormKind::Update, "product/update1");
    // The update's answer is read as a product, while the create's is kept as a raw JSON value.
    co_return EnvelopeReader::pos<ProductItemResponseList>(answer, "product/update1");
}

// Takes a single id, appended to the path; the deletion is sent as a PUT.
QCoro::Task<std::optional<BaseResponsePos<>>> ProductRepository::deleteListProduct(qint64 id)
{
    const auto answer = co_await baseSendRequest(kDelete + QString::number(id), RequestMethod::PUT);
    co_return EnvelopeReader::pos<QJsonValue>(answer, "product/delete");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ProductRepository::checkBarcode(QString barcode)
{
    RequestOptions options;
    // Here the barcode travels in the options instead of the path, so it is not percent-encoded at
    // this point.
    options.jsonMap = QJsonObject{{QStringLiteral("barcode"), barcode}};
    const auto answer = co_await baseSendRequest(kCheckBarcode, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "product/check-bar-code");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ProductRepository::deleteConversionUnit(qint64 conversionUnitId)
{
    // The same store rule as in sendForm(), but the store and row ids are sent as a JSON map
    // instead of a product form.
    const std::optional<qint64> store = m_storeId ? m_storeId() : std::nullopt;
    if (!store) {
        qCWarning(lcProduct) << "product/delete-product-conversion-unit was not sent: the session has no store";
        co_return std::nullopt;
    }
    RequestOptions options;
    options.jsonMap = QJsonObject{{QStringLiteral("comId"), *store}, {QStringLiteral("id"), conversionUnitId}};
    const auto answer = co_await baseSendRequest(kDeleteConversionUnit, RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "product/delete-product-conversion-unit");
}

} // namespace qorv::product
