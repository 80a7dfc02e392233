#pragma once

#include "model/companybaserequest.h"
#include "model/companyowner.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baserequestlist.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv::company {

/// The company-management endpoints. Each call carries the owning controller's cancel token and
/// returns the back-end's envelope as it came (a refusal is a status-false envelope), or nothing
/// when no readable answer came (the request framework has reported it). It shows nothing.
class CompanyRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET the owner companies with their stores: "page", "size", "sort" and the keyword trimmed
    /// as the query.
    QCoro::Task<std::optional<BaseResponseBoList<CompanyOwner>>> getListCompanyWithPaging(BaseRequestList request);
    /// GET the owner companies of the user `userId`, without a body.
    QCoro::Task<std::optional<BaseResponseBoList<CompanyOwner>>> getListCompanyOwner(qint64 userId);
    /// POST ".../create" (`isCreate`) or PUT ".../update" with the body; the answer's data is not
    /// read.
    QCoro::Task<std::optional<BaseResponsePos<>>> updateCompany(CompanyBaseRequest request, bool isCreate);
};

} // namespace qorv::company
