#pragma once

#include "models/arearequest.h"
#include "models/processingareamodel.h"

#include "request/baserepository.h"
#include "response/baseresponsebolist.h"

#include <QCoroTask>

namespace qorv::product {

/// The processing-area picker's one call: a page of the store's areas. The envelope, or nothing
/// when no readable answer came (the request framework has reported it).
class ProductProcessingAreaRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    static inline const QString kPage = QStringLiteral("/api/client/page/processing-area/get-with-paging");

    /// GET, the request as the query.
    QCoro::Task<std::optional<BaseResponseBoList<ProcessingAreaModel>>> getProcessingAreaList(AreaRequest request);
};

} // namespace qorv::product
