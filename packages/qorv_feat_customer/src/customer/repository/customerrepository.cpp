/*
 * Sends the customer, card and company-lookup requests and turns the answers into typed records.
 * The back-end calls share one path: put the parameters into RequestOptions where there are any,
 * await baseSendRequest, then let EnvelopeReader unpack the answer, with a text naming the
 * endpoint. The company lookup leaves that path: it goes to another host with its own header, and
 * its answer is read directly as a record. Records are taken by value, so the coroutine frame owns
 * its copy and does not depend on the caller's object across a co_await.
 */
#include "customerrepository.h"

#include "customerlog.h"

#include "repository/envelopereader.h"

namespace qorv::customer {

CustomerRepository::CustomerRepository(BaseGetxController *owner, CompanyInfoService companyInfo)
    : BaseRepository(owner)
    , m_companyInfo(std::move(companyInfo))
{
}

QCoro::Task<std::optional<BaseResponseBoList<CustomerResponse>>> CustomerRepository::getCustomers(CustomerParam param)
{
    RequestOptions options;
    options.jsonMap = param.toQuery();
    const auto answer = co_await baseSendRequest(kPage, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<CustomerResponse>(answer, "customer/get-all-with-paging");
}

QCoro::Task<std::optional<BaseResponseBoList<CustomerOffline>>> CustomerRepository::getCustomersOffline()
{
    const auto answer = co_await baseSendRequest(kOffline, RequestMethod::GET);
    co_return EnvelopeReader::page<CustomerOffline>(answer, "customer/get-all-for-offline");
}

QCoro::Task<std::optional<BaseResponseBoList<HistoryCardResponse>>> CustomerRepository::getHistoryCard(
    HistoryCardRequestParam param)
{
    RequestOptions options;
    // The text comes from the param's toJson, which has already turned type 0 into null.
    options.jsonMap = RequestData::text(param.toJson());
    const auto answer = co_await baseSendRequest(kHistory, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<HistoryCardResponse>(answer, "card/history/get-all");
}

// Posts a point or money change, despite its name, and reads the answer as a customer. The request
// is written from its own fields(), so no separate wire form is involved.
QCoro::Task<std::optional<BaseResponsePos<CustomerResponse>>> CustomerRepository::getCardPolicy(
    SavePointRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kSavePoint, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<CustomerResponse>(answer, "card/save-point");
}

QCoro::Task<std::optional<BaseResponsePos<CustomerResponse>>> CustomerRepository::addCustomer(CreateCusRequest request)
{
    RequestOptions options;
    // createJson, not toJson: the create body leaves out the id and sends empty contact texts as
    // null.
    options.jsonMap = RequestData::text(request.createJson());
    const auto answer = co_await baseSendRequest(kCreate, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<CustomerResponse>(answer, "customer/create");
}

QCoro::Task<std::optional<BaseResponsePos<CustomerResponse>>> CustomerRepository::editCustomer(CreateCusRequest request)
{
    RequestOptions options;
    // The customer to change is identified by the id inside the body, not by the URL, so the
    // request must carry the real id.
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(kUpdate, RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<CustomerResponse>(answer, "customer/update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> CustomerRepository::deleteCustomerDb(qint64 id)
{
    // Deleting is a PUT without a body. The id is joined straight onto kDelete, so any separator
    // has to be part of that constant.
    const auto answer = co_await baseSendRequest(kDelete + QString::number(id), RequestMethod::PUT);
    co_return EnvelopeReader::pos<QJsonValue>(answer, "customer/delete");
}

QCoro::Task<std::optional<BaseResponsePos<InforDefaultCard>>> CustomerRepository::getDefaultCard(qint64 storeId)
{
    const auto answer = co_await baseSendRequest(urlGetDefaultCard(storeId), RequestMethod::GET);
    co_return EnvelopeReader::pos<InforDefaultCard>(answer, "card/get-default");
}

QCoro::Task<bool> CustomerRepository::haveTag()
{
    const auto answer = co_await baseSendRequest(kCardKinds, RequestMethod::GET);
    // The kinds themselves are not read: only whether the store has one.
    const auto envelope = EnvelopeReader::page<QJsonValue>(answer, "card/get-all");
    // False means either an empty list or no readable answer; the caller cannot tell the two
    // apart.
    co_return envelope && !envelope->data.isEmpty();
}

// Gives nullopt in three cases: no usable address, an answer that is missing or not a JSON object,
// and an object that cannot be read as the record. A returned record is not yet a found company:
// success may be false and data empty, so check both. The access value is passed on exactly as
// set, so a scheme word it needs must be part of the setting.
QCoro::Task<std::optional<BaseFillInforCus>> CustomerRepository::getInforCustomer(QString taxCode)
{
    const QString url = m_companyInfo.lookupUrl();
    // lookupUrl gives an empty text for an address it rejects; stopping here keeps the tax code
    // and access value from being sent.
    if (url.isEmpty()) {
        qCWarning(lcCustomer) << "the company lookup was not sent: no valid company-information address is set";
        co_return std::nullopt;
    }
    RequestOptions options;
    // The query encoder percent-encodes the value: a typed "&" or "=" stays inside the tax code.
    options.jsonMap = QJsonObject{{QStringLiteral("taxCode"), taxCode}};
    options.urlOther = url;
    // The service's own header only: the back-end's bearer token never leaves for another host.
    options.headersUrlOther
        = QList<QPair<QString, QString>>{{QStringLiteral("Authorization"), m_companyInfo.accessValue}};
    // The path is empty because urlOther holds the full address.
    const auto answer = co_await baseSendRequest(QString(), RequestMethod::GET, std::move(options));
    if (!answer || !answer->isObject())
        co_return std::nullopt;
    QString error;
    // This service does not use the back-end's envelope, so the object is read as the record
    // itself, without EnvelopeReader.
    auto info = rec::fromJson<BaseFillInforCus>(answer->toObject(), &error);
    if (!info)
        qCWarning(lcCustomer) << "the company lookup answered something unreadable:" << error;
    co_return info;
}

} // namespace qorv::customer
