/*
 * Makes the printer screens' controllers and leaves them in the registry. The list controller
 * comes first, since showFirstInPane() looks it up there and taps its first row. The choice sheet
 * uses neither controller and is given an address and name directly.
 */
#include "printergallery.h"

#include "controller/detailprinterctrlimp.h"
#include "controller/listprinterctrlimp.h"
#include "printerchoice.h"

#include "controller/services.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"

using namespace qorv;

namespace {

QVariantMap lanRecord()
{
    return {{QStringLiteral("id"), 1}, {QStringLiteral("printName"), QStringLiteral("Máy in quầy")},
        {QStringLiteral("ipAddress"), QStringLiteral("127.0.0.1")}, {QStringLiteral("type"), 1},
        {QStringLiteral("pageSize"), QStringLiteral("K80")}, {QStringLiteral("typeTemplate"), QVariant()}};
}

} // namespace

QObject *PrinterGallery::listController()
{
    auto *c = Registry::instance().put<ListPrinterCtrl>(makeShared<ListPrinterCtrlImp>());
    // The registry keeps the controller, so the QML engine must not delete it once the page drops
    // its reference.
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

QObject *PrinterGallery::detailController(bool badAddress)
{
    auto *c = Registry::instance().put<DetailPrinterCtrl>(makeShared<DetailPrinterCtrlImp>(lanRecord()));
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    if (badAddress) {
        // 300 is above 255, the highest value of an IPv4 part, and the name is a lone space. Both
        // are set before validateForm() so that the check sees them.
        c->setIpAddress(QStringLiteral("192.168.1.300"));
        c->setPrintName(QStringLiteral(" "));
        c->validateForm();
    }
    return c;
}

void PrinterGallery::showFirstInPane()
{
    // A missing or still empty list is left alone, so its items have to be loaded before this call
    // has an effect.
    if (auto *list = Registry::instance().find<ListPrinterCtrl>(); list && !list->items().isEmpty())
        list->tapItem(0);
}

void PrinterGallery::openChoice()
{
    PrinterChoice::choose(UiBus::instance(), Services::process(),
        CustomTcpPrinterInput{QStringLiteral("127.0.0.1"), CustomTcpPrinterInput::Port,
            CustomTcpPrinterInput::TimeoutMs, QStringLiteral("Máy in quầy")});
}
