#pragma once

#include "controller/basegetxcontroller.h"
#include "ownerinforesponse.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"
#include "storeconfigresponse.h"

namespace qorv {

/// The store configuration and the owner information of a store, and saving the configuration.
class StoreConfigRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    QCoro::Task<std::optional<BaseResponsePos<StoreConfigResponse>>> getConfigStore(qint64 companyId);
    QCoro::Task<std::optional<BaseResponsePos<OwnerInfoResponse>>> getOwnerInfo(qint64 companyId);
    /// Sends every key of `config`; the answer's data is not read.
    QCoro::Task<std::optional<BaseResponsePos<>>> updateConfigStore(StoreConfigResponse config);
};

} // namespace qorv
