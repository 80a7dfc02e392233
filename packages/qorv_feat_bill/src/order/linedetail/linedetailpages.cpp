/*
 * Opens the order-line editor by building its controller, awaiting the sheet that shows it, and
 * turning whatever the sheet closed with into a cart line or null.
 */
#include "linedetailpages.h"

#include "linedetail/controller/orderproductdetailctrlimp.h"
#include "topping/controllersheet.h"

namespace qorv {

QCoro::Task<std::shared_ptr<OrderProductMB>> LineDetailPages::openLineDetail(
    LineDetailArgument argument, Services services)
{
    auto owned = makeShared<OrderProductDetailCtrlImp>(std::move(argument), services);
    // Built before the wait: GCC 12 cannot keep a string literal's array in a coroutine's await.
    const QString title = QStringLiteral("order_titleEditProduct");
    const QVariant result
        = co_await showControllerSheet<OrderProductDetailCtrl>(std::move(owned), lineDetailSheet, title, {}, services);
    co_return resultOf(result);
}

std::shared_ptr<OrderProductMB> LineDetailPages::resultOf(const QVariant &result)
{
    // The held type must match exactly; an empty result or a value of another type gives null.
    if (result.metaType() != QMetaType::fromType<std::shared_ptr<OrderProductMB>>())
        return nullptr;
    return result.value<std::shared_ptr<OrderProductMB>>();
}

} // namespace qorv
