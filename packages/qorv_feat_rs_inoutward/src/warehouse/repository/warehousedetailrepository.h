#pragma once

#include "model/warehousedetailmodel.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv::warehouse {

/// One document's endpoints: read it, delete it. Envelopes as they came, or nothing when no
/// readable answer came.
class WarehouseDetailRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET ".../by-id/{id}".
    QCoro::Task<std::optional<BaseResponsePos<WarehouseDetailModel>>> getWarehouseDetail(qint64 id);
    /// PUT ".../delete" with {"comId", "rsInoutwardId"}; the answer's data is not read. `comId`
    /// is the logged-in store's id (0 when there is none).
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteWarehouseDetail(qint64 id, qint64 comId);
};

} // namespace qorv::warehouse
