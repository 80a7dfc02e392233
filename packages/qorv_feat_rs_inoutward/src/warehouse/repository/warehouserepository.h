#pragma once

#include "model/warehousemodel.h"
#include "model/warehouserequest.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv::warehouse {

/// The document list's endpoint. The call carries the owning controller's cancel token and
/// returns the back-end's envelope as it came (a refusal is a status-false envelope), or nothing
/// when no readable answer came (the request framework has reported it). A page holding an entry
/// that cannot be read counts as no answer.
class WarehouseRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET one page of one type and period, the request's keys as query parameters
    /// (percent-encoded by the request framework).
    QCoro::Task<std::optional<BaseResponsePos<WarehouseModel>>> getWarehouse(WarehouseRequest request);
};

} // namespace qorv::warehouse
