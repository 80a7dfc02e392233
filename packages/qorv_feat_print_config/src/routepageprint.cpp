#include "routepageprint.h"

#include "feat/config_print/controller/adjustmodelctrlimp.h"
#include "feat/config_printer/controller/detailprinterctrlimp.h"
#include "feat/config_printer/controller/listprinterctrlimp.h"
#include "feat/config_printer/createprinterpages.h"
#include "feat/preview/controller/previewctrlimp.h"
#include "feat/preview/previewprintentry.h"

#include "platform/registry/registry.h"

namespace qorv {

QList<RouteDef> RoutePagePrint::route()
{
    QList<RouteDef> routes;
    // One entry per page, in the order the route table lists them.
    // The template editor; its argument is the template type (anything but an integer edits 1).
    routes << RouteDef{QStringLiteral("/adjust_model"),
        QUrl(QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/config_print/AdjustModelPage.qml")),
        [](const QVariant &args) -> QObject * { return AdjustModelCtrlImp::obtain(args); }};
    // The preview without an order: the template's empty ticket, nothing to print.
    routes << RouteDef{QStringLiteral("/preview"), PreviewPrintEntry::routePage(), [](const QVariant &) -> QObject * {
                           return Services::process().registry->put<PreviewCtrl>(
                               makeShared<PreviewCtrlImp>(std::nullopt, false, 0));
                       }};
    // The printer list: side by side with the detail on a tablet or desktop, its own page on a phone.
    routes << RouteDef{QStringLiteral("/list_printer"),
        QUrl(QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/config_printer/ListPrinterScreen.qml")),
        [](const QVariant &) -> QObject * {
            const Services &services = Services::process();
            return services.registry->put<ListPrinterCtrl>(makeShared<ListPrinterCtrlImp>(services));
        }};
    // One printer, given as the record's JSON form (the phone's list pushes it).
    routes << RouteDef{QStringLiteral("/detail_printer"),
        QUrl(QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/config_printer/DetailPrinterPage.qml")),
        [](const QVariant &arguments) -> QObject * {
            const Services &services = Services::process();
            return services.registry->put<DetailPrinterCtrl>(makeShared<DetailPrinterCtrlImp>(arguments, services));
        }};
    routes.append(CreatePrinterPages::routeDef());
    return routes;
}

} // namespace qorv
