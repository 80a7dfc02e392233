#pragma once

#include "component/ordercomponent.h"

#include "controller/services.h"
#include "platform/registry/registry.h"
#include "utils/appconfig.h"

#include <QCoroTask>
#include <QPointer>
#include <QUrl>

namespace qorv {

/// Shows `view` in the order sheet with `owned` as its controller, registered as T while the
/// sheet is open (one per opening), and completes with what the sheet closed with. The
/// controller closes its sheet through its signal `closeRequested(result)`.
template<class T>
QCoro::Task<QVariant> showControllerSheet(
    std::shared_ptr<T> owned, QUrl view, QString title, OrderSheetOptions options, Services services)
{
    QPointer<T> controller = owned.get();
    services.registry->put<T>(std::move(owned));
    UiBus *ui = services.ui;
    const auto closeWith = [ui, controller](quint64 sheetId) {
        if (controller) {
            QObject::connect(controller.data(), &T::closeRequested, controller.data(),
                [ui, sheetId](const QVariant &result) { ui->closeSheet(sheetId, result); });
        }
    };
    QVariant result = co_await OrderComponent::openbottomSheet(
        *ui, *services.appConfig, std::move(view), {}, std::move(title), options, controller.data(), closeWith);
    if (controller && services.registry->template find<T>() == controller.data())
        services.registry->template remove<T>();
    co_return result;
}

} // namespace qorv
