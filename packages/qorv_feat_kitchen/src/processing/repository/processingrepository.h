#pragma once

#include "model/processingmodel.h"
#include "model/processingrequest.h"
#include "model/processingupdaterequest.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv {

/// The kitchen queue's calls. Each returns the back-end's envelope (a refusal unchanged), or
/// nothing when no readable answer came (the request framework has reported it).
class ProcessingRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    static inline const QString kPage = QStringLiteral("/api/client/page/processing-area/get-for-processing");
    static inline const QString kUpdate = QStringLiteral("/api/client/page/processing-area/update-status");

    /// GET, the request's four keys as the query.
    QCoro::Task<std::optional<BaseResponseBoList<ProcessingModel>>> getAll(ProcessingRequest request);
    /// POST, the request as the body; the answer's data is not read.
    QCoro::Task<std::optional<BaseResponsePos<>>> updateStatus(ProcessingUpdateRequest request);
};

} // namespace qorv
