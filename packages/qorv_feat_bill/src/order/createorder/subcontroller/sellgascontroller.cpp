/*
 * Sells fuel as a single cart line, from a money value or a number of litres. A hose or a tapped
 * fuel supplies the product, which takeProduct copies into m_productGas; updateProd then prices
 * that copy from the mode and the value, puts it in the cart as the only line, writes the bill's
 * totals and notifies the create-order controller. Loading follows the same path, from onInit
 * through getAreaDetail to getDataTable. The payment choice is kept in the controller's payment
 * record, not here.
 */
#include "sellgascontroller.h"

#include "component/ordercomponent.h"
#include "createorder/controller/createorderctrlimp.h"
#include "createorder/repository/arearepository.h"
#include "createorder/utils/lineutils.h"
#include "createorder/utils/ordertotals.h"
#include "createorder/utils/rounding.h"
#include "createorder/utils/voucherutils.h"

#include "models/recordlistmodel.h"
#include "platform/record/recordio.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"
#include "utils/currencyutils.h"

#include <QLoggingCategory>
#include <QPointer>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcGas, "qorv.bill.gas")

// A saved bill edited again starts each later rebuild from this money value.
constexpr double kDefaultMoney = 50000;
} // namespace

SellGasController::SellGasController(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
    // The payment record belongs to the controller, so its signal is passed on for the payment
    // properties bound to this object.
    connect(&createOrderCtrl, &CreateOrderCtrl::paymentChanged, this, &SellGasController::paymentChanged);
}

QUrl SellGasController::switchFaucetSheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/gas/SwitchFaucet.qml"));
}

const QList<double> &SellGasController::listLiter()
{
    static const QList<double> list{3, 5, 10, 15, 20, 50};
    return list;
}

const QList<double> &SellGasController::listMoney()
{
    static const QList<double> list{30000, 50000, 100000, 150000, 200000, 500000};
    return list;
}

QCoro::Task<> SellGasController::onInit()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const LastCompany *company = c.company();
    // A missing company or an unset defaultUser counts as not being on a single hose.
    m_isSingleFaucet = company && company->defaultUser.value_or(0) == 1;
    if (c.isUpdate()) {
        // These edited bills are rebuilt from the table the controller already holds, without
        // asking the repository.
        if (c.isGasWithoutRef() || m_isSingleFaucet) {
            getDataTable(c.table());
            co_return;
        }
    } else if (c.isGasWithoutRef() && !c.isFromTable()) {
        co_return; // the cashier picks a fuel on the grid
    }
    co_await getAreaDetail();
}

qint64 SellGasController::getAreaId() const
{
    const CreateOrderCtrlImp &c = m_createOrderCtrl;
    if (c.isFromTable())
        return c.table().areaUnitId.value_or(0);
    const auto &box = c.box();
    return box ? AppBox::integer(box->get(SessionKeys::refId)).value_or(0) : 0;
}

QCoro::Task<> SellGasController::getAreaDetail()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    // The controller can be destroyed while a request is awaited, so this guard is tested after
    // each wait before anything of it is touched.
    const QPointer<CreateOrderCtrlImp> self(&c);
    AreaRepository repository(&c);
    const qint64 id = getAreaId();
    // Here the id is read as one hose, whose answer goes straight to getDataTable. Below it is
    // read as a pump, whose answer brings the list of hoses.
    if (m_isSingleFaucet || c.isFromTable()) {
        const auto answer = co_await repository.getAreaUnitDetail(id);
        if (!self)
            co_return;
        if (!answer || !answer->status || !answer->data) {
            qCWarning(lcGas) << "the hose" << id << "did not load";
            co_return;
        }
        getDataTable(*answer->data);
        co_return;
    }
    const auto answer = co_await repository.getAreaDetail(id);
    if (!self)
        co_return;
    if (!answer || !answer->status || !answer->data) {
        qCWarning(lcGas) << "the pump" << id << "did not load";
        co_return;
    }
    c.setListTable(answer->data->units);
    if (answer->data->units.isEmpty())
        co_return; // a pump without hoses: the screen stays empty
    // An edited bill stays on its own hose; a new sale starts on the pump's first one.
    const AreaTableModel hose = c.isUpdate() ? c.table() : answer->data->units.first();
    chooseArea(hose);
    getDataTable(hose);
}

void SellGasController::chooseArea(const AreaTableModel &hose)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    // The marks are set on a copy, and the whole list is then handed back through setListTable.
    QList<AreaTableModel> marked = hoses();
    for (AreaTableModel &h : marked)
        h.isSelected = h.areaUnitId == hose.areaUnitId;
    c.setListTable(marked);
}

void SellGasController::getDataTable(const AreaTableModel &hose)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    CreateOrderState &s = c.state();
    // Has to come before getOrderProduct, which prices the line from the mode and value set here.
    initData();
    AreaTableModel current = hose;
    bool replaced = false;
    if (s.isUpdate) {
        const auto &lines = s.orderModel.products;
        const std::shared_ptr<OrderProductMB> billLine = lines.isEmpty() ? nullptr : lines.first();
        // While a bill is edited, its first line stays the product, with its own price, unless the
        // hose carries another fuel or the bill has no line.
        if (hose.product && (!billLine || hose.productProductUnitId != billLine->productProductUnitId)) {
            replaced = true;
        } else if (billLine) {
            current.product = billLine;
        }
    }
    // The new table holds only the product, so the pump and hose of the earlier fuel do not stay
    // in the caption.
    if (replaced && c.isGasWithoutRef()) {
        AreaTableModel onlyProduct;
        onlyProduct.product = current.product;
        c.setTable(onlyProduct);
    } else {
        c.setTable(current);
    }
    getOrderProduct(current.product);
}

void SellGasController::switchFaucet(const AreaTableModel &picked)
{
    // A copy: the hose may be a row of the list that chooseArea replaces.
    const AreaTableModel hose = picked;
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    // If getDataTable ends up without a product, updateProd is not reached and the cart stays
    // empty instead of keeping the previous hose's fuel.
    c.state().listProductOrder.clear();
    c.setTable(hose);
    chooseArea(hose);
    getDataTable(hose);
}

void SellGasController::getDataNoArea(const std::shared_ptr<OrderProductMB> &line)
{
    // The fuel becomes the hose's product; the fuel panel builds the line from it.
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    // Only takeProduct runs below, not updateProd, so this method leaves the cart empty; choosing
    // a value or sellShownValue builds the line later.
    c.setSelectProduct(false);
    c.state().listProductOrder.clear();
    AreaTableModel table = c.table();
    table.product = line;
    c.setTable(table);
    takeProduct(line);
    c.recompute();
}

void SellGasController::resetWithTypeGas()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    if (c.isGas()) {
        // The next sale's line is built when the fuel panel asks (the cart stays empty until then).
        c.setPayment(PaymentBE());
        m_sellType = SellByMoney;
        m_sellValue = listMoney().at(1);
        // A fresh copy: the saved bill keeps the line it was sent with.
        takeProduct(c.table().product);
        showValue();
        return;
    }
    c.setTable(AreaTableModel());
}

const QList<AreaTableModel> &SellGasController::hoses() const
{
    // The cast has no run-time check, so listTableModel must be a RecordListModel of
    // AreaTableModel rows.
    return static_cast<RecordListModel<AreaTableModel> *>(m_createOrderCtrl.listTableModel())->items();
}

bool SellGasController::sellShownValue()
{
    // updateProd returns without filling the cart when no fuel is chosen, so the test after it
    // tells whether there is something to sell.
    if (m_createOrderCtrl.state().listProductOrder.isEmpty())
        updateProd();
    return !m_createOrderCtrl.state().listProductOrder.isEmpty();
}

void SellGasController::initData()
{
    const CreateOrderState &s = m_createOrderCtrl.state();
    m_sellType = SellByMoney;
    // A bill of 120,000 opens for editing at 120,000. The first updateProd then sets amountOld to
    // 50,000, so a later hose change starts from 50,000.
    m_sellValue = s.isUpdate ? s.amountOld : listMoney().at(1);
    showValue();
}

const QList<double> &SellGasController::listRecommend() const
{
    return m_sellType == SellByLiter ? listLiter() : listMoney();
}

bool SellGasController::checkSelected(double value) const
{
    // Exact comparison is enough, since a tapped suggestion is stored in m_sellValue unchanged.
    if (m_sellValue != 0)
        return m_sellValue == value;
    return CurrencyUtils::formatNumberCurrency(m_valueText) == value;
}

void SellGasController::selectMoney(double value)
{
    m_sellValue = value;
    showValue();
    updateProd();
}

void SellGasController::switchSellType(int type)
{
    // Any type other than SellByLiter falls back to money. The mode is set before the value
    // because listRecommend reads it.
    m_sellType = type == SellByLiter ? SellByLiter : SellByMoney;
    m_sellValue = listRecommend().at(1);
    showValue();
    updateProd();
}

void SellGasController::showValue()
{
    m_valueText = CurrencyUtils::formatCurrencyForeign(m_sellValue);
    Q_EMIT changed();
}

QString SellGasController::typeValue(const QString &text)
{
    const int decimals = m_sellType == SellByLiter ? m_createOrderCtrl.roundScaleQuantity() : 0;
    QString shown = text.trimmed().isEmpty() ? QString() : CurrencyUtils::formatCurrencyForeign(text, decimals);
    // A point just typed stays, so the next digit lands after it.
    if (decimals > 0 && text.endsWith(QLatin1Char('.')) && !shown.contains(QLatin1Char('.')))
        shown += QLatin1Char('.');
    // The value is parsed from the shown text, so the field and the sale agree. selectMoney
    // rewrites m_valueText from the number, which drops a point just typed as in "12."; the shown
    // text is therefore stored again afterwards and announced.
    selectMoney(CurrencyUtils::formatNumberCurrency(shown));
    m_valueText = shown;
    Q_EMIT changed();
    return shown;
}

QVariantList SellGasController::recommendations() const
{
    QVariantList out;
    for (const double v : listRecommend())
        out.append(v);
    return out;
}

int SellGasController::paymentMethodIndex() const
{
    return m_createOrderCtrl.paymentRecord().methodIndex;
}

bool SellGasController::isDebt() const
{
    return m_createOrderCtrl.paymentRecord().isDebt;
}

void SellGasController::selectPaymentMethod(int index)
{
    if (index != 0 && index != 1)
        return;
    // The whole record is copied and set back, so a new method keeps the debt flag and the other
    // fields.
    PaymentBE payment = m_createOrderCtrl.paymentRecord();
    payment.methodIndex = index;
    payment.paymentMethod = index == 1 ? QStringLiteral("bills_banking") : QStringLiteral("bills_money");
    m_createOrderCtrl.setPayment(payment);
}

void SellGasController::setDebt(bool on)
{
    PaymentBE payment = m_createOrderCtrl.paymentRecord();
    payment.isDebt = on;
    m_createOrderCtrl.setPayment(payment);
}

void SellGasController::switchFaucetAt(int row)
{
    if (row < 0 || row >= hoses().size()) {
        qCWarning(lcGas) << "no hose at row" << row;
        return;
    }
    switchFaucet(hoses().at(row));
}

void SellGasController::openFaucetPicker()
{
    // The task is not awaited: a QCoro task starts at once and runs on after its Task object is
    // dropped, so the caller returns while the sheet is open.
    openFaucetPickerAsync();
}

QCoro::Task<> SellGasController::openFaucetPickerAsync()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    if (c.listTableModel()->rowCount() == 0)
        co_return; // nothing to pick from: a single hose or a store waiting for a fuel tap
    const QPointer<SellGasController> self(this);
    const QString title = QStringLiteral("gas_selectFaucet");
    OrderSheetOptions options;
    // As high as its rows (about 70 each under the title), at most half the window.
    const int rows = c.listTableModel()->rowCount();
    // With a window height of 800 the limit is 400: three hoses take 120 + 210 = 330, while five
    // would need 470 and get 400.
    options.miniSizeHeight = std::min(c.appConfig().viewSize().height() / 2.0, 120.0 + 70.0 * rows);
    const QVariant picked = co_await OrderComponent::openbottomSheet(
        c.ui(), c.appConfig(), switchFaucetSheet(), {}, title, options, QPointer<QObject>(&c));
    if (!self || !picked.isValid())
        co_return; // closed without a choice
    bool ok = false;
    // The sheet answers with a row number; a result that does not convert to one is ignored.
    const int row = picked.toInt(&ok);
    if (ok)
        switchFaucetAt(row);
}

void SellGasController::getOrderProduct(const std::shared_ptr<OrderProductMB> &line)
{
    if (!line)
        return; // a hose without a product leaves the line as it is
    // A copy: the hose and a stored bill keep their own line.
    takeProduct(line);
    updateProd();
}

void SellGasController::takeProduct(const std::shared_ptr<OrderProductMB> &line)
{
    if (!line)
        return;
    // The cart can hold the same pointer as m_productGas, so a rebuild edits the cart line itself.
    // A newly taken fuel gets a new object instead of overwriting that line.
    m_productGas = std::make_shared<OrderProductMB>(rec::copyOf(*line));
    updateSelectedProd(*line);
}

void SellGasController::updateSelectedProd(const OrderProductMB &line)
{
    // The flag is written on each product, so the previous choice is unmarked in the same pass.
    for (const auto &p : std::as_const(m_createOrderCtrl.state().listProduct))
        p->isSelected = p->productProductUnitId == line.productProductUnitId;
}

void SellGasController::updateProd()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    CreateOrderState &s = c.state();
    if (!m_productGas || m_productGas->productProductUnitId == 0)
        return; // no fuel chosen yet
    if (s.isUpdate) {
        c.checkUpdate();
        s.amountOld = kDefaultMoney;
    }
    // An edited bill is priced from the line's salePrice, a new sale from its unitPrice, or 0 when
    // it has none. updateItemProd writes the result back as unitPrice.
    const double price = s.isUpdate ? m_productGas->salePrice : m_productGas->unitPrice.value_or(0);
    // By money, x is the entered sum with VAT included; by litre it is price times litres, before
    // VAT.
    const double x = m_sellType == SellByLiter ? rounding(s.scales, price * m_sellValue) : m_sellValue;
    updateItemProd(x, price);
    // A fuel sale is the one line: a bill edited on a hose of another fuel keeps no stale line.
    s.listProductOrder = {m_productGas};
    // Reads the finished line, so it has to follow updateItemProd. The controller is notified only
    // once the line, the totals and the caption agree.
    updateOrderModel(x);
    getNameArea();
    c.orderChanged();
    Q_EMIT changed();
}

void SellGasController::updateItemProd(double x, double price)
{
    const CreateOrderState &s = m_createOrderCtrl.state();
    OrderProductMB &line = *m_productGas;
    const bool byLiter = m_sellType == SellByLiter;
    line.vatRate = s.typeInv == 1 ? 10 : setVatRate(s, line);
    // A negative rate means no VAT; as 0 it makes the divisor below 1, so the whole sum is
    // pre-tax.
    const int rate = line.vatRate < 0 ? 0 : line.vatRate;
    // By money the VAT is taken out of the sum: 50,000 at 10 percent gives 45,455 at zero
    // decimals. The VAT below is then the remainder, 4,545, so both parts add up to exactly what
    // was entered.
    line.amount = byLiter ? x : rounding(s.scales, x / (1 + rate / 100.0));
    line.totalAmountMax = line.amount;
    line.totalPreTax = line.amount;
    line.unitPrice = price;
    if (byLiter)
        line.vatAmount = line.vatRate > 0 ? rounding(s.scales, vatOf(line.totalPreTax, line.vatRate)) : 0.0;
    else
        line.vatAmount = sumAtScale(s.scales, x, -line.amount);
    // By money the litres come from the pre-tax amount: 45,455 at a price of 20,000 gives 2.27275.
    // A price of 0 gives a quantity of 1 instead of a division by zero.
    line.quantity = byLiter ? m_sellValue : rounding(s.scales, price != 0 ? line.totalAmountMax / price : 1, true);
    line.isSelected = true;
    line.totalAmount = setTotalAmount(s.scales, line, s.isTaxReductionProduct);
}

void SellGasController::updateOrderModel(double x)
{
    CreateOrderState &s = m_createOrderCtrl.state();
    s.orderModel.totalPreTax = m_productGas->totalPreTax;
    s.orderModel.totalHaveTax = x;
    // Only by litre is x still without VAT; the flag tells the two cases apart.
    s.orderModel.isCalculateVat = m_sellType == SellByLiter;
    s.amountSum = m_productGas->totalPreTax;
    updateTotalPreTaxOrder(s);
}

void SellGasController::getNameArea()
{
    const CreateOrderCtrlImp &c = m_createOrderCtrl;
    const AreaTableModel &t = c.table();
    const QString suffix = m_sellType == SellByLiter ? QStringLiteral("- ")
            + CurrencyUtils::formatCurrencyForeign(m_productGas->salePrice) + c.tr().t(QStringLiteral("bills_vnd"))
                                                     : QString();
    const QString hose = t.areaName.value_or(QString()) + QStringLiteral(" - ") + t.areaUnitName.value_or(QString())
        + QStringLiteral(" - ");
    const QString product = m_productGas->productName + QLatin1Char(' ') + suffix;
    // Without a pump reference the table may hold only a product; the hose part would then be
    // nothing but dashes, so it is left out.
    if (c.isGasWithoutRef() && !c.isFromTable())
        m_nameArea = (t.areaId || t.areaUnitId ? hose : QString()) + product;
    else
        m_nameArea = hose + product;
}

} // namespace qorv
