/*
 * Shows the topping picker and the topping-lines sheet and hands the picker's answer back to the
 * awaiting opener. The picker has two hosts, a route and a sheet; each gets its own controller,
 * and both results pass through resultOf, so the opener sees the same optional value either way.
 * The lines sheet returns nothing.
 */
#include "toppingpages.h"

#include "topping/controller/picktoppingctrlimp.h"
#include "topping/controller/toppingotherctrlimp.h"
#include "topping/controllersheet.h"

#include "utils/appconfig.h"

namespace qorv {

RouteDef ToppingPages::pickToppingRouteDef(const Services &services)
{
    // The services are captured by value because the factory runs later, when the caller's
    // reference may no longer be valid.
    return {pickToppingRoute, pickToppingPage, [services](const QVariant &arguments) -> QObject * {
                const std::optional<ToppingArgument> argument = resultOf(arguments);
                auto *controller = services.registry->put<PickToppingCtrl>(
                    makeShared<PickToppingCtrlImp>(argument.value_or(ToppingArgument{}), services));
                Router *router = services.router;
                // The controller is also the connection's context, so the link ends with it; the
                // lambda needs nothing but the router pointer.
                QObject::connect(controller, &PickToppingCtrl::closeRequested, controller,
                    [router](const QVariant &result) { router->back(result); });
                return controller;
            }};
}

QCoro::Task<std::optional<ToppingArgument>> ToppingPages::openPickTopping(ToppingArgument argument, Services services)
{
    // A route would open under a sheet that is showing, so over one the picker is a sheet too.
    const bool asSheet = services.appConfig->isTabletDevice() || services.ui->openSheetCount() > 0;
    if (!asSheet) {
        const QVariant result = co_await services.router->toNamed(pickToppingRoute, QVariant::fromValue(argument));
        co_return resultOf(result);
    }
    auto owned = makeShared<PickToppingCtrlImp>(std::move(argument), services);
    // The sheet has no title bar: the picker draws its own close icon.
    const QVariant result
        = co_await showControllerSheet<PickToppingCtrl>(std::move(owned), pickToppingSheet, QString(), {}, services);
    co_return resultOf(result);
}

QCoro::Task<> ToppingPages::openToppingOther(ToppingArgument argument, Services services)
{
    // The title has to be read before the next statement moves the argument away.
    const QString title = argument.product ? argument.product->productName : QString();
    auto owned = makeShared<ToppingOtherCtrlImp>(std::move(argument), services);
    co_await showControllerSheet<ToppingOtherCtrl>(std::move(owned), toppingOtherSheet, title, {}, services);
}

std::optional<ToppingArgument> ToppingPages::resultOf(const QVariant &result)
{
    // The exact type is compared first because value() would turn a foreign or invalid variant
    // into a default argument, and a dismissed picker would then look like a finished one.
    if (result.metaType() != QMetaType::fromType<ToppingArgument>())
        return std::nullopt;
    return result.value<ToppingArgument>();
}

} // namespace qorv
