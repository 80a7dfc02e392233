#include "printerchoice.h"

#include "controller/listprinterctrlimp.h"
#include "printeraddress.h"
#include "printerlog.h"

#include "controller/services.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"

#include <QPointer>

namespace qorv {

namespace {
const QString kKind = QStringLiteral("kind");
const QString kAddress = QStringLiteral("address");
const QString kName = QStringLiteral("name");
} // namespace

QUrl PrinterChoice::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/config_printer/ListPrinterBottomSheet.qml"));
}

QCoro::Task<std::optional<PrinterInput>> PrinterChoice::choose(
    UiBus &ui, const Services &services, std::optional<PrinterInput> current)
{
    // Copied before the first wait: the caller's services may not outlive this call's start.
    const Services s = services;
    Registry &registry = *s.registry;
    // A list of its own for each opening, so the first page is loaded afresh.
    auto owned = makeShared<ListPrinterCtrlImp>(s);
    owned->setCurrentInput(std::move(current));
    QPointer<ListPrinterCtrl> list = registry.put<ListPrinterCtrl>(owned);

    SheetRequest request;
    request.component = sheetPage();
    request.title = QStringLiteral("printer_printer");
    request.controller = list.data();
    // Typed for the view (a QML var property does not convert to a typed one on Qt 6.4).
    request.properties = {{QStringLiteral("listController"), QVariant::fromValue<QObject *>(list.data())}};
    if (s.appConfig->isTabletDevice()) {
        request.maxWidthFraction = 1.0 / 3.0;
    } else {
        request.properties.insert(QStringLiteral("isMiniSize"), true);
        request.properties.insert(QStringLiteral("miniSizeHeight"), s.appConfig->viewSize().height() / 1.8);
    }
    QCoro::Task<QVariant> shown = ui.showSheet(std::move(request));
    // The sheet just opened is the top one; the list closes it with the printer chosen.
    const QVariantList sheets = ui.sheets();
    if (list && !sheets.isEmpty())
        list->setChoiceSheet(sheets.last().toMap().value(QStringLiteral("id")).toULongLong());
    const QVariant closedWith = co_await std::move(shown);
    // Closed with its sheet: its unfinished requests are cancelled.
    if (list && registry.find<ListPrinterCtrl>() == list.data())
        registry.remove<ListPrinterCtrl>();
    co_return inputOf(closedWith);
}

std::optional<PrinterInput> PrinterChoice::inputOf(const QVariant &closedWith)
{
    if (closedWith.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt; // closed without a printer
    const QVariantMap map = closedWith.toMap();
    const QString kind = map.value(kKind).toString();
    const QString address = map.value(kAddress).toString();
    const QString name = map.value(kName).toString();
    // Checked again here: whatever closes the sheet, only an address its kind may reach is used.
    if (kind == QLatin1String("bluetooth") && printeraddress::isBluetoothAddress(address))
        return BluetoothPrinterInput{address, name};
    if (kind == QLatin1String("lan") && printeraddress::isPrinterIPv4(address))
        return CustomTcpPrinterInput{address, CustomTcpPrinterInput::Port, CustomTcpPrinterInput::TimeoutMs, name};
    qCWarning(lcPrinter) << "the printer-choice sheet closed with an input that cannot be printed to";
    return std::nullopt;
}

} // namespace qorv
