/*
 * Runs the sheet in which one document line gets its quantity and price, or in which stock
 * tracking is switched on for its product. The fields are kept as texts; each edit formats its
 * text, then the amount is worked out again from what is shown. The shared line record stays
 * untouched until selectProduct writes to it, and open reports that confirmation to its caller.
 * The tracking form takes another path, through the permission check to sendInventory, and never
 * confirms the line. On a limited issue the stock caps the quantity both while typing and on
 * confirming.
 */
#include "lineeditor/editproductcontroller.h"

#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/permission/permissions.h"
#include "utils/basicfunction.h"
#include "utils/currencyutils.h"

#include <QPointer>

#include <limits>

namespace qorv::warehouse {

namespace {

QString moneyText(double value)
{
    return CurrencyUtils::formatCurrencyForeign(value);
}

} // namespace

// A null product is replaced by an empty record, so the other methods can use m_product without a
// check.
EditProductController::EditProductController(
    std::shared_ptr<ProductWarehouseModel> product, bool isImportGoods, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_product(product ? std::move(product) : std::make_shared<ProductWarehouseModel>())
    , m_isImportGoods(isImportGoods)
{
    // The start values: a receipt offers the line's purchase price, an issue starts at 0.
    m_priceText = m_isImportGoods ? moneyText(m_product->unitPrice) : QStringLiteral("0");
    // For a line with no quantity yet, the default "1" stands only when the stock is at least 1: a
    // stock of 0.4 offers 0.4, and a stock of -3 offers 0.
    if (m_product->quantity == 0) {
        const double stock = m_product->inventoryCount;
        if (stock >= 0 && stock < 1)
            m_quantityText = moneyText(stock);
        else if (stock < 0)
            m_quantityText = QStringLiteral("0");
    }
    // A line already chosen shows its own quantity and price.
    if (m_product->isSelect) {
        m_quantityText = moneyText(m_product->quantity);
        m_priceText = moneyText(m_product->unitPrice);
    }
    m_currentQuantity = CurrencyUtils::formatNumberCurrency(m_quantityText);
    // Must follow the price set above, since the untracked form puts its own start price back. A
    // tracked line gets its first amount here.
    if (!m_product->inventoryTracking)
        setValueBtsInventory();
    else
        updateTempAmountProd();
}

QString EditProductController::sheetTitle(const ProductWarehouseModel &line, bool isImportGoods)
{
    if (!line.inventoryTracking)
        return QStringLiteral("rsInoutward_addInventoryLabel");
    return isImportGoods ? QStringLiteral("rsInoutward_detailProduct")
                         : QStringLiteral("rsInoutward_detailExportProduct");
}

// The editor and the caller share one record, so a true result means the caller's line already
// holds the new values. The sheet's own result is not used: the answer is the controller's
// confirmed flag, and a controller that no longer exists counts as not confirmed.
QCoro::Task<bool> EditProductController::open(
    std::shared_ptr<ProductWarehouseModel> product, bool isImportGoods, Services services)
{
    auto editor = std::make_unique<EditProductController>(product, isImportGoods, services);
    editor->onInit();
    SheetRequest request;
    request.component = Sheet;
    request.controller = editor.get();
    request.title = sheetTitle(*editor->product(), isImportGoods);
    const QPointer<EditProductController> alive(editor.get());
    co_await services.ui->showSheet(std::move(request));
    const bool confirmed = alive && alive->isConfirmed();
    if (alive)
        alive->onClose();
    co_return confirmed;
}

bool EditProductController::isGasBusiness() const
{
    const auto company = m_appInfor.lastCompany();
    return company && company->businessType.value_or(0) == 4;
}

QString EditProductController::stockText() const
{
    if (!m_product->inventoryTracking)
        return {};
    return m_tr.t(QStringLiteral("order_remain")) + QLatin1Char(' ') + moneyText(m_product->inventoryCount);
}

int EditProductController::quantityDecimals() const
{
    const auto company = m_appInfor.lastCompany();
    return company ? company->roundScaleQuantity.value_or(CurrencyUtils::kDefaultDecimals)
                   : CurrencyUtils::kDefaultDecimals;
}

int EditProductController::priceDecimals() const
{
    const auto company = m_appInfor.lastCompany();
    return company ? company->roundScaleUnitPrice.value_or(CurrencyUtils::kDefaultDecimals)
                   : CurrencyUtils::kDefaultDecimals;
}

// Holds a value in every case: the store's scale, or the default when the company or its setting
// is absent.
std::optional<int> EditProductController::amountScale() const
{
    const auto company = m_appInfor.lastCompany();
    if (!company || !company->roundScaleAmount)
        return CurrencyUtils::kDefaultDecimals;
    return company->roundScaleAmount;
}

int EditProductController::amountDecimals() const
{
    return amountScale().value_or(CurrencyUtils::kDefaultDecimals);
}

QString EditProductController::priceLabel() const
{
    return m_isImportGoods ? QStringLiteral("rsInoutward_labelInPrice") : QStringLiteral("rsInoutward_labelOutPrice");
}

bool EditProductController::isOverStockAndExport() const
{
    const auto company = m_appInfor.lastCompany();
    // With no company or no setting the value is 0, so an issue is limited by default; only 1
    // lifts the limit. A receipt is never limited.
    const int overStock = company ? company->overStock.value_or(0) : 0;
    return !m_isImportGoods && overStock != 1;
}

double EditProductController::getMaxValue() const
{
    return isOverStockAndExport() ? m_product->inventoryCount : std::numeric_limits<double>::max();
}

bool EditProductController::isBlockUp() const
{
    return isOverStockAndExport() && m_product->inventoryCount <= 0;
}

void EditProductController::setIsShowInventory(bool on)
{
    if (m_isShowInventory == on)
        return;
    m_isShowInventory = on;
    Q_EMIT isShowInventoryChanged();
}

void EditProductController::setQuantityText(const QString &text)
{
    // Like the other setters, returns on an equal value so that the signal goes out only for a
    // real change.
    if (m_quantityText == text)
        return;
    m_quantityText = text;
    Q_EMIT quantityTextChanged();
}

void EditProductController::setPriceText(const QString &text)
{
    if (m_priceText == text)
        return;
    m_priceText = text;
    Q_EMIT priceTextChanged();
}

void EditProductController::setAmountText(const QString &text)
{
    if (m_amountText == text)
        return;
    m_amountText = text;
    Q_EMIT amountTextChanged();
}

void EditProductController::setInventoryText(const QString &text)
{
    if (m_inventoryText == text)
        return;
    m_inventoryText = text;
    Q_EMIT inventoryTextChanged();
}

void EditProductController::setBusy(bool on)
{
    if (m_busy == on)
        return;
    m_busy = on;
    Q_EMIT isBusyChanged();
}

// Rounds after multiplying: at a scale of 2, 3.333 × 2.5 = 8.3325 gives 8.33. Both the shown
// amount and the confirmed one come from here, so they follow the same rule.
double EditProductController::amountOf(double price, double quantity) const
{
    return CurrencyUtils::roundToScale(price * quantity, amountScale());
}

void EditProductController::updateTempAmountProd()
{
    const double price = CurrencyUtils::formatNumberCurrency(m_priceText);
    const double quantity = CurrencyUtils::formatNumberCurrency(m_quantityText);
    setAmountText(CurrencyUtils::formatCurrencyForeign(amountOf(price, quantity), amountScale()));
}

void EditProductController::updatePrice(const QString &text)
{
    // Formatting comes first because the amount is read back from this text, so it matches the
    // price as displayed.
    setPriceText(CurrencyUtils::formatCurrencyForeign(text, priceDecimals()));
    updateTempAmountProd();
}

void EditProductController::updateQuantity(const QString &text)
{
    if (isBlockUp())
        return;
    // Gets the raw text, before the box is corrected, and handles the cap, the amount and the
    // warning. With a stock of 5 and "8" typed on a limited issue, it counts 5, and the box is
    // then set to 5 below.
    setQuantity(text);
    // A limited issue never holds more than the stock, whatever was typed.
    const double quantity = CurrencyUtils::formatNumberCurrency(text);
    if (isOverStockAndExport() && quantity > m_product->inventoryCount)
        setQuantityText(CurrencyUtils::formatCurrencyForeign(m_product->inventoryCount, quantityDecimals()));
    else
        setQuantityText(text.isEmpty() ? text : CurrencyUtils::formatCurrencyForeign(text, quantityDecimals()));
    // Works out the amount again from the final text, which may have been capped or formatted to
    // the store's decimals since setQuantity ran.
    updateTempAmountProd();
}

// Updates the amount and the warning state but not the quantity box, which updateQuantity sets
// afterwards.
void EditProductController::setQuantity(const QString &text)
{
    const double price = CurrencyUtils::formatNumberCurrency(m_priceText);
    double quantity = CurrencyUtils::formatNumberCurrency(text);
    if (isOverStockAndExport())
        quantity = std::min(quantity, m_product->inventoryCount);
    m_currentQuantity = quantity;
    setAmountText(CurrencyUtils::formatCurrencyForeign(amountOf(price, quantity), amountScale()));
    // The quantity is already capped here, so on a limited issue this asks whether the stock is
    // reached, not exceeded. With a stock of 5, typing 5 only sets the flag, typing 6 next shows
    // the message, and going down to 3 clears the flag so that the next reach is silent again.
    if (quantity < m_product->inventoryCount) {
        m_isWarned = false;
        return;
    }
    if (!isOverStockAndExport())
        return;
    if (!m_isWarned) {
        // The first change that reaches the stock passes silently; the next ones explain it.
        m_isWarned = true;
        return;
    }
    QString message = m_tr.t(QStringLiteral("rsInoutward_alertQuantity"));
    message.replace(QStringLiteral("@name"), m_product->productName);
    message.replace(QStringLiteral("@amount"), moneyText(m_product->inventoryCount));
    ShowPopup::showDialogNotification(m_ui, message);
}

// Works only once per controller: after the first confirmation, further presses change nothing. A
// sheetId of 0 confirms the line without closing a sheet.
void EditProductController::selectProduct(int sheetId)
{
    if (m_confirmed)
        return;
    double quantity = CurrencyUtils::formatNumberCurrency(m_quantityText);
    if (isOverStockAndExport())
        quantity = std::max(0.0, std::min(quantity, m_product->inventoryCount));
    const double price = CurrencyUtils::formatNumberCurrency(m_priceText);
    // The amount is the price times the quantity at the store's amount scale, and the line's total
    // is that amount less the line's own discount: neither is left stale.
    const double amount = amountOf(price, quantity);
    m_product->quantity = quantity;
    // Confirming a quantity of 0 takes the selection off the line.
    m_product->isSelect = quantity > 0;
    m_product->unitPrice = price;
    m_product->amount = amount;
    // For example, an amount of 100000 with a line discount of 10000 gives a total of 90000.
    m_product->totalAmount = CurrencyUtils::roundSumToScale({amount, -m_product->discountAmount}, amountScale());
    // Set before the sheet is closed, because open reads the flag once its wait on the sheet ends.
    m_confirmed = true;
    if (sheetId > 0)
        m_ui.closeSheet(quint64(sheetId), true);
}

// Writes the fields directly, without change signals; the constructor calls it before anything can
// be connected to them.
void EditProductController::setValueBtsInventory()
{
    m_priceText = m_isImportGoods ? moneyText(m_product->unitPrice) : QStringLiteral("0");
    m_inventoryText = QStringLiteral("0");
    m_isShowInventory = false;
}

// Reads the form's texts as they are now. The price text, which is the line price in the edit
// form, serves as the purchase price here.
EnableInventoryTrackingRequest EditProductController::trackingRequest() const
{
    EnableInventoryTrackingRequest request;
    request.comId = AppBox::comId();
    request.productProductUnitId = m_product->productProductUnitId;
    request.inventoryTracking = true;
    request.inventoryCount = CurrencyUtils::formatNumberCurrency(m_inventoryText);
    request.purchasePrice = CurrencyUtils::formatNumberCurrency(m_priceText);
    return request;
}

void EditProductController::updateInventory(int sheetId)
{
    if (m_busy)
        return;
    // The callback holds a guarded pointer, so it does nothing if it runs after the controller is
    // gone.
    const QPointer<EditProductController> self(this);
    BasicFunction::basicComponentFunction(
        [self, sheetId] {
            if (self)
                self->sendInventory(sheetId);
        },
        m_permissions.value(kCodeUpdateProduct));
}

QCoro::Task<> EditProductController::sendInventory(int sheetId)
{
    // Checked again because the busy flag is only set here, after the permission step; a second
    // callback would otherwise send the request twice.
    if (m_busy)
        co_return;
    setBusy(true);
    const QPointer<EditProductController> self(this);
    const auto answer = co_await m_repository.enableInventoryTracking(trackingRequest());
    // The controller may have been destroyed during the wait, so no member is touched before this
    // test.
    if (!self)
        co_return;
    setBusy(false);
    // With no answer the sheet stays open and can be submitted again, as the busy flag is already
    // down.
    if (!answer)
        co_return;
    if (answer->status) {
        // Closes without the true that selectProduct passes, and m_confirmed stays false, so open
        // reports the line as not confirmed.
        if (sheetId > 0)
            m_ui.closeSheet(quint64(sheetId));
        showSnackBar(QStringLiteral("Chỉnh sửa sản phẩm thành công!"), 2000, true);
        co_return;
    }
    // A refusal shows the back end's reason and leaves the sheet open with the typed values.
    showSnackBar(answer->reason, 2000, false);
}

} // namespace qorv::warehouse
