#pragma once

#include "controller/basegetxcontroller.h"
#include "customerparam.h"
#include "customerresponse.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"

namespace qorv::warehouse {

/// The customer and supplier query of the warehouse documents, which the shared customer search
/// sheet lists through; the warehouse package's repository builds on it.
class CustomerQueryRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET "/api/client/page/customer/get-all-with-paging" with the parameter's JSON as the query.
    QCoro::Task<std::optional<BaseResponseBoList<CustomerResponse>>> getCustomers(CustomerParam param);
};

} // namespace qorv::warehouse
