#pragma once

#include "model/unitresponse.h"
#include "unit/unitrequest.h"

#include "request/baserepository.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv::product {

/// The unit catalogue's write: a new unit of measure. Returns the back-end's envelope, or nothing
/// when no readable answer came (the request framework has reported it). The conversion-unit
/// delete of a product is the product repository's (one call, one place).
class UnitRepository : public BaseRepository
{
public:
    explicit UnitRepository(BaseGetxController *owner);

    static inline const QString kCreate = QStringLiteral("/api/client/page/product/create-product-unit");

    /// POST {"comId", "unitName"}; on success the answer's data is the created unit.
    QCoro::Task<std::optional<BaseResponsePos<UnitResponse>>> createUnit(UnitRequest request);
};

} // namespace qorv::product
