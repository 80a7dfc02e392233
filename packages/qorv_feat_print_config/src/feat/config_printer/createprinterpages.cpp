/*
 * Builds the wizard's controller for both ways of showing it and registers it under its abstract
 * type. On the route, the page's factory does this with the process's services. In a sheet, a
 * coroutine registers the controller, opens the sheet, waits for it to close and then takes the
 * registration back.
 */
#include "createprinterpages.h"

#include "controller/createprinterctrlimp.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"

#include <QPointer>

namespace qorv {

QUrl CreatePrinterPages::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/config_printer/CreatePrinterPage.qml"));
}

QUrl CreatePrinterPages::sheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/config_printer/CreatePrinterSheet.qml"));
}

RouteDef CreatePrinterPages::routeDef()
{
    // The page registers its controller by the abstract type, for the page's life.
    return {route, page(), [](const QVariant &) -> QObject * {
                const Services &services = Services::process();
                return services.registry->put<CreatePrinterCtrl>(
                    makeShared<CreatePrinterCtrlImp>(CreatePrinterOptions::platform(), services));
            }};
}

QCoro::Task<> CreatePrinterPages::showSheet(Services services, CreatePrinterOptions options)
{
    Registry &registry = *services.registry;
    UiBus &ui = *services.ui;
    auto owned = makeShared<CreatePrinterCtrlImp>(std::move(options), services);
    // The shared pointer owns the controller, so the QML engine must not garbage-collect it.
    QJSEngine::setObjectOwnership(owned.get(), QJSEngine::CppOwnership);
    CreatePrinterCtrl *wizard = registry.put<CreatePrinterCtrl>(owned);
    SheetRequest request;
    request.component = sheet();
    request.controller = wizard;
    request.title = QStringLiteral("printerSetting_addNewPrinter");
    request.maxWidthFraction = services.appConfig->isWinDevice() ? 1.0 / 3.0 : 0.0;
    QCoro::Task<QVariant> shown = ui.showSheet(std::move(request));
    // The sheet is listed from here on (showSheet runs up to its wait at once).
    const QVariantList sheets = ui.sheets();
    // The sheet just opened is taken to be the last in the list; an empty list gives id 0.
    wizard->setSheetId(sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong());
    const QPointer<CreatePrinterCtrl> alive(wizard);
    co_await shown;
    // Another wizard may have been registered during the wait; that one must stay.
    if (alive && registry.find<CreatePrinterCtrl>() == wizard)
        registry.remove<CreatePrinterCtrl>();
}

} // namespace qorv
