/*
 * Turns scanned or typed codes into order lines and keeps the sheet's count, total and rows in
 * step with them. A code is checked, looked up in the offline copy or on the back-end depending on
 * the app's mode, and the found product is merged into the line list. Adding a product and editing
 * a quantity both finish in totalProductScan, which recomputes the cached figures, syncs the row
 * model and then signals. A new way of changing a line has to end there too, or the page shows old
 * figures. Lines are held by pointer, so an edit is seen through each holder of that line.
 */
#include "barcodectrl.h"

#include "createorder/subcontroller/producthandlingctrlimp.h"
#include "createorder/utils/rounding.h"
#include "data/boxdatahiveimp.h"
#include "data/offlinemapping.h"

#include "utils/appconfig.h"
#include "utils/currencyutils.h"

#include <QLoggingCategory>
#include <QPointer>

#include <cmath>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcBarcode, "qorv.order.barcode")
} // namespace

BarcodeCtrl::BarcodeCtrl(
    const QVariantList &cart, StoreScales scales, const Services &services, QObject *parent, bool isGas)
    : BaseGetxController(services, parent)
    , m_offlineRepository(BoxDataHiveImp::registered(services))
    , m_appConfig(*services.appConfig)
    , m_scales(scales)
    , m_isGas(isGas)
{
    // The view is set before totalProductScan below first fills the model, so the first rows
    // already have the store's scales.
    OrderLineView view;
    view.scales = scales;
    m_lineModel.setView(view);
    // The sheet starts from the cart's lines, so a scan of one counts on from its quantity.
    for (const QVariant &v : cart) {
        // An entry that gives no line is skipped, so the list holds no null pointer and the loops
        // below can dereference without a check.
        if (const Line l = ProductHandlingCtrlImp::lineFromResult(v))
            m_lines.append(l);
    }
    totalProductScan();
}

bool BarcodeCtrl::isAcceptableCode(const QString &code)
{
    if (code.trimmed().isEmpty())
        return false;
    return std::none_of(code.begin(), code.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The code is taken by value because the coroutine suspends: its own copy is still there for the
// barcode comparison after the request.
QCoro::Task<> BarcodeCtrl::scanCode(QString code)
{
    if (!isAcceptableCode(code)) {
        qCWarning(lcBarcode) << "a code with no text or with control characters was refused";
        showSnackBar(QStringLiteral("order_barcodeInvalid"), 2000, false);
        co_return;
    }
    if (m_appConfig.isOffline()) {
        getProductFromHive(code);
        co_return;
    }
    // The sheet may be closed while the request is pending. No member may be touched after the
    // co_await until this pointer has been checked.
    const QPointer<BarcodeCtrl> self(this);
    const auto answer = co_await m_createOrderRepository.getProductByBarcode(code);
    if (!self)
        co_return;
    // A missing answer, a failed status, absent data and a null product all count as not found.
    // The back-end's own message is shown when it sent one.
    if (!answer || !answer->status || !answer->data || !*answer->data) {
        qCWarning(lcBarcode) << "the back-end found no product for a scanned code";
        const QString text = answer ? answer->firstMessage() : QString();
        showSnackBar(text.isEmpty() ? QStringLiteral("order_scanProductNotFound") : text, 2000, false);
        totalProductScan();
        co_return;
    }
    const Line &found = *answer->data;
    // Only the product whose barcode is the code is taken.
    if (found->barcode != code && found->barcode2 != code) {
        qCWarning(lcBarcode) << "the back-end answered a product of another barcode: not taken";
        showSnackBar(QStringLiteral("order_scanProductNotFound"), 2000, false);
        totalProductScan();
        co_return;
    }
    addProduct(found);
}

void BarcodeCtrl::getProductFromHive(const QString &code)
{
    const auto read = m_offlineRepository.getProductByBarcode(code);
    if (!read.ok()) {
        qCWarning(lcBarcode) << "the offline product by barcode could not be read:" << read.message;
        showSnackBar(read.message, 2000, false);
        totalProductScan();
        return;
    }
    if (!read.data || !*read.data || (*read.data)->barcode != code) {
        qCWarning(lcBarcode) << "no offline product has the scanned barcode";
        showSnackBar(QStringLiteral("order_scanProductNotFound"), 2000, false);
        totalProductScan();
        return;
    }
    addProduct(OfflineMapping::mapToOrderProductMB(**read.data));
}

void BarcodeCtrl::addProduct(const Line &product)
{
    if (!product)
        return;
    // Lines match by product unit, so the same product sold in another unit gets its own line.
    // Lines hidden at quantity 0 are searched as well, and such a line counts on to 1 and shows
    // again.
    const auto same = std::find_if(m_lines.begin(), m_lines.end(),
        [&](const Line &l) { return l->productProductUnitId == product->productProductUnitId; });
    if (same == m_lines.end()) {
        // The pointer itself joins the list, so these writes change the caller's object too.
        product->quantity = 1;
        product->isSelected = true;
        setAmounts(*product);
        m_lines.append(product);
    } else {
        // In place: the line's id, discount, kitchen counters and toppings stay.
        OrderProductMB &line = **same;
        line.quantity = rounding(m_scales, line.quantity + 1, true);
        line.isSelected = true;
        setAmounts(line);
    }
    totalProductScan();
}

void BarcodeCtrl::setQuantityBarcode(const QString &text, int row)
{
    // The row counts shown lines, not entries of m_lines. With quantities 0, 2 and 3 in m_lines,
    // row 1 is the line with quantity 3.
    const QList<Line> shown = listScanBarcodeProduct();
    if (row < 0 || row >= shown.size())
        return;
    const QString typed = text.trimmed();
    if (typed.isEmpty() || !typed.back().isDigit())
        return; // "1.", "-": the cashier is still typing
    const double quantity = CurrencyUtils::formatNumberCurrency(typed);
    if (!std::isfinite(quantity))
        return;
    const Line line = shown.at(row);
    line->quantity = rounding(m_scales, quantity, true);
    // Tested after rounding, so a small quantity that the store's scale rounds to 0 also takes the
    // line off. The amounts are cleared first because others may still hold the same line.
    if (line->quantity <= 0) {
        line->isSelected = false;
        line->totalPreTax = 0;
        line->totalAmount = 0;
        line->amount = 0;
        m_lines.removeOne(line);
    } else {
        line->isSelected = true;
        setAmounts(*line);
    }
    totalProductScan();
}

void BarcodeCtrl::setAmounts(OrderProductMB &line) const
{
    line.amount = rounding(m_scales, line.salePrice * line.quantity);
    line.totalPreTax = line.amount;
}

void BarcodeCtrl::totalProductScan()
{
    const QList<Line> shown = listScanBarcodeProduct();
    m_countProductScan = int(shown.size());
    qint64 total = 0;
    for (const Line &l : shown) {
        // Unselected lines stay in the count but not in the total. Each amount is cut to whole
        // money before it is added: 10.9 and 10.9 give 20, not 21.
        if (l->isSelected)
            total += qint64(std::trunc(finiteMoney(l->totalPreTax)));
    }
    // Count and total are stored before the signal, since the properties notified by it read these
    // members.
    m_totalAmountScan = total;
    m_lineModel.sync(shown);
    Q_EMIT linesChanged();
}

QString BarcodeCtrl::countText() const
{
    return m_countProductScan >= 100 ? QStringLiteral("99+") : QString::number(m_countProductScan);
}

QList<BarcodeCtrl::Line> BarcodeCtrl::listScanBarcodeProduct() const
{
    QList<Line> shown;
    for (const Line &l : m_lines) {
        if (l->quantity > 0)
            shown.append(l);
    }
    return shown;
}

QVariantList BarcodeCtrl::shownLines() const
{
    QVariantList rows;
    for (const Line &l : listScanBarcodeProduct()) {
        rows.append(QVariantMap{
            {QStringLiteral("name"), l->productName},
            {QStringLiteral("quantity"), l->quantity},
            {QStringLiteral("amount"), l->amount},
        });
    }
    return rows;
}

QVariantList BarcodeCtrl::result() const
{
    QVariantList lines;
    for (const Line &l : listScanBarcodeProduct())
        lines.append(rec::toVariantMap(*l));
    return lines;
}

void BarcodeCtrl::continues()
{
    totalProductScan();
    // With no line above 0 this is an empty list, and the sheet still closes.
    Q_EMIT closeRequested(result());
}

} // namespace qorv
