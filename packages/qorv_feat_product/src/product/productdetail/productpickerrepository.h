#pragma once

#include "model/toppingofproduct.h"

#include "models/productgroups.h"
#include "request/baserepository.h"
#include "response/baserequestlist.h"
#include "response/baseresponsebolist.h"

#include <QCoroTask>

namespace qorv::product {

/// The two lists the product form's pickers read: a page of product groups and the toppings a
/// product may be sold with. Nothing when no readable answer came.
class ProductPickerRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    static inline const QString kGroupPage = QStringLiteral("/api/client/page/product-group/get-with-paging");
    static inline const QString kToppings = QStringLiteral("/api/client/page/product/get-all-product-topping");

    /// GET with page, size, sort and the trimmed keyword.
    QCoro::Task<std::optional<BaseResponseBoList<ProductGroups>>> getListProductGroup(BaseRequestList request);
    /// GET with the product being edited (none for a new one) and the keyword; no paging.
    QCoro::Task<std::optional<BaseResponseBoList<ToppingOfProductResponseList>>> getListTopping(
        ToppingOfProductRequestList request);
};

} // namespace qorv::product
