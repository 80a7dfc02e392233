#pragma once

#include "controller/services.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"

#include <QCoroTask>
#include <QPointer>
#include <QUrl>

namespace qorv {

/// Shows `component` in a sheet with `owned` as its controller, registered as T while the sheet
/// is open (one per opening), and completes with what the sheet closed with. The controller
/// closes its sheet through its signal `closeRequested(result)`.
template<class T>
QCoro::Task<QVariant> showControllerSheet(std::shared_ptr<T> owned, QUrl component, QString title, Services services)
{
    QPointer<T> controller = owned.get();
    services.registry->put<T>(std::move(owned));
    SheetRequest request;
    request.component = std::move(component);
    request.controller = controller.data();
    request.title = std::move(title);
    QCoro::Task<QVariant> shown = services.ui->showSheet(std::move(request));
    // The sheet just asked for is the top one.
    const QVariantList sheets = services.ui->sheets();
    const quint64 sheetId = sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong();
    UiBus *ui = services.ui;
    if (controller) {
        QObject::connect(controller.data(), &T::closeRequested, controller.data(),
            [ui, sheetId](const QVariant &result) { ui->closeSheet(sheetId, result); });
    }
    QVariant result = co_await std::move(shown);
    if (controller && services.registry->template find<T>() == controller.data())
        services.registry->template remove<T>();
    co_return result;
}

} // namespace qorv
