#pragma once

#include "models/areaordermodel.h"
#include "models/areatablemodel.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv {

/// The areas and tables selling reads by id (a gas business's pumps and hoses).
class AreaRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET "/api/client/page/area/by-id/" followed by the id: the area with its tables.
    QCoro::Task<std::optional<BaseResponsePos<AreaOrderModel>>> getAreaDetail(qint64 id);
    /// GET "/api/client/page/area-unit/by-id/" followed by the id: one table.
    QCoro::Task<std::optional<BaseResponsePos<AreaTableModel>>> getAreaUnitDetail(qint64 id);

    [[nodiscard]] static QString urlAreaDetail(qint64 id);
    [[nodiscard]] static QString urlAreaUnitDetail(qint64 id);
};

} // namespace qorv
