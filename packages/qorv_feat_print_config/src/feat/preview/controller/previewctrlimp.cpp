/*
 * Runs the preview from opening to the finished print. A ticket printed by area first loads the
 * area list, and selectArea lays out the one picked; other tickets are laid out at once. The
 * layout joins the template rows with the order and hands the result to the receipt model.
 * screenShot then captures the view and passes the PNG to printPreview or shareBill. Each
 * coroutine that goes on using the controller after a wait first checks a QPointer to it, since
 * the preview may be closed meanwhile. The printing flag keeps a second print, share or area
 * change out.
 */
#include "previewctrlimp.h"

#include "bluetoothtransport.h"
#include "previewlog.h"
#include "receiptprint.h"
#include "settingprintdbrepository.h"

#include "platform/clock/clock.h"
#include "platform/record/recordio.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>

namespace qorv {

namespace {
const QString kCannotConnect = QStringLiteral("configPrint_cannotConnectWithPrinter");
const QString kShareCancel = QStringLiteral("configPrint_shareCancel");

// Encodes in memory, so printing and sharing work from the same bytes.
QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
} // namespace

void PreviewCtrlImp::onInit()
{
    PreviewCtrl::onInit();
    // Must come first: isPrintByArea reads the kitchen flag set here.
    loadConfigs();
    if (isPrintByArea()) {
        // A printer left from an earlier choice is forgotten, so the first area's ticket asks for
        // one.
        clearLastPrinter();
        getListArea();
        return;
    }
    calculatePrintData(true);
}

void PreviewCtrlImp::loadConfigs()
{
    const auto kitchen = m_appInfor.displayConfig(QStringLiteral("KITCHEN"));
    // No "KITCHEN" entry counts as switched off.
    setKitchen(kitchen && kitchen->active);
}

void PreviewCtrlImp::calculatePrintData(bool isGetData)
{
    // The rows must be rebuilt before the order is laid out: getDataOrder fills them in place and
    // inserts an entry per order line, which would pile up on a second run over the same list.
    getPrintSetting();
    getDataOrder(isGetData);
}

void PreviewCtrlImp::getPrintSetting()
{
    m_listItem.clear();
    m_listHeader.clear();
    m_listFooter.clear();
    if (!m_local) {
        qCWarning(lcPreview) << "no template box: the ticket has no template row";
        // The layout still goes on after this, with the order's lines alone.
        return;
    }
    const auto answer = m_local->getSettingPrint(type());
    if (!answer.ok() || !answer.data) {
        qCWarning(lcPreview) << "the template rows of type" << type() << "could not be read:" << answer.message;
        showSnackBar(answer.message, 2000, false);
        return;
    }
    for (const auto &row : *answer.data) {
        if (!row || row->type != type())
            continue;
        const auto &detail = row->lastPrintConfigDetail;
        if (!detail || detail->isPrint != 1)
            continue;
        // Body rows enter m_listItem too, but neither the header nor the footer list, so they do
        // not count towards where the order lines are inserted.
        m_listItem.append(*row);
        if (detail->isBody.value_or(0) == 1)
            continue;
        if (detail->isHeader == 1)
            m_listHeader.append(*row);
        else
            m_listFooter.append(*row);
    }
}

void PreviewCtrlImp::getDataOrder(bool isGetData)
{
    if (isGetData) {
        OrderModelMB copy = order() ? rec::copyOf(*order()) : OrderModelMB{};
        // Null lines go, so later code need not check for them, and so do default lines. Only the
        // copy's list is filtered; order() keeps its own.
        copy.products.removeIf([](const std::shared_ptr<OrderProductMB> &line) { return !line || line->isDefault; });
        m_orderModel = std::move(copy);
        Q_EMIT orderModelChanged();
    }
    // Leaves the area list for the ticket.
    setSelectArea(false);
    const PrintFillValues values = PrintFillValues::fromBox(m_deps.appBox.get());
    QList<LastPrintConfig> bodyRows;
    for (auto &item : m_listItem) {
        if (!item)
            continue;
        const auto &detail = item->lastPrintConfigDetail;
        // Header and footer rows are filled with the order's values in place. Body rows stay as
        // they are and are gathered, since together they make the one configuration used for the
        // product lines.
        if (!detail || detail->isBody.value_or(0) != 1)
            item = convertSettingDB(*item, m_orderModel, values);
        else
            bodyRows.append(*item);
    }
    m_configProd = convertProdDB(bodyRows);
    const qsizetype at = std::min(m_listHeader.size(), m_listItem.size());
    // One empty entry per product: with 2 header rows, 5 items and 3 products, the entries take
    // indexes 2 to 4 and the former item 2 moves to 5.
    m_listItem.insert(at, m_orderModel.products.size(), std::nullopt);

    ReceiptInput input;
    input.items = m_listItem;
    input.headerCount = int(at);
    input.order = m_orderModel;
    input.configProd = m_configProd;
    input.type = type();
    m_receipt.setInput(std::move(input));
}

QCoro::Task<> PreviewCtrlImp::getListArea()
{
    if (!order() || !order()->id)
        co_return;
    // Becomes null when the controller is destroyed during the wait; no member may be touched
    // then.
    const QPointer<PreviewCtrlImp> self(this);
    showLoadingOverlay();
    // Named before the wait: GCC 12 loses temporaries of a co_await expression.
    PrintInfoRequest request{*order()->id, type()};
    const auto answer = co_await previewRepository.getListPrintInfo(std::move(request));
    if (!self)
        co_return;
    hideLoadingOverlay();
    if (!answer)
        co_return; // no envelope: the list stays empty and says so; the request service said why
    if (!answer->status) {
        qCWarning(lcPreview) << "the back-end refused the print data of bill" << *order()->id;
        close();
        co_return;
    }
    m_listArea.setAreas(answer->data);
    if (answer->data.isEmpty())
        close(); // nothing of this bill goes to any area
}

void PreviewCtrlImp::selectArea(int row)
{
    const PrintInfoModel *area = m_listArea.at(row);
    // A printed area's card does not react; nor does any card while a print is sent.
    if (!area || area->isPrinted || isPrinting())
        return;
    // Copied, because area points into the model's list.
    m_areaSelected = *area;
    m_areaSelectedRow = row;
    // The area's own data replaces the order on the ticket. It must be set before
    // calculatePrintData(false), which keeps m_orderModel; with true it would be overwritten by a
    // copy of the whole order.
    m_orderModel = area->dataResponse.mapToOrderModelMB();
    Q_EMIT orderModelChanged();
    calculatePrintData(false);
}

void PreviewCtrlImp::reSelectArea()
{
    if (isPrinting())
        return;
    // After a successful print the row is already -1, so a finished area keeps its mark when the
    // user goes back.
    if (m_areaSelectedRow >= 0)
        m_listArea.setPrinted(m_areaSelectedRow, false);
    m_areaSelected.reset();
    m_areaSelectedRow = -1;
    // Without areas there is no list to go back to.
    if (isPrintByArea())
        setSelectArea(true);
}

void PreviewCtrlImp::clearLastPrinter()
{
    m_chosen->clearInput();
}

void PreviewCtrlImp::setHeight()
{
    // A view that is gone gives 0, which configPrint passes on as no height.
    m_previewHeight = m_receiptView ? m_receiptView->height() : 0;
}

QCoro::Task<> PreviewCtrlImp::screenShot(bool toPrint)
{
    if (isPrinting() || !canPrint())
        co_return;
    // Taken before the first wait, so a second tap during the pause or the capture returns at the
    // check above.
    setPrinting(true);
    const QPointer<PreviewCtrlImp> self(this);
    setHeight();
    co_await m_services.clock->sleep(CaptureDelayMs);
    if (!self)
        co_return;
    const auto capture = m_deps.capture; // the frame keeps its own copy while it waits
    const std::optional<QImage> image = co_await capture(m_receiptView.data());
    if (!self)
        co_return;
    // Released here because printPreview and shareBill both return at once while the flag is set.
    setPrinting(false);
    if (!image || image->isNull()) {
        qCWarning(lcPreview) << "the receipt could not be drawn: nothing printed or shared";
        co_return;
    }
    // No turn of the event loop between here and the print taking the flag again.
    QByteArray png = pngOf(*image);
    if (toPrint)
        co_await printPreview(std::move(png));
    else
        co_await shareBill(std::move(png));
}

QCoro::Task<bool> PreviewCtrlImp::printPreview(QByteArray png)
{
    if (isPrinting() || !canPrint())
        co_return false;
    // Held while the choice sheet is open as well, so another tap cannot open a second one.
    setPrinting(true);
    const QPointer<PreviewCtrlImp> self(this);
    // The built-in printer needs no choice.
    if (!m_isSunmi && !m_chosen->isChosen()) {
        const bool chosen = co_await choosePrinter();
        if (!self)
            co_return false;
        if (!chosen) {
            setPrinting(false);
            co_return false; // nothing printed; the next tap asks again
        }
    }
    showLoadingOverlay();
    const PrintResult result = co_await configPrint(std::move(png));
    if (!self)
        co_return false;
    hideLoadingOverlay();
    setPrinting(false);
    if (!result.ok()) {
        // The ticket stays, its area unprinted: the user retries or chooses another printer.
        showSnackBar(kCannotConnect, 2000, false);
        co_return false;
    }
    // Marked before backAfterPrint, which looks at all the marks to decide between the list and
    // closing. The row is -1 when the ticket was not printed by area.
    if (m_areaSelectedRow >= 0)
        m_listArea.setPrinted(m_areaSelectedRow, true);
    m_areaSelected.reset();
    m_areaSelectedRow = -1;
    backAfterPrint();
    co_return true;
}

QCoro::Task<bool> PreviewCtrlImp::choosePrinter()
{
    const QPointer<PreviewCtrlImp> self(this);
    const auto choose = m_deps.choosePrinter; // the frame keeps its own copy while it waits
    std::optional<PrinterInput> current = m_chosen->input();
    const std::optional<PrinterInput> picked = co_await choose(std::move(current));
    if (!self)
        co_return false;
    if (!picked) {
        // Closing the sheet without a choice also drops an earlier printer, which matters when it
        // was opened from setting().
        clearLastPrinter();
        co_return false;
    }
    saveCurrentPrinter(*picked);
    co_return true;
}

void PreviewCtrlImp::saveCurrentPrinter(const PrinterInput &input)
{
    // The name is kept by value, as choose() overwrites it; picking a printer of the same name
    // sends no signal.
    const QString before = m_chosen->name();
    m_chosen->choose(input);
    if (m_chosen->name() != before)
        Q_EMIT printerNameChanged();
}

QCoro::Task<PrintResult> PreviewCtrlImp::configPrint(QByteArray png)
{
    // A copy, taken before clearLastPrinter empties the shared input.
    const std::optional<PrinterInput> input = m_chosen->input();
    // Every print ends with the input forgotten: the next one asks again.
    clearLastPrinter();
    if (m_isSunmi) {
        BuiltInPrinterTransport builtIn;
        const PrintResult result = co_await builtIn.send(png);
        if (!result.ok())
            qCWarning(lcPreview) << "the built-in printer did not print:" << printStatusName(result.status);
        co_return result;
    }
    if (!input) {
        qCWarning(lcPreview) << "no printer chosen: nothing sent";
        co_return PrintResult::failed(PrintResult::Status::NothingToPrint, QStringLiteral("no printer chosen"));
    }
    const std::shared_ptr<PrinterTransports> transports = m_transports; // alive while the bytes leave
    // The fraction is cut off: 512.7 becomes 512. A height of 0 is sent as none.
    const std::optional<int> height = m_previewHeight > 0 ? std::optional<int>(int(m_previewHeight)) : std::nullopt;
    PrinterTarget target = PrinterInputs::target(*input);
    const PrintResult result = co_await printReceipt(*transports, std::move(target), std::move(png), height);
    if (!result.ok())
        qCWarning(lcPreview) << "the ticket was not printed:" << printStatusName(result.status) << result.reason;
    co_return result;
}

QCoro::Task<> PreviewCtrlImp::setting()
{
    if (isPrinting())
        co_return;
    co_await choosePrinter();
}

QCoro::Task<QString> PreviewCtrlImp::shareBill(QByteArray png)
{
    if (isPrinting() || !canPrint())
        co_return QString();
    // A bill without a code is written as "bill_.png".
    const QString path = shareFilePath(m_deps.documentsDir, orderModel().code.value_or(QString()));
    if (path.isEmpty() || !QDir().mkpath(m_deps.documentsDir)) {
        qCWarning(lcPreview) << "no place in the documents folder for the shared bill";
        showSnackBar(kShareCancel, 2000, false);
        co_return QString();
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an earlier image of the same bill as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        qCWarning(lcPreview) << "the shared bill could not be written:" << file.errorString();
        showSnackBar(kShareCancel, 2000, false);
        co_return QString();
    }
    // Failing to open is only logged: the file exists by now, so its path is still returned.
    if (!m_deps.openUrl(QUrl::fromLocalFile(path)))
        qCWarning(lcPreview) << "the system cannot open the shared bill";
    co_return path;
}

void PreviewCtrlImp::backAfterPrint()
{
    if (m_isSunmi) {
        close();
        return;
    }
    // With 2 areas, the first print returns to the list and the second closes the preview. An
    // empty list counts as all printed, so a kitchen ticket without areas closes after its one
    // print.
    if (isKitchen() && !isAllAreaPrinted()) {
        setSelectArea(true); // the printed areas keep their check
        return;
    }
    close();
}

} // namespace qorv
