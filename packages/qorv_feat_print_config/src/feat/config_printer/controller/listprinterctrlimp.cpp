#include "listprinterctrlimp.h"

#include "createprinterpages.h"
#include "printerlog.h"

#include "platform/record/recordio.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"

#include <QPointer>

namespace qorv {

void ListPrinterCtrlImp::onInit()
{
    ListPrinterCtrl::onInit();
    getListPrinter();
}

QCoro::Task<> ListPrinterCtrlImp::getListPrinter(bool isLoadmore)
{
    if (m_appConfig.isOffline())
        co_return; // no local copy of the printers
    if (!isLoadmore)
        ++m_generation;
    const quint64 generation = m_generation;
    const QPointer<ListPrinterCtrlImp> self(this);
    const auto answer = co_await printerRepository.getListPrinter(listPrinterRequest());
    if (!self || generation != m_generation)
        co_return;
    if (!answer)
        co_return; // no answer: the list keeps what it shows, the request service said why
    // An error envelope has no data: an empty page (the list empties, or stays when loading more).
    if (isLoadmore)
        m_items.append(answer->data);
    else
        m_items.setItems(answer->data);
}

QCoro::Task<> ListPrinterCtrlImp::functionSearch()
{
    page = 0;
    co_await getListPrinter();
}

QCoro::Task<> ListPrinterCtrlImp::onRefresh()
{
    const QPointer<ListPrinterCtrlImp> self(this);
    if (!m_appConfig.isOffline()) {
        page = 0;
        setRefreshing(true);
        co_await getListPrinter();
        if (!self)
            co_return;
    }
    setRefreshing(false);
    refreshCompleted();
}

QCoro::Task<> ListPrinterCtrlImp::onLoadMore()
{
    const QPointer<ListPrinterCtrlImp> self(this);
    if (!m_appConfig.isOffline()) {
        page = page + 1;
        setLoadingMore(true);
        co_await getListPrinter(true);
        if (!self)
            co_return;
    }
    loadMoreCompleted(false);
}

std::optional<PrinterInput> ListPrinterCtrlImp::selectDeviceToPrint(const PrinterModel &printer)
{
    std::optional<PrinterInput> input = PrinterInputs::of(printer);
    if (!input) {
        qCWarning(lcPrinter) << "printer" << printer.id << "has no address it may be reached at";
        showSnackBar(QStringLiteral("configPrint_invalidIpAddress"), 2000, false);
    }
    const QVariant result = input ? QVariant(PrinterInputs::toVariant(*input)) : QVariant();
    if (m_choiceSheet != 0) {
        const quint64 sheet = m_choiceSheet;
        m_choiceSheet = 0;
        m_ui.closeSheet(sheet, result);
    }
    Q_EMIT deviceSelected(result.isValid() ? result : QVariant::fromValue(nullptr));
    return input;
}

void ListPrinterCtrlImp::gotoDetailPage(const PrinterModel &printer)
{
    const QVariantMap record = rec::toVariantMap(printer);
    if (m_appConfig.isTabletDevice()) {
        Q_EMIT detailRequested(record); // the detail beside the list shows it
        return;
    }
    m_router.push(QStringLiteral("/detail_printer"), record);
}

void ListPrinterCtrlImp::gotoCreatePage()
{
    if (m_appConfig.isTabletDevice()) {
        // The wizard in a sheet over the list, with this list's own services.
        Services services = Services::process();
        services.registry = &m_registry;
        services.router = &m_router;
        services.ui = &m_ui;
        services.appConfig = &m_appConfig;
        CreatePrinterPages::showSheet(services);
        Q_EMIT createRequested(); // the sheet is open: the view opens nothing more
        return;
    }
    m_router.push(CreatePrinterPages::route);
}

} // namespace qorv
