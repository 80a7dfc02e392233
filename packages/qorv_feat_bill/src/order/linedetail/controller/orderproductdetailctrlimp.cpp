#include "orderproductdetailctrlimp.h"

#include "component/ordercomponent.h"
#include "component/updatemoney.h"
#include "createorder/utils/lineutils.h"
#include "createorder/utils/rounding.h"
#include "topping/typednumber.h"

#include "platform/record/recordio.h"
#include "session/appinfor/appinfor.h"
#include "utils/currencyutils.h"
#include "utils/keyboard.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace qorv {

namespace {
/// A money figure an editor gave, made safe: not a number gives 0, and it lies within 0 and `max`.
double moneyWithin(double value, double max)
{
    return std::clamp(finiteMoney(value), 0.0, std::max(0.0, max));
}
} // namespace

OrderProductDetailCtrlImp::OrderProductDetailCtrlImp(
    LineDetailArgument argument, const Services &services, QObject *parent)
    : OrderProductDetailCtrl(services, parent)
    , m_appInfor(*services.appInfor)
    , m_services(services)
{
    m_productArgument = std::move(argument);
}

void OrderProductDetailCtrlImp::onInit()
{
    getConfig();
    getArguments();
    OrderProductDetailCtrl::onInit();
}

QString OrderProductDetailCtrlImp::quantityText(double quantity) const
{
    return CurrencyUtils::formatCurrencyForeign(quantity, m_settings.scales.roundScaleQuantity);
}

void OrderProductDetailCtrlImp::getConfig()
{
    m_settings = m_productArgument.settings ? *m_productArgument.settings
                                            : SellingSettings::fromCompany(m_appInfor.lastCompany().get());
    m_state = m_settings.state();
    m_isDiscountProduct = m_settings.isDiscountProduct;
    m_typeInv = m_settings.typeInv;
    Q_EMIT configChanged();
}

void OrderProductDetailCtrlImp::getArguments()
{
    // The JSON copy drops the discount percent: the editor starts with the discount as an amount.
    m_product = m_productArgument.product ? std::make_shared<OrderProductMB>(rec::copyOf(*m_productArgument.product))
                                          : std::make_shared<OrderProductMB>();
    m_quantityController.setText(quantityText(m_product->quantity));
    updateVatAmount();
    m_amountSum = sumAtScale(m_settings.scales, m_product->totalPreTax, m_product->discountAmount);
    Q_EMIT productChanged();
}

void OrderProductDetailCtrlImp::updateQuantity()
{
    const QString text = m_quantityController.text().trimmed();
    if (text.isEmpty()) {
        m_product->quantity = 1; // the figures follow at the next edit
        return;
    }
    const std::optional<double> typed = readTypedQuantity(text);
    if (!typed)
        return; // not a quantity (yet): nothing changes
    double quantity = rounding(m_settings.scales, *typed, true);
    if (const QVariant max = quantityMax(); max.isValid())
        quantity = std::min(quantity, max.toDouble());
    const OrderProductMB &p = *m_product;
    if (m_settings.isUpdate && m_settings.isKitchen && quantity < p.notifiedQuantity && quantity < p.quantity) {
        minusQuantity();
        return;
    }
    checkOverStock(quantity);
}

void OrderProductDetailCtrlImp::checkOverStock(double quantity)
{
    OrderProductMB &p = *m_product;
    // A return gives goods back: the stock does not limit it.
    const StockDecision decision
        = m_settings.isReturn ? StockDecision::Accepted : m_settings.checkStock(m_ui, m_tr, p, quantity);
    switch (decision) {
    case StockDecision::Accepted: p.quantity = quantity; break;
    case StockDecision::Refused:
        p.quantity = p.inventoryCount;
        m_quantityController.setText(quantityText(p.inventoryCount));
        break;
    case StockDecision::Undecided: break;
    }
    updateProductTopping(m_state, p, m_settings.isTaxReductionProduct);
    updateDiscount();
}

QCoro::Task<> OrderProductDetailCtrlImp::minusQuantity()
{
    const QPointer<OrderProductDetailCtrlImp> self(this);
    if (!m_productArgument.cancelDish) {
        // Nothing can cancel the dishes: the line stays as the kitchen has it.
        getArguments();
        co_return;
    }
    // The cancel dialog proposes the whole quantity the kitchen was told.
    const std::shared_ptr<OrderProductMB> line = co_await m_productArgument.cancelDish(m_product);
    if (!self)
        co_return;
    if (!line) {
        getArguments(); // cancelled: the editor starts over from the cart line
        co_return;
    }
    m_product = line;
    m_quantityController.setText(quantityText(line->quantity));
    updateVatAmount();
    // The cancellation stores the bill and loads it again on its own: this copy is out of date,
    // and "Cập nhật" would write it over the line as stored. The editor closes without a result.
    back();
}

void OrderProductDetailCtrlImp::updatePrice(double price)
{
    m_product->salePrice = moneyWithin(price, CurrencyUtils::kMaxMoney);
    updateDiscount();
}

QCoro::Task<> OrderProductDetailCtrlImp::changePrice()
{
    const QPointer<OrderProductDetailCtrlImp> self(this);
    UpdateMoneyOrderModel request;
    request.value = m_product->salePrice;
    request.allowPercent = false;
    request.invoiceType = 0;
    request.showVat = true;
    request.allowDecimal = true;
    // Built before the wait: GCC 12 cannot keep a string literal's array in a coroutine's await.
    const QString title = QStringLiteral("order_price");
    const std::optional<UpdateMoneyOrderModel> result
        = co_await UpdateMoney::show(std::move(request), title, {}, m_services);
    if (!self || !result)
        co_return; // closed without a price: nothing changes
    updatePrice(result->value.value_or(0));
}

QCoro::Task<> OrderProductDetailCtrlImp::changeDiscount()
{
    const QPointer<OrderProductDetailCtrlImp> self(this);
    UpdateMoneyOrderModel request;
    request.value = m_product->discountAmount;
    request.percent = m_product->discountPercent;
    request.allowPercent = true;
    request.invoiceType = m_typeInv;
    request.maxValue = m_amountSum;
    request.showVat = false;
    request.allowDecimal = false;
    OrderSheetOptions options;
    options.isSecondDisplay = true;                         // over the line editor's own sheet
    const QString title = QStringLiteral("order_discount"); // built before the wait (GCC 12)
    const std::optional<UpdateMoneyOrderModel> result
        = co_await UpdateMoney::show(std::move(request), title, options, m_services);
    if (!self)
        co_return;
    updateTotalAmount();
    if (result)
        getDiscount(*result);
}

void OrderProductDetailCtrlImp::getDiscount(const UpdateMoneyOrderModel &result)
{
    OrderProductMB &p = *m_product;
    // The editor's maximums hold here too: a larger number is replaced by the maximum. A percent
    // gives the amount from the gross below.
    if (result.percent) {
        p.discountPercent = std::clamp(*result.percent, 0, 100);
        p.discountAmount = 0;
    } else {
        p.discountPercent.reset();
        p.discountAmount = moneyWithin(result.value.value_or(0), m_amountSum);
    }
    updateDiscount();
}

void OrderProductDetailCtrlImp::updateDiscount()
{
    OrderProductMB &p = *m_product;
    if (p.discountPercent && *p.discountPercent <= 0)
        p.discountAmount = 0;
    updateDiscountProd(m_state, p);
    updateTotalPrice();
}

void OrderProductDetailCtrlImp::updateTotalPrice()
{
    OrderProductMB &p = *m_product;
    m_amountSum = rounding(m_settings.scales, p.salePrice * p.quantity);
    p.totalPreTax = std::max(0.0, sumAtScale(m_settings.scales, m_amountSum, -p.discountAmount));
    // The amount with toppings follows the new pre-tax amount, so the VAT is not that of the
    // previous quantity or price.
    updateProductTopping(m_state, p, m_settings.isTaxReductionProduct);
    updateVatAmount();
}

void OrderProductDetailCtrlImp::updateVatAmount()
{
    OrderProductMB &p = *m_product;
    if (m_typeInv != 0) {
        // What the bill charges for the line: its own VAT and each topping's at the rate it is
        // sold at. With one rate for the bill the cart gave the line the bill's rate.
        if (m_typeInv == 1)
            m_state.orderModel.vatRate = p.vatRate;
        double vat = setVatAmount(m_settings.scales, p);
        for (const ProductToppingMB &t : std::as_const(p.toppings))
            vat = sumAtScale(m_settings.scales, vat, toppingVatForLine(m_state, p, t));
        p.vatAmount = vat;
    } else if (m_settings.isTaxReductionProduct) {
        p.totalDiscount = setTotalDiscountProduct(m_settings.scales, p, true);
    }
    updateTotalAmount();
}

void OrderProductDetailCtrlImp::updateTotalAmount()
{
    OrderProductMB &p = *m_product;
    p.totalAmount = m_typeInv == 2 ? sumAtScale(m_settings.scales, p.totalPreTax, p.vatAmount)
                                   : rounding(m_settings.scales, p.totalPreTax);
    Q_EMIT productChanged();
}

QCoro::Task<> OrderProductDetailCtrlImp::changeVatRate()
{
    const QPointer<OrderProductDetailCtrlImp> self(this);
    KeyBoard::hide();
    const std::optional<int> rate
        = co_await OrderComponent::pickVatRate(*m_services.ui, *m_services.appConfig, m_product->vatRate);
    if (self && rate)
        updateVatRate(*rate);
}

void OrderProductDetailCtrlImp::updateVatRate(int rate)
{
    m_product->vatRate = rate;
    updateVatAmount();
}

void OrderProductDetailCtrlImp::updateProduct()
{
    OrderProductMB &p = *m_product;
    p.amount = rounding(m_settings.scales, p.quantity * p.salePrice);
    p.totalPreTax = sumAtScale(m_settings.scales, p.amount, -p.discountAmount);
    p.totalAmount = 0;
    p.isSelected = p.quantity > 0;
}

void OrderProductDetailCtrlImp::importProduct()
{
    KeyBoard::hide();
    updateProduct();
    Q_EMIT closeRequested(QVariant::fromValue(m_product));
}

} // namespace qorv
