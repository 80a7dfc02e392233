#pragma once

#include "companyinfoservice.h"

#include "hive/customeroffline.h"
#include "model/companyinfo.h"
#include "model/createcusrequest.h"
#include "model/customerparam.h"
#include "model/customerresponse.h"
#include "model/historycard.h"
#include "model/infordefaultcard.h"
#include "model/savepointrequest.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv::customer {

/// The customer and member-card endpoints of the customer screens, and the outside lookup of a
/// company by its tax code. Each back-end call carries the owning controller's cancel token and
/// returns the back-end's envelope as it came (a refusal is a status-false envelope), or nothing
/// when no readable answer came (the request framework has reported it; an answer with a record
/// that cannot be read counts as none). The repository shows nothing itself.
class CustomerRepository : public BaseRepository
{
public:
    /// `companyInfo`: the outside lookup service (CompanyInfoService::fromSettings at the route
    /// table); without one, getInforCustomer sends nothing.
    explicit CustomerRepository(BaseGetxController *owner, CompanyInfoService companyInfo = {});

    static inline const QString kCustomerPrefix = QStringLiteral("/api/client/page/customer/");
    static inline const QString kCardPrefix = QStringLiteral("/api/client/page/card/");
    static inline const QString kPage = kCustomerPrefix + QStringLiteral("get-all-with-paging");
    static inline const QString kOffline = kCustomerPrefix + QStringLiteral("get-all-for-offline");
    static inline const QString kCreate = kCustomerPrefix + QStringLiteral("create");
    static inline const QString kUpdate = kCustomerPrefix + QStringLiteral("update");
    static inline const QString kDelete = kCustomerPrefix + QStringLiteral("delete/");
    static inline const QString kHistory = kCardPrefix + QStringLiteral("history/get-all");
    static inline const QString kSavePoint = kCardPrefix + QStringLiteral("save-point");
    static inline const QString kDefaultCard = kCardPrefix + QStringLiteral("get-default/");
    static inline const QString kCardKinds = kCardPrefix + QStringLiteral("get-all");

    /// The path of the store's default card kind: ".../card/get-default/{storeId}".
    static QString urlGetDefaultCard(qint64 storeId) { return kDefaultCard + QString::number(storeId); }

    /// GET a page of customers, the param as the query.
    QCoro::Task<std::optional<BaseResponseBoList<CustomerResponse>>> getCustomers(CustomerParam param);
    /// GET every customer of the store, for the offline copy.
    QCoro::Task<std::optional<BaseResponseBoList<CustomerOffline>>> getCustomersOffline();
    /// GET a page of a customer's card history, the param as the query.
    QCoro::Task<std::optional<BaseResponseBoList<HistoryCardResponse>>> getHistoryCard(HistoryCardRequestParam param);
    /// POST one point or money change; the answer's data is the customer after the change.
    QCoro::Task<std::optional<BaseResponsePos<CustomerResponse>>> getCardPolicy(SavePointRequest request);
    /// POST the create body (no id).
    QCoro::Task<std::optional<BaseResponsePos<CustomerResponse>>> addCustomer(CreateCusRequest request);
    /// PUT the update body.
    QCoro::Task<std::optional<BaseResponsePos<CustomerResponse>>> editCustomer(CreateCusRequest request);
    /// PUT ".../customer/delete/{id}" without a body.
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteCustomerDb(qint64 id);
    /// GET the store's default card kind.
    QCoro::Task<std::optional<BaseResponsePos<InforDefaultCard>>> getDefaultCard(qint64 storeId);
    /// GET the store's card kinds: true when there is at least one (false without an answer).
    QCoro::Task<bool> haveTag();
    /// GET the company of `taxCode` at the outside service, the tax code percent-encoded in the
    /// query and the service's access value as the only header ("Authorization", masked in the
    /// request log). Nothing when no JSON object came back or no service is set.
    QCoro::Task<std::optional<BaseFillInforCus>> getInforCustomer(QString taxCode);

    [[nodiscard]] const CompanyInfoService &companyInfo() const { return m_companyInfo; }

private:
    CompanyInfoService m_companyInfo;
};

} // namespace qorv::customer
