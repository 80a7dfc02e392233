#pragma once

#include "productgroupfilter.h"

#include "request/baserepository.h"
#include "response/baserequestlist.h"
#include "response/baseresponsebolist.h"

#include <QCoroTask>

namespace qorv::product {

/// The group lists the product lists filter by. Nothing when no readable answer came (the
/// request framework has reported it).
class ProductListRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    static inline const QString kAllGroups = QStringLiteral("/api/client/page/product-group/get-all-for-offline");
    static inline const QString kGroupPage = QStringLiteral("/api/client/page/product-group/get-with-paging");

    /// Every group of the store, in the back-end's order.
    QCoro::Task<std::optional<BaseResponseBoList<ProductGroupFilter>>> getListAllProductGroup();
    /// One page of groups: page, size, sort and the trimmed keyword.
    QCoro::Task<std::optional<BaseResponseBoList<ProductGroupFilter>>> getListProductGroup(BaseRequestList request);
};

} // namespace qorv::product
