#pragma once

#include "topping/model/toppingargument.h"

#include "controller/services.h"
#include "platform/router/router.h"

#include <QCoroTask>
#include <QUrl>

#include <optional>

namespace qorv {

/// How the selling screen opens the topping pages. Each page is self-contained: it takes its
/// ToppingArgument and gives its result back to the awaiting opener, with its own controller
/// registered by type while it is open.
class ToppingPages
{
public:
    /// The phone layout's route of the picker, for the order package's route list.
    static inline const QString pickToppingRoute = QStringLiteral("/pickTopping");
    static inline const QUrl pickToppingPage{QStringLiteral("qrc:/Qorv/Bill/qml/order/topping/PickToppingPage.qml")};
    static inline const QUrl pickToppingSheet{QStringLiteral("qrc:/Qorv/Bill/qml/order/topping/PickToppingSheet.qml")};
    static inline const QUrl toppingOtherSheet{QStringLiteral("qrc:/Qorv/Bill/qml/order/topping/ToppingOtherPage.qml")};

    /// The route "/pickTopping": its page takes a ToppingArgument as the route argument (any
    /// other argument gives an empty picker) and goes back with the picker's result.
    [[nodiscard]] static RouteDef pickToppingRouteDef(const Services &services = Services::process());

    /// Opens the topping picker for `argument`: a sheet without a title bar on the tablet and
    /// desktop layout, and on the phone layout over another sheet (the topping lines); otherwise
    /// the route "/pickTopping". Completes when it closes: with the finished line (`product`,
    /// with its toppings, `isUpdateTopping` and `isUpdateFromCreateOrder` as given,
    /// `isAddMoreProduct` false), or nothing when it closed without one.
    static QCoro::Task<std::optional<ToppingArgument>> openPickTopping(
        ToppingArgument argument, Services services = Services::process());

    /// Opens the sheet of the product's topping lines (`argument.product`, its cart lines in
    /// `listProductTopping`, the cart in `productHandlingCtrl`), titled with the product's name.
    /// Completes when it closes; what it changed is already in the cart.
    static QCoro::Task<> openToppingOther(ToppingArgument argument, Services services = Services::process());

    /// The picker's result in a route's or a sheet's result, or nothing.
    [[nodiscard]] static std::optional<ToppingArgument> resultOf(const QVariant &result);
};

} // namespace qorv
