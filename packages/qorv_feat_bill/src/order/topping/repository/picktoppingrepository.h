#pragma once

#include "topping/model/toppingresponse.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"

namespace qorv {

/// The topping picker's one call: the topping groups of a product.
class PickToppingRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET "/api/client/page/product/get-product-topping/<productId>": the product's topping groups.
    QCoro::Task<std::optional<BaseResponseBoList<ToppingResponse>>> getProductTopping(qint64 productId);
};

} // namespace qorv
