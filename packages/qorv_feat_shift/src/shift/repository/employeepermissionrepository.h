#pragma once

#include "controller/basegetxcontroller.h"
#include "models/employeemodel.h"
#include "models/listemployeerequest.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv::shift {

/// The employees of the store with their right to open shifts, and the change of that right.
class EmployeePermissionRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    QCoro::Task<std::optional<BaseResponseBoList<EmployeeModel>>> getListStaff(ListEmployeeRequest request);
    /// Sends the one changed employee as an array of one {id, comId, havePermission}.
    QCoro::Task<std::optional<BaseResponsePos<>>> updatePermission(EmployeeModel employee);
};

} // namespace qorv::shift
