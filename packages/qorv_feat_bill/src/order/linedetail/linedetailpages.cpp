#include "linedetailpages.h"

#include "linedetail/controller/orderproductdetailctrlimp.h"
#include "topping/controllersheet.h"

namespace qorv {

QCoro::Task<std::shared_ptr<OrderProductMB>> LineDetailPages::openLineDetail(
    LineDetailArgument argument, Services services)
{
    auto owned = makeShared<OrderProductDetailCtrlImp>(std::move(argument), services);
    const QVariant result = co_await showControllerSheet<OrderProductDetailCtrl>(
        std::move(owned), lineDetailSheet, QStringLiteral("order_titleEditProduct"), services);
    co_return resultOf(result);
}

std::shared_ptr<OrderProductMB> LineDetailPages::resultOf(const QVariant &result)
{
    if (result.metaType() != QMetaType::fromType<std::shared_ptr<OrderProductMB>>())
        return nullptr;
    return result.value<std::shared_ptr<OrderProductMB>>();
}

} // namespace qorv
