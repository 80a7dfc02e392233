#pragma once

#include "model/areabaserequest.h"
#include "model/areapagingrequest.h"
#include "model/arearesponse.h"
#include "models/ordermodelbe.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv {

/// The table controller's calls: the areas with their tables and open bills, the changes of areas
/// and tables, and an open bill read in full. Each returns the back-end's envelope, or nothing
/// when no readable answer came (the request framework has reported it).
class TableRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    static inline const QString kAreaPage = QStringLiteral("/api/client/page/area/get-all-with-paging");
    static inline const QString kAreaCreate = QStringLiteral("/api/client/page/area/create");
    static inline const QString kAreaUpdate = QStringLiteral("/api/client/page/area/update");
    static inline const QString kAreaDelete = QStringLiteral("/api/client/page/area/delete");
    static inline const QString kTableCreate = QStringLiteral("/api/client/page/area-unit/create");
    static inline const QString kTableUpdate = QStringLiteral("/api/client/page/area-unit/update");
    static inline const QString kTableDelete = QStringLiteral("/api/client/page/area-unit/delete");
    [[nodiscard]] static QString urlBillDetail(qint64 id);

    /// GET, the request as the query.
    QCoro::Task<std::optional<BaseResponseBoList<AreaResponse>>> getAreaWithPaging(AreaPagingRequest request);
    QCoro::Task<std::optional<BaseResponsePos<>>> createArea(AreaBaseRequest request);
    QCoro::Task<std::optional<BaseResponsePos<>>> updateArea(AreaBaseRequest request);
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteArea(AreaBaseRequest request);
    QCoro::Task<std::optional<BaseResponsePos<>>> createTable(AreaBaseRequest request);
    QCoro::Task<std::optional<BaseResponsePos<>>> updateTable(AreaBaseRequest request);
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteTable(AreaBaseRequest request);
    /// The whole bill, as the bill detail reads it: lines with their ids, toppings, gifts, kitchen
    /// counters and processing areas, so a bill continued from its table loses none of them.
    QCoro::Task<std::optional<BaseResponsePos<OrderModelBE>>> getBillDetail(qint64 id);

private:
    QCoro::Task<std::optional<BaseResponsePos<>>> change(
        QString path, RequestMethod method, AreaBaseRequest request, const char *call);
};

} // namespace qorv
