/*
 * Runs the document form from its arguments to the saved receipt or issue. getArguments() fills
 * the lines, discount and other costs, each later edit ends in calculatorTotal(), and the request
 * is built from the totals it stored. Saving goes from submit() through the payment sheet,
 * confirmPayment() and the permission check in createInWard() to save(), then resetForm() on
 * success. Two flags keep steps from overlapping: m_sheetOpen allows one sheet at a time, and
 * isSaving() one save. Each coroutine that waits checks a QPointer to the form before it touches
 * members again.
 */
#include "form/createimportwarehousectrlimp.h"

#include "detail/warehousedetailctrl.h"
#include "discount/discountpage.h"
#include "lineeditor/editproductcontroller.h"
#include "list/warehousectrl.h"
#include "picker/selectproductwarehousectrl.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/permission/permissions.h"
#include "sheets/bottomsheetlistsearchcontroller.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"
#include "utils/currencyutils.h"

#include <QPointer>

namespace qorv::warehouse {

namespace {

// Also the highest key choosePayment() accepts, so a further method needs this bound changed too.
constexpr int kPaymentOther = 2;

} // namespace

CreateImportWarehouseCtrlImp::CreateImportWarehouseCtrlImp(
    const QVariant &routeArgument, const Services &services, QObject *parent)
    : CreateImportWarehouseCtrl(services, parent)
    , m_services(services)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_clock(*services.clock)
    , m_routeArgument(routeArgument)
    , m_isTablet(services.appConfig->isTabletDevice())
{
}

CreateImportWarehouseCtrl *CreateImportWarehouseCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    // A form that is already registered is returned as it stands, and routeArgument is then not
    // used.
    if (auto *found = services.registry->find<CreateImportWarehouseCtrl>())
        return found;
    return services.registry->put<CreateImportWarehouseCtrl>(
        makeShared<CreateImportWarehouseCtrlImp>(routeArgument, services));
}

QUrl CreateImportWarehouseCtrlImp::paymentSheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/RsInoutward/qml/warehouse/form/PaymentSheet.qml"));
}

QUrl CreateImportWarehouseCtrlImp::otherPriceSheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/RsInoutward/qml/warehouse/form/OtherPriceSheet.qml"));
}

void CreateImportWarehouseCtrlImp::onInit()
{
    showLoading();
    // An argument of another type leaves the form empty, and the totals are still calculated so
    // that the page is notified.
    if (m_routeArgument.canConvert<WarehouseArguments>())
        getArguments(m_routeArgument.value<WarehouseArguments>());
    else
        calculatorTotal();
    // Not awaited: the start goes on while the supplier is looked up, and startUp() ends the
    // loading state afterwards.
    startUp();
    CreateImportWarehouseCtrl::onInit();
}

QCoro::Task<> CreateImportWarehouseCtrlImp::startUp()
{
    // The form can be destroyed during the wait. The QPointer then turns null, which a plain
    // `this` would not show.
    const QPointer<CreateImportWarehouseCtrlImp> self(this);
    co_await getCustomerDefault();
    if (self)
        hideLoading();
}

QCoro::Task<> CreateImportWarehouseCtrlImp::showFormSheet(QUrl component, QString title)
{
    SheetRequest request;
    request.component = component;
    request.controller = this;
    request.title = title;
    // Set before the wait, so a second press finds the flag while this sheet is open. It is
    // cleared only after the sheet has closed.
    m_sheetOpen = true;
    const QPointer<CreateImportWarehouseCtrlImp> self(this);
    co_await m_ui.showSheet(std::move(request));
    if (self)
        m_sheetOpen = false;
}

bool CreateImportWarehouseCtrlImp::isGasBusiness() const
{
    const auto company = m_appInfor.lastCompany();
    return company && company->businessType.value_or(0) == 4;
}

int CreateImportWarehouseCtrlImp::priceDecimals() const
{
    const auto company = m_appInfor.lastCompany();
    return company ? company->roundScaleUnitPrice.value_or(CurrencyUtils::kDefaultDecimals)
                   : CurrencyUtils::kDefaultDecimals;
}

std::optional<int> CreateImportWarehouseCtrlImp::amountScale() const
{
    // The result holds a value in every case: the company's own scale, or the default when the
    // company or its scale is missing.
    const auto company = m_appInfor.lastCompany();
    if (!company || !company->roundScaleAmount)
        return CurrencyUtils::kDefaultDecimals;
    return company->roundScaleAmount;
}

SelectProductWarehouseCtrl *CreateImportWarehouseCtrlImp::selectProductWarehouseCtrl() const
{
    return m_registry.find<SelectProductWarehouseCtrl>();
}

// ---- start ----

void CreateImportWarehouseCtrlImp::getArguments(const WarehouseArguments &arguments)
{
    m_isImportGoods = arguments.isImportGoods;
    m_idWard = arguments.idWard;
    m_customerId = arguments.customerId;
    m_lines.setItems(arguments.inOutWardList);
    m_discount = arguments.discountAmount;
    QString otherAmount = arguments.otherAmount;
    m_document = arguments.document;
    if (m_document) {
        // An edited document keeps its own date, note and figures: its discount and other costs
        // come with it unless the picker already carries the form's own.
        if (m_document->date.isValid())
            m_documentDate = m_document->date;
        setNote(m_document->description);
        // Both have to be unset for the document's figures to be used. An other amount of "0" is
        // not an empty text, so a form that comes back with a discount of 0 and "0" keeps them
        // instead of taking the document's figures again.
        if (arguments.discountAmount == 0 && arguments.otherAmount.isEmpty()) {
            m_discount = m_document->discountAmount;
            otherAmount = CurrencyUtils::formatCurrencyForeign(m_document->costAmount);
        }
    }
    // Has to come before calculatorTotal(), which reads the other costs from this text.
    setOtherPriceText(otherAmount);
    Q_EMIT formChanged();
    calculatorTotal();
}

QCoro::Task<> CreateImportWarehouseCtrlImp::getCustomerDefault()
{
    CustomerParam param;
    param.page = 0;
    param.size = 10;
    param.type = 3;
    const QPointer<CreateImportWarehouseCtrlImp> self(this);
    const auto answer = co_await m_repository.getCustomers(param);
    if (!self)
        co_return;
    const QString defaultCode = m_tr.t(QStringLiteral("customer_customerCodeDefault"));
    if (answer && answer->status) {
        for (const CustomerResponse &record : answer->data) {
            // A known customer id is matched by id; without one the record with the translated
            // default code is taken. If neither is found, the supplier keeps id 0 unless the
            // document below names it, and isFormValidated() refuses that id.
            const bool matches = m_customerId ? record.id == *m_customerId : record.code == defaultCode;
            if (matches) {
                setSupplier(record, record.name);
                co_return;
            }
        }
    }
    // An edited document's supplier may stand beyond the first ten: the document names it.
    if (m_customerId && m_document) {
        // Every type except 2 is read as a receipt. Id and name fall back separately: a receipt
        // with supplierId 0 and customerId 7 uses 7, yet it still takes supplierName if that is
        // filled.
        const bool receipt = m_document->type != 2;
        const qint64 id = receipt && m_document->supplierId != 0 ? m_document->supplierId : m_document->customerId;
        const QString name
            = receipt && !m_document->supplierName.isEmpty() ? m_document->supplierName : m_document->customerName;
        // The document's name is used only if its id is the one the form holds; otherwise the name
        // would be shown for a different customer.
        if (id == *m_customerId && id != 0) {
            CustomerResponse known;
            known.id = id;
            known.name = name;
            known.type = 3;
            setSupplier(known, name);
        }
    }
}

// ---- totals ----

void CreateImportWarehouseCtrlImp::calculatorTotal()
{
    // Read from the text, not from the last stored number, so a change to the text reaches the
    // totals with the next call here.
    const double other = CurrencyUtils::formatNumberCurrency(otherPriceText());
    QList<double> amounts;
    double quantity = 0;
    double price = 0;
    for (const auto &line : m_lines.items()) {
        price = CurrencyUtils::roundSumToScale({price, line->totalAmount}, CurrencyUtils::kDefaultDecimals);
        quantity = CurrencyUtils::roundSumToScale({quantity, line->quantity}, CurrencyUtils::kDefaultDecimals);
    }
    // A percentage follows the goods; no discount is more than the goods, so no total is negative
    // from the discount.
    double discount = m_discountPercent > 0
        ? CurrencyUtils::roundToScale(price * m_discountPercent / 100, amountScale())
        : m_discount;
    // Goods of 200000 with 10 % give a discount of 20000, and with other costs of 5000 a total of
    // 185000. An amount of 250000 on the same goods is cut to 200000. The inner max keeps the
    // upper bound from falling below 0, since std::clamp is undefined when its bounds are
    // reversed.
    discount = std::clamp(discount, 0.0, std::max(price, 0.0));
    const double total = CurrencyUtils::roundSumToScale({price, -discount, other}, CurrencyUtils::kDefaultDecimals);
    // This writes the limited discount back to m_discount. An amount of 50000 on goods reduced to
    // 30000 is stored as 30000 and stays there when goods are added again, while a percentage is
    // worked out anew each time.
    setTotals(quantity, price, discount, other, total);
}

void CreateImportWarehouseCtrlImp::updateDiscount(std::optional<double> percent, std::optional<double> amount)
{
    // The percentage wins if both values are given.
    if (percent) {
        m_discountPercent = std::clamp(*percent, 0.0, 100.0);
        // Needed for a confirmed 0 %: calculatorTotal() then falls back to m_discount, and without
        // this line an earlier amount of 50000 would still be deducted.
        m_discount = CurrencyUtils::roundToScale(totalPrice() * m_discountPercent / 100, amountScale());
    } else {
        // Cleared because calculatorTotal() prefers a percentage above 0 to the amount.
        m_discountPercent = 0;
        m_discount = amount.value_or(0);
    }
    calculatorTotal();
}

// ---- lines ----

void CreateImportWarehouseCtrlImp::selectProduct(
    const std::shared_ptr<ProductWarehouseModel> &line, bool isDeleteProduct)
{
    if (!line)
        return;
    if (isDeleteProduct)
        line->quantity = 0;
    // Found by the record's pointer, and -1 or another negative row means the line is not in the
    // form yet.
    const int row = m_lines.rowOf(line.get());
    // The quantity decides what happens. A line already listed was changed in place through the
    // shared record, so its row only needs a refresh; a new one is appended.
    if (line->quantity != 0) {
        if (row >= 0)
            m_lines.refreshRow(row);
        else
            m_lines.append({line});
    } else {
        if (SelectProductWarehouseCtrl *picker = selectProductWarehouseCtrl())
            picker->removeProduct(line);
        line->quantity = 0;
        line->isSelect = false;
        if (row >= 0)
            m_lines.removeAt(row);
    }
    // The picker, if there is one, is told about both outcomes. A removed line reaches it with
    // quantity 0 and isSelect false.
    if (SelectProductWarehouseCtrl *picker = selectProductWarehouseCtrl())
        picker->selectProduct(line);
    calculatorTotal();
}

void CreateImportWarehouseCtrlImp::openProduct(int row)
{
    // One sheet at a time, and a row outside the list is ignored, as the list may have changed
    // since the page drew it.
    if (row < 0 || row >= m_lines.count() || m_sheetOpen)
        return;
    openProductSheet(m_lines.at(row));
}

// The line is taken by value, so the coroutine keeps the record alive during the wait even if its
// row leaves the form.
QCoro::Task<> CreateImportWarehouseCtrlImp::openProductSheet(std::shared_ptr<ProductWarehouseModel> line)
{
    m_sheetOpen = true;
    const QPointer<CreateImportWarehouseCtrlImp> self(this);
    const bool confirmed = co_await EditProductController::open(line, isImportGoods(), m_services);
    if (!self)
        co_return;
    m_sheetOpen = false;
    if (!confirmed)
        co_return;
    // Counted before selectProduct() can add or remove a row: with three lines in the form the
    // position becomes 3.
    line->position = m_lines.count();
    selectProduct(line);
}

void CreateImportWarehouseCtrlImp::removeProduct(int row)
{
    if (row < 0 || row >= m_lines.count())
        return;
    // Goes through selectProduct() rather than straight to the list, so that the picker and the
    // totals follow the removal.
    selectProduct(m_lines.at(row), true);
}

// ---- supplier, discount, other costs ----

void CreateImportWarehouseCtrlImp::openSupplier()
{
    if (m_sheetOpen)
        return;
    openSupplierSheet();
}

QCoro::Task<> CreateImportWarehouseCtrlImp::openSupplierSheet()
{
    m_sheetOpen = true;
    const QPointer<CreateImportWarehouseCtrlImp> self(this);
    const auto chosen
        = co_await BottomSheetListSearchController::open(QStringLiteral("rsInoutward_supplier"), 3, m_services);
    if (!self)
        co_return;
    m_sheetOpen = false;
    if (!chosen)
        co_return;
    // Kept beside the supplier because warehouseArguments() hands this id on, and
    // getCustomerDefault() looks the supplier up by it.
    m_customerId = chosen->id;
    // The joined text is for display only; the request takes the plain name from the supplier
    // record.
    const QString text
        = chosen->phoneNumber.isEmpty() ? chosen->name : chosen->name + QStringLiteral(" - ") + chosen->phoneNumber;
    setSupplier(*chosen, text);
}

void CreateImportWarehouseCtrlImp::openDiscount()
{
    // Without lines the goods amount is 0, which the discount keypad would take as having no
    // maximum.
    if (!hasLines()) {
        showSnackBar(QStringLiteral("rsInoutward_errorAddPrice"), 2000, false);
        return;
    }
    if (m_sheetOpen)
        return;
    openDiscountSheet();
}

QCoro::Task<> CreateImportWarehouseCtrlImp::openDiscountSheet()
{
    DiscountModel argument;
    // The goods before any discount bound the amount. Both current values are passed, and a
    // percentage of 0 makes the sheet open on the amount.
    argument.customMaxValue = totalPrice();
    argument.currentDiscount = discount();
    argument.currentPercent = discountPercent();
    m_sheetOpen = true;
    const QPointer<CreateImportWarehouseCtrlImp> self(this);
    const auto result = co_await DiscountPage::open(argument, m_services);
    if (!self)
        co_return;
    m_sheetOpen = false;
    // No result means the sheet was closed without its confirm key, and the discount stays as it
    // was.
    if (result)
        updateDiscount(result->currentPercent, result->currentDiscount);
}

void CreateImportWarehouseCtrlImp::openOtherPrice()
{
    if (!hasLines()) {
        showSnackBar(QStringLiteral("rsInoutward_errorAddPrice"), 2000, false);
        return;
    }
    if (m_sheetOpen)
        return;
    // The field starts from the amount in the totals, so text that was typed but never counted is
    // dropped here.
    setOtherPriceText(CurrencyUtils::formatCurrency(otherPrice()));
    showFormSheet(otherPriceSheet(), QStringLiteral("rsInoutward_otherPrice"));
}

void CreateImportWarehouseCtrlImp::confirmOtherPrice(int sheetId)
{
    // The sheet's field has only changed the text so far; this brings the new costs into the
    // totals.
    calculatorTotal();
    if (sheetId > 0)
        m_ui.closeSheet(quint64(sheetId));
}

// ---- saving ----

bool CreateImportWarehouseCtrlImp::isFormValidated()
{
    // Id 0 is the empty supplier the form starts with, so it stands for nothing chosen.
    if (supplier().id == 0) {
        showSnackBar(QStringLiteral("rsInoutward_errorEmptySupplier"), 2000, false);
        return false;
    }
    if (!hasLines()) {
        showSnackBar(QStringLiteral("rsInoutward_errorEmptyProd"), 2000, false);
        return false;
    }
    return true;
}

void CreateImportWarehouseCtrlImp::submit()
{
    // The form is validated last, so a press during a save or with a sheet open shows no message.
    if (isSaving() || m_sheetOpen || !isFormValidated())
        return;
    showFormSheet(paymentSheet(), QStringLiteral("rsInoutward_confirmPaymentOrder"));
}

void CreateImportWarehouseCtrlImp::choosePayment(int key)
{
    if (key < 0 || key > kPaymentOther)
        return;
    setPayment(key);
}

void CreateImportWarehouseCtrlImp::confirmPayment(int sheetId)
{
    if (isSaving())
        return;
    // Checked before the sheet closes, so the user can still type the missing method in it.
    if (selectedPayment() == kPaymentOther && otherPayment().isEmpty()) {
        showSnackBar(QStringLiteral("rsInoutward_paymentMethodValidate"), 2000, false);
        return;
    }
    if (sheetId > 0)
        m_ui.closeSheet(quint64(sheetId));
    createInWard();
}

QString CreateImportWarehouseCtrlImp::paymentMethod() const
{
    // Cash is the default branch, which key 0 reaches; only the typed method is sent without
    // translation.
    switch (selectedPayment()) {
    case 1: return m_tr.t(QStringLiteral("rsInoutward_banking"));
    case kPaymentOther: return otherPayment();
    default: return m_tr.t(QStringLiteral("rsInoutward_cash"));
    }
}

InOutWardRequest CreateImportWarehouseCtrlImp::inOutWardRequest(const QDateTime &date) const
{
    InOutWardRequest request;
    request.comId = AppBox::comId();
    request.type = isImportGoods() ? 1 : 2;
    request.typeDesc
        = m_tr.t(isImportGoods() ? QStringLiteral("rsInoutward_inWard") : QStringLiteral("rsInoutward_outWard"));
    // Empty for a new document, set for an update.
    request.id = m_idWard;
    request.date = date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    request.customerName = supplier().name;
    request.customerId = supplier().id;
    request.quantity = totalQuantity();
    // The amount is the goods before discount and costs, the total comes after both: 200000, less
    // 20000, plus 5000, is sent as 200000 and 185000.
    request.amount = totalPrice();
    request.discountAmount = discount();
    request.costAmount = otherPrice();
    request.totalAmount = finalPrice();
    request.description = note().trimmed();
    request.paymentMethod = paymentMethod();
    for (const auto &line : m_lines.items())
        request.detail.append(*line);
    return request;
}

QCoro::Task<std::optional<QDateTime>> CreateImportWarehouseCtrlImp::dateForUpdate()
{
    // Call this only with m_idWard set, since it is dereferenced below. A date that is already
    // known saves the request.
    if (m_documentDate)
        co_return m_documentDate;
    // The argument did not carry the document: its own date is read from the back end.
    const QPointer<CreateImportWarehouseCtrlImp> self(this);
    const auto answer = co_await m_repository.getDocument(*m_idWard);
    // Tested in this order because each later check reads what the earlier one guarantees. The
    // caller gets nothing both for a failed read and for a form that is gone, so it checks its own
    // pointer first.
    if (!self || !answer || !answer->status || !answer->data || !answer->data->date.isValid())
        co_return std::nullopt;
    // Kept, so another attempt after a failed save does not read the document again.
    m_documentDate = answer->data->date;
    co_return m_documentDate;
}

QCoro::Task<> CreateImportWarehouseCtrlImp::createInWard()
{
    if (isSaving())
        co_return;
    const QPointer<CreateImportWarehouseCtrlImp> self(this);
    const QString code = isImportGoods() ? kCodeReceipt : kCodeIssue;
    // The save is handed over as a callback with the right for this kind of document. It holds a
    // QPointer, so a call after the form is gone does nothing.
    const auto outcome = BasicFunction::basicComponentFunction(
        [self] {
            if (self)
                self->save();
        },
        m_permissions.value(code));
    Q_UNUSED(outcome);
}

QCoro::Task<> CreateImportWarehouseCtrlImp::save()
{
    if (isSaving())
        co_return;
    // Set before the first wait, otherwise a second press during it could send the document twice.
    // Each way out with the form still alive has to clear it.
    setSaving(true);
    const QPointer<CreateImportWarehouseCtrlImp> self(this);
    QDateTime date = m_clock.now();
    if (m_idWard) {
        const auto own = co_await dateForUpdate();
        if (!self)
            co_return;
        // An update is not sent without the document's own date; sending it with the current time
        // would move the document to today.
        if (!own) {
            setSaving(false);
            showSnackBar(QStringLiteral("Không đọc được chứng từ, vui lòng thử lại"), 2000, false);
            co_return;
        }
        date = *own;
    }
    const bool isUpdate = m_idWard.has_value();
    // Built after the date is there, and kept in the coroutine's frame while it is sent. Edits
    // made during the sending are not part of it.
    const InOutWardRequest request = inOutWardRequest(date);
    // Each co_await stands in its own statement: GCC 12 miscompiles one inside a conditional.
    std::optional<BaseResponsePos<>> answer;
    if (isUpdate)
        answer = co_await m_repository.updateInOutWard(request);
    else
        answer = co_await m_repository.createInOutWard(request);
    if (!self)
        co_return;
    // Cleared for success and failure alike, so a refused document can be corrected and sent again
    // with its entries intact.
    setSaving(false);
    if (!answer)
        co_return;
    if (answer->status) {
        const QString success = isUpdate
            ? (isImportGoods() ? QStringLiteral("rsInoutward_inWardUpdateMsg")
                               : QStringLiteral("rsInoutward_outWardUpdateMsg"))
            : (isImportGoods() ? QStringLiteral("rsInoutward_inWardMsg") : QStringLiteral("rsInoutward_outWardMsg"));
        resetForm();
        showSnackBar(success, 2000, true);
        co_return;
    }
    // The first message of the answer is preferred, then its reason, then a fixed text, so the
    // snack bar is not empty.
    const QString refused = !answer->message.isEmpty() && !answer->message.first().message.isEmpty()
        ? answer->message.first().message
        : (!answer->reason.isEmpty() ? answer->reason : QStringLiteral("Lưu chứng từ không thành công"));
    showSnackBar(refused, 2000, false);
}

void CreateImportWarehouseCtrlImp::resetForm()
{
    m_discount = 0;
    // Cleared together with the amount, or the old percentage would apply to the next goods.
    m_discountPercent = 0;
    m_lines.clear();
    setOtherPriceText(QString());
    setNote(QString());
    // Runs after the lines, discount and costs are cleared, because it works the totals out from
    // them.
    calculatorTotal();
    // The list, the picker and the detail page are each updated only if registered at the moment.
    if (WarehouseCtrl *list = m_registry.find<WarehouseCtrl>())
        list->onRefresh();
    if (SelectProductWarehouseCtrl *picker = selectProductWarehouseCtrl())
        picker->resetForm(false);
    if (m_idWard) {
        if (WarehouseDetailCtrl *detail = m_registry.find<WarehouseDetailCtrl>())
            detail->getWarehouseDetail(*m_idWard);
    }
    // Comes last, since leaving the page can end this form, and no arguments go back with it.
    m_router.back();
}

WarehouseArguments CreateImportWarehouseCtrlImp::warehouseArguments() const
{
    WarehouseArguments arguments;
    arguments.isImportGoods = isImportGoods();
    arguments.idWard = m_idWard;
    arguments.inOutWardList = m_lines.items();
    // A percentage leaves as its calculated amount: 10 % of 200000 travels as 20000.
    arguments.discountAmount = discount();
    arguments.otherAmount = otherPriceText();
    arguments.customerId = m_customerId;
    arguments.document = m_document;
    if (arguments.document) {
        // The form's own figures travel from here on.
        arguments.document->discountAmount = discount();
        arguments.document->costAmount = otherPrice();
        arguments.document->description = note();
    }
    return arguments;
}

void CreateImportWarehouseCtrlImp::backToSelectWarehouse(bool isBackButton)
{
    const QVariant arguments = QVariant::fromValue(warehouseArguments());
    // Adding a product needs a picker to return to. If none is registered, its route replaces this
    // page; otherwise going back delivers the same arguments to it.
    if (!isBackButton && !selectProductWarehouseCtrl()) {
        m_router.offNamed(SelectProductWarehouseCtrl::kRoute, arguments);
        return;
    }
    m_router.back(arguments);
}

void CreateImportWarehouseCtrlImp::selectFromEmpty()
{
    // On a tablet the picker stands beside the form, so there is no page to go back to.
    if (m_isTablet)
        return;
    m_router.back(QVariant::fromValue(warehouseArguments()));
}

} // namespace qorv::warehouse
