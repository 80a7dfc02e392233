#pragma once

#include "model/companyrequestpaging.h"
#include "model/companyrespone.h"
#include "model/staffrequest.h"
#include "model/staffresponse.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baserequestlist.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv::employee {

/// The staff endpoints. Each call carries the owning controller's cancel token and returns the
/// back-end's envelope as it came (a refusal is a status-false envelope), or nothing when no
/// readable answer came (the request framework has reported it). The repository shows nothing.
class StaffRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    static inline const QString kPrefix = QStringLiteral("/api/client/page/employee/");
    static inline const QString kPage = kPrefix + QStringLiteral("get-with-paging");
    static inline const QString kById = kPrefix + QStringLiteral("by-id/");
    static inline const QString kCreate = kPrefix + QStringLiteral("create");
    static inline const QString kUpdate = kPrefix + QStringLiteral("update");
    static inline const QString kDelete = kPrefix + QStringLiteral("delete/");
    static inline const QString kCompanies = QStringLiteral("/api/client/page/company/get-with-paging");

    /// GET a page of members: "page", "size", "sort" and the keyword trimmed, as the query.
    QCoro::Task<std::optional<BaseResponseBoList<StaffResponse>>> getStaffs(BaseRequestList request);
    /// GET ".../by-id/{id}".
    QCoro::Task<std::optional<BaseResponsePos<StaffResponse>>> getDetailStaff(qint64 id);
    /// POST the create body; the answer's data is not read.
    QCoro::Task<std::optional<BaseResponsePos<>>> addStaff(CreateStaffRequest request);
    /// PUT the edit body (no user name); the answer's data is not read.
    QCoro::Task<std::optional<BaseResponsePos<>>> editStaff(EditStaffRequest request);
    /// PUT ".../delete/{id}" without a body.
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteStaff(qint64 id);
    /// GET a page of the owner's stores with their roles: "page", "size", "keyword" as the query.
    QCoro::Task<std::optional<BaseResponseBoList<CompanyRespone>>> getCompaniesPaging(CompanyRequest request);
};

} // namespace qorv::employee
