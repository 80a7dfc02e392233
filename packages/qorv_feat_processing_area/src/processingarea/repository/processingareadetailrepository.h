#pragma once

#include "model/createupdatearearequest.h"
#include "model/processingareadetail.h"
#include "model/productarearequest.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv {

/// The detail and picker controllers' calls: one area with its product units, the catalogue of
/// product units, and the changes of an area. Each returns the back-end's envelope, or nothing
/// when no readable answer came, except the read of one area, which always gives an envelope.
class ProcessingAreaDetailRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    static inline const QString kFind = QStringLiteral("/api/client/page/processing-area/find");
    static inline const QString kProductPage
        = QStringLiteral("/api/client/page/product-processing-area/get-with-paging");
    static inline const QString kCreate = QStringLiteral("/api/client/page/processing-area/create");
    static inline const QString kUpdate = QStringLiteral("/api/client/page/processing-area/update");
    static inline const QString kDelete = QStringLiteral("/api/client/page/processing-area/delete");
    [[nodiscard]] static QString urlFind(qint64 id);
    [[nodiscard]] static QString urlDelete(qint64 id);

    /// The area and its products, parsed on a worker thread from a copy of the answer. Without a
    /// readable answer: the empty failed envelope (status false, no message, no data).
    QCoro::Task<BaseResponsePos<ProcessingAreaDetail>> getProcessingAreaDetail(qint64 id);
    /// The parse of the read of one area, as the worker runs it: an envelope whose data lacks the
    /// area counts as one without data; an unreadable answer gives the empty failed envelope.
    [[nodiscard]] static BaseResponsePos<ProcessingAreaDetail> parseDetail(const QJsonValue &answer);
    QCoro::Task<std::optional<BaseResponseBoList<ProductAreaModel>>> getListProductToAdd(ProductAreaRequest request);
    QCoro::Task<std::optional<BaseResponsePos<>>> createArea(CreateUpdateAreaRequest request);
    QCoro::Task<std::optional<BaseResponsePos<>>> updateArea(CreateUpdateAreaRequest request);
    /// POST with the id in the path and no body.
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteArea(qint64 id);
};

} // namespace qorv
