#pragma once

#include "models/areamodel.h"
#include "models/arearequest.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"

#include <QCoroTask>

namespace qorv {

/// The list controller's call: a page of the store's processing areas. The envelope, or nothing
/// when no readable answer came (the request framework has reported it).
class ProcessingAreaRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    static inline const QString kPage = QStringLiteral("/api/client/page/processing-area/get-with-paging");

    /// GET, the request as the query (its unset setting and state as empty values).
    QCoro::Task<std::optional<BaseResponseBoList<AreaModel>>> getProcessingAreaList(AreaRequest request);
};

} // namespace qorv
