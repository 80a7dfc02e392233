/*
 * Keeps the bill's cart in step with the product grid and turns it into the lines of the bill
 * request. A tap or typed quantity passes through setQuantity, setOverStock and setItemFunc, which
 * write it on the line and then adjust gifts, promotions and amounts. A picked grid line enters
 * the cart as the same object, so a change to it shows in both lists; updateAmountProduct ends by
 * merging the selected grid lines into the cart and recomputing the bill. The request is built
 * from copies of the cart's lines. Pages and requests suspend the coroutines, so the controller is
 * checked through a QPointer before work goes on.
 */
#include "producthandlingctrlimp.h"

#include "canceldishhanlingctrl.h"
#include "createorder/controller/createorderctrlimp.h"
#include "createorder/utils/lineutils.h"
#include "createorder/utils/ordertotals.h"
#include "createorder/utils/rounding.h"
#include "createorder/utils/voucherutils.h"
#include "promotionhanlingctrl.h"
#include "removevoucherctrl.h"
#include "returnhandlingctrl.h"
#include "sellgascontroller.h"
#include "utils/checkoverstock.h"
#include "utils/orderutils.h"
#include "utils/routepageorder.h"

#include "linedetail/linedetailpages.h"
#include "topping/toppingpages.h"

#include "platform/record/recordio.h"
#include "platform/router/router.h"
#include "utils/appconfig.h"
#include "utils/currencyutils.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>

#include <cmath>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcCart, "qorv.bill.cart")

const QString kVoucherCode = QStringLiteral("SP1");
const QString kOrderDiscountCode = QStringLiteral("SPCK");
const QString kTaxReductionCode = QStringLiteral("SPGC");

// A cart line carries toppings: it is told apart by idUpdateTopping instead of its product unit.
bool carriesToppings(const OrderProductMB &line)
{
    // haveTopping alone is not enough: removeProd empties the topping list, and such a line is
    // looked up by its product unit again.
    return !line.toppings.isEmpty();
}

// The same topping choice: the same toppings, each in the same quantity, in any order.
bool sameToppings(const QList<ProductToppingMB> &a, const QList<ProductToppingMB> &b)
{
    if (a.size() != b.size())
        return false;
    // Sorting (product unit, quantity) pairs takes the order out of the comparison: (5, 1), (3, 2)
    // and (3, 2), (5, 1) both become (3, 2), (5, 1). One topping listed twice with quantity 1 does
    // not equal the same topping once with quantity 2, because entries are not added up.
    const auto key = [](const QList<ProductToppingMB> &list) {
        QList<std::pair<qint64, double>> out;
        for (const ProductToppingMB &t : list)
            out.append({t.productProductUnitId, t.quantity});
        std::sort(out.begin(), out.end());
        return out;
    };
    return key(a) == key(b);
}
} // namespace

// The object has to be owned by a shared_ptr: the topping pages and the stock check get it through
// weak_from_this, which is empty otherwise.
ProductHandlingCtrlImp::ProductHandlingCtrlImp(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

CreateOrderState &ProductHandlingCtrlImp::state() const
{
    return m_createOrderCtrl.state();
}

// ---- loading the grid ----

QCoro::Task<> ProductHandlingCtrlImp::getDataInit()
{
    const QPointer<CreateOrderCtrlImp> owner(&m_createOrderCtrl);
    // The two loads run one after the other because both write page and isDefault of the
    // controller's one shared request.
    co_await getListProduct();
    if (!owner)
        co_return;
    co_await getProductNote();
}

QCoro::Task<> ProductHandlingCtrlImp::getListProduct()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    ProductRequestList &request = c.productRequest();
    request.page = c.page;
    request.isDefault = false;
    const auto answer = co_await c.createOrderRepository().getProducts(request);
    if (!owner)
        co_return;
    // Cleared before the answer is looked at, so a failed load leaves no page size instead of the
    // previous one; a successful empty page gives 0.
    m_lastPageSize = std::nullopt;
    if (answer && answer->status) {
        m_lastPageSize = int(answer->data.size());
        updateListSelected(answer->data);
        c.syncLists();
    }
    co_await c.promotionHanlingCtrl().getDataProd();
}

QCoro::Task<> ProductHandlingCtrlImp::getProductNote()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    // The grid's page goes back to 0 as well, so the next getListProduct loads from the first
    // page.
    c.page = 0;
    ProductRequestList request = c.productRequest();
    request.page = 0;
    request.isDefault = true;
    c.productRequest().page = 0;
    c.productRequest().isDefault = true;
    const auto answer = co_await c.createOrderRepository().getProducts(request);
    if (!owner)
        co_return;
    // Switched off before the answer is checked, so that a failed or empty answer does not leave
    // the shared request asking for default products.
    c.productRequest().isDefault = false;
    if (!answer || answer->data.isEmpty())
        co_return;
    // A code that is absent from the answer gives a blank product, so setDefaultProducts still
    // receives all three.
    const auto first = [&answer](const QString &code) {
        for (const Line &l : std::as_const(answer->data)) {
            if (l->productCode == code)
                return *l;
        }
        return OrderProductMB();
    };
    OrderProductMB voucher = first(kVoucherCode);
    voucher.productName = c.state().productVoucher.productName; // the caption stays
    c.setDefaultProducts(voucher, first(kOrderDiscountCode), first(kTaxReductionCode));
}

void ProductHandlingCtrlImp::updateListSelected(const QList<Line> &lines, bool isSelected)
{
    QList<Line> &grid = state().listProduct;
    for (const Line &line : lines) {
        // The grid is searched again for each line, so a line repeated within the batch finds the
        // one just appended. Without isSelected a known line keeps the grid's object, and with it
        // the quantity and selection already made; with isSelected the new object takes its place.
        const qsizetype i = getIndex(grid, *line);
        if (i < 0)
            grid.append(line);
        else if (isSelected)
            grid[i] = line;
    }
}

// ---- a tap, a typed quantity ----

QCoro::Task<> ProductHandlingCtrlImp::selectProductCreateOrder(int index, Line product, QString quantityText)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    if (product->isAddProduct) {
        const QString route = c.appConfig().isTabletDevice() && enableProductGroup()
            ? RoutePageOrder::productManagementRoute
            : RoutePageOrder::productDetailRoute;
        const QVariant result = co_await c.openRoute(route);
        if (owner && result.isValid() && !result.isNull())
            co_await getListProduct();
        co_return;
    }
    if (product->vatRate == -3 && state().typeInv == 2) {
        co_await getUpdateVatOther(product, index);
        co_return;
    }
    // The text is the quantity before the tap, and the increment flag adds the one unit: "2"
    // becomes 3. The second flag sends a product with toppings to its topping pages.
    co_await setQuantity(quantityText, product, true, true);
}

QCoro::Task<> ProductHandlingCtrlImp::setQuantity(
    QString quantityText, Line product, bool isIncrement, bool isSelectToppingOther, QPointer<QORVInputTextModel> field)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    if (c.isGas()) {
        c.sellGasController().getDataNoArea(product);
        co_return;
    }
    // The cart's quantity field passes false for the second flag, so the quantity of a line with
    // toppings can be typed without opening the topping pages.
    if (product->haveTopping && isSelectToppingOther) {
        co_await setTopping(product);
        co_return;
    }
    const QString text = quantityText.trimmed();
    if (text.isEmpty() || !text.back().isDigit())
        co_return; // "1,", "-", letters: the cashier is still typing
    double quantity = CurrencyUtils::formatNumberCurrency(text);
    if (isIncrement)
        quantity += 1;
    co_await setOverStock(product, safeQuantity(quantity), isIncrement, field);
}

void ProductHandlingCtrlImp::setQuantity(QORVInputTextModel *quantityController, Line line)
{
    if (!quantityController || !line)
        return;
    // QCoro tasks start at once, so the work runs although nothing awaits it here. The field
    // travels as a QPointer, which turns null if the field is destroyed in the meantime.
    setQuantity(quantityController->text(), std::move(line), false, false, quantityController);
}

double ProductHandlingCtrlImp::safeQuantity(double quantity) const
{
    // NaN has to be caught before the clamp, which would let it through since every comparison
    // with NaN is false. An infinite number also becomes 0 here and not the maximum.
    if (!std::isfinite(quantity))
        return 0;
    // A maximum replaces a larger number.
    quantity = std::clamp(quantity, -CurrencyUtils::kMaxMoney, CurrencyUtils::kMaxMoney);
    return rounding(state().scales, quantity, true);
}

StockDecision ProductHandlingCtrlImp::checkStock(const OrderProductMB &line, double quantity) const
{
    // Only a refusal shows a message. Undecided is left to the caller; setOverStock,
    // addToSameChoice and getUpdateVatOther answer it by taking inventoryCount as the quantity.
    const StockDecision d = CheckOverStock::funcCheckOverStock(m_createOrderCtrl.overStock(), line, quantity);
    if (d == StockDecision::Refused)
        CheckOverStock::showMessage(m_createOrderCtrl.ui(), line, m_createOrderCtrl.tr());
    return d;
}

QCoro::Task<> ProductHandlingCtrlImp::setOverStock(
    Line product, double quantity, bool isIncrement, QPointer<QORVInputTextModel> field)
{
    // The field shows what was taken instead of what was typed.
    const auto assignData = [&field, this](double value) {
        if (field)
            field->setText(CurrencyUtils::formatCurrencyForeign(value, state().scales.roundScaleQuantity));
    };
    if (state().isReturn) {
        // No stock to check; what was bought and not given back yet is the most that comes back.
        const double most = product->returnQuantity.value_or(0);
        // With 3 still to give back, a typed 5 puts 3 in the field and on the line, and a typed -1
        // puts 0. A line without a returnQuantity can only be at 0.
        if (quantity > most || quantity < 0)
            assignData(std::clamp(quantity, 0.0, most));
        co_await setItemFunc(isIncrement, product, std::clamp(quantity, 0.0, most));
        co_return;
    }
    // With a stock of 4 and 6 typed, both other outcomes end at 4 but by different ways. Undecided
    // goes through setItemFunc, which selects the line on a tap and lets gifts and promotions
    // follow; Refused writes the quantity directly and refreshes the amounts, leaving isSelected
    // as it was.
    switch (checkStock(*product, quantity)) {
    case StockDecision::Accepted: co_await setItemFunc(isIncrement, product, quantity); break;
    case StockDecision::Refused:
        // The field shows the stock; a product not picked yet stays unpicked.
        assignData(product->inventoryCount);
        product->quantity = product->inventoryCount;
        updateAmountProduct(product);
        break;
    case StockDecision::Undecided:
        assignData(product->inventoryCount);
        co_await setItemFunc(isIncrement, product, product->inventoryCount);
        break;
    }
}

QCoro::Task<> ProductHandlingCtrlImp::setItemFunc(bool isIncrement, Line line, double quantity)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    // On a saved bill with a kitchen, a change that isCheckMinus catches is handed over before the
    // line is written, so the cancel flow sees the old quantity on the line next to the new one it
    // is passed.
    if (c.isUpdate() && c.isKitchen() && isCheckMinus(true, *line, quantity)) {
        co_await c.cancelDishHanlingCtrl().checkRemoveProd(line, quantity);
        co_return;
    }
    line->quantity = quantity;
    if (isIncrement)
        line->isSelected = true;
    // A line with a returnQuantity stays in the cart at 0, because some of it may still be given
    // back.
    if (quantity <= 0 && line->returnQuantity.value_or(0) == 0)
        removeProd(line);
    c.removeVoucherCtrl().removeListPromotionType200(*line);
    updateQuantityVoucherProd(
        state(), *line, [this](const OrderProductMB &gift, double q) { return checkStock(gift, q); });
    // The line's own gifts follow before the amounts are computed. The gifts that hang on the bill
    // follow after updateAmountProduct, once its recompute has run with the new quantity.
    // productDetail keeps the same order.
    c.returnHandlingCtrl().giftsFollow(*line);
    updateAmountProduct(line);
    c.returnHandlingCtrl().billGiftsFollow();
    c.removeVoucherCtrl().removeType102WithCondition();
    getListAfterApplyFilter(state());
    c.orderChanged();
}

// ---- toppings ----

QCoro::Task<> ProductHandlingCtrlImp::setTopping(Line product)
{
    // The first pick goes straight to choosing toppings. Once the product is selected, the page is
    // given the cart's lines of that product unit that carry toppings, one for each choice already
    // made.
    if (!product->isSelected) {
        co_await addTopping(product);
        co_return;
    }
    ToppingArgument argument;
    argument.product = product;
    for (const Line &l : std::as_const(state().listProductOrder)) {
        if (carriesToppings(*l) && l->productProductUnitId == product->productProductUnitId)
            argument.listProductTopping.append(l);
    }
    argument.productHandlingCtrl = weak_from_this();
    argument.settings = sellingSettings();
    co_await ToppingPages::openToppingOther(std::move(argument), m_createOrderCtrl.services());
}

QCoro::Task<> ProductHandlingCtrlImp::addTopping(Line product, ToppingFlags flags)
{
    const QPointer<CreateOrderCtrlImp> owner(&m_createOrderCtrl);
    ToppingArgument argument;
    argument.product = product;
    argument.productHandlingCtrl = weak_from_this();
    argument.isUpdateTopping = flags.isUpdateTopping;
    argument.isAddMoreProduct = flags.isAddMoreProduct;
    argument.isUpdateFromCreateOrder = flags.isUpdateFromCreateOrder;
    argument.settings = sellingSettings();
    const std::optional<ToppingArgument> result
        = co_await ToppingPages::openPickTopping(std::move(argument), m_createOrderCtrl.services());
    // createTopping works on the controller's state, so it must not run when the screen was closed
    // while the page was open.
    if (!owner)
        co_return;
    createTopping(product, result, flags);
}

void ProductHandlingCtrlImp::createTopping(
    const Line &line, const std::optional<ToppingArgument> &result, ToppingFlags flags)
{
    if (!result || !result->product)
        return; // closed without a line: nothing changes
    const Line made = result->product;
    const bool isEdit = flags.isUpdateTopping || flags.isUpdateFromCreateOrder;
    // A new choice equal to one in the cart raises that line instead of making a second one. A
    // true result also covers a refused stock check, so no separate line appears after a refusal
    // either.
    if (!isEdit && made->quantity > 0 && addToSameChoice(*made))
        return;
    if (isEdit) {
        made->idUpdateTopping = line->idUpdateTopping;
    } else {
        // A new line: the time in microseconds, and never the same as the one before.
        m_lastToppingId = std::max(m_createOrderCtrl.currentTime().toMSecsSinceEpoch() * 1000, m_lastToppingId + 1);
        // Two lines made in the same millisecond 1,000 get 1,000,000 and 1,000,001. The numbers
        // keep rising even if the clock is set back, so lines made in one session do not share an
        // identity.
        made->idUpdateTopping = m_lastToppingId;
    }
    // An edited line keeps its identity, so the merge replaces it in place.
    made->isSelected = made->quantity > 0;
    removeProdCreateOrder(made);
    // The grid has to hold the line first, because updateListProductCreateOrder fills the cart
    // from the selected grid lines. A line made with quantity 0 is not selected, so the merge
    // passes over it.
    updateListSelected({made}, true);
    updateListProductCreateOrder();
    updateAmountProduct(made);
    qorv::setQuantityProdHaveTopping(state(), *made);
    m_createOrderCtrl.orderChanged();
}

bool ProductHandlingCtrlImp::addToSameChoice(const OrderProductMB &made)
{
    Line same;
    for (const Line &l : std::as_const(state().listProductOrder)) {
        // Promotion lines are left out so that bought units are not added to a gift.
        if (!l->isPromotion && carriesToppings(*l) && l->productProductUnitId == made.productProductUnitId
            && sameToppings(l->toppings, made.toppings)) {
            same = l;
            break;
        }
    }
    if (!same)
        return false;
    double quantity = safeQuantity(same->quantity + made.quantity);
    // The check is made on the combined quantity: 3 in the cart and 2 more ask for 5, and an
    // undecided answer with a stock of 4 leaves the line at 4. A return has no stock to check.
    switch (state().isReturn ? StockDecision::Accepted : checkStock(*same, quantity)) {
    case StockDecision::Accepted: break;
    case StockDecision::Refused: return true; // the message says why; the line stays as it was
    case StockDecision::Undecided: quantity = same->inventoryCount; break;
    }
    same->quantity = quantity;
    updateAmountProduct(same);
    qorv::setQuantityProdHaveTopping(state(), *same);
    m_createOrderCtrl.orderChanged();
    return true;
}

void ProductHandlingCtrlImp::setQuantityProdHaveTopping(const OrderProductMB &line)
{
    // The qorv:: prefix is needed: inside the class, the method of the same name hides the free
    // function.
    qorv::setQuantityProdHaveTopping(state(), line);
    m_createOrderCtrl.orderChanged();
}

ProductHandlingCtrlImp::Line ProductHandlingCtrlImp::lineByIdUpdateTopping(qint64 idUpdateTopping) const
{
    for (const Line &l : std::as_const(state().listProductOrder)) {
        // Lines loaded from a saved bill get an idUpdateTopping even when they have no toppings,
        // so the number alone does not single out a topping line.
        if (carriesToppings(*l) && l->idUpdateTopping == idUpdateTopping)
            return l;
    }
    return nullptr;
}

SellingSettings ProductHandlingCtrlImp::sellingSettings() const
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    SellingSettings settings = SellingSettings::fromState(state(), c.isKitchen(), c.company());
    // The pages may outlive the screen: the check goes through the cart only while it is there.
    settings.stockCheck = [cart = weak_from_this()](const OrderProductMB &line, double quantity) {
        const auto alive = cart.lock();
        return alive ? alive->checkStock(line, quantity) : StockDecision::Accepted;
    };
    return settings;
}

// ---- one line and the cart ----

void ProductHandlingCtrlImp::updateAmountProduct(const Line &line)
{
    CreateOrderState &s = state();
    // The order of these steps matters, since each works on what the earlier ones left on the
    // line: amount, discount, pre-tax amount, then VAT and total. The closing call also merges and
    // recomputes the cart, so callers need no refresh of their own for the amounts.
    line->amount = rounding(s.scales, finiteMoney(line->quantity * line->salePrice));
    // The discount follows the new quantity or price before the pre-tax amount is taken from it.
    updateDiscountProd(s, *line);
    const double preTax = sumAtScale(s.scales, line->amount, -line->discountAmount);
    // 2 units at 50,000 make 100,000; a discount of 10,000 leaves 90,000, and one of 120,000 would
    // leave -20,000 and gives 0. The form of the test sends NaN to 0 too.
    line->totalPreTax = preTax > 0 ? preTax : 0.0;
    line->totalDiscount = setTotalDiscountProduct(s.scales, *line, s.isTaxReductionProduct);
    line->vatAmount = setVatAmount(s.scales, *line);
    line->totalAmount = setTotalAmount(s.scales, *line, s.isTaxReductionProduct);
    updateProductTopping(s, *line);
    updateListProductCreateOrder();
}

void ProductHandlingCtrlImp::updateListProductCreateOrder()
{
    CreateOrderState &s = state();
    // The loop runs over its own copy of the list, so it stays valid if a call inside changes the
    // grid. The copy holds the same line objects, so changes made to a line still reach the
    // screen's lists.
    const QList<Line> grid = s.listProduct;
    for (const Line &line : grid) {
        if (!line->isSelected)
            continue;
        updateProductCreateOrder(s, *line);
        updateVatTopping(s, *line);
        addListProductCreateOrder(line);
    }
    // addCart comes after recompute because it adds up the totals standing on the lines.
    m_createOrderCtrl.recompute();
    addCart();
    m_createOrderCtrl.checkUpdate();
}

void ProductHandlingCtrlImp::addListProductCreateOrder(const Line &line)
{
    CreateOrderState &s = state();
    QList<Line> &cart = s.listProductOrder;
    const qsizetype found = getIndex(cart, *line, carriesToppings(*line));
    // A line already in the cart keeps its place, its discount and its VAT rate, and is replaced
    // even at quantity 0. The settings below are for a line that enters the cart.
    if (found >= 0) {
        cart[found] = line;
        return;
    }
    if (line->quantity <= 0)
        return;
    line->discountAmount = 0;
    line->haveDiscountVat = false;
    line->vatRate = setVatRate(s, *line);
    // The rate has to be set first, because the VAT amount is computed from the line as it stands.
    line->vatAmount = setVatAmount(s.scales, *line);
    line->isKitchen = m_createOrderCtrl.isKitchen();
    const qsizetype promotions
        = std::count_if(cart.cbegin(), cart.cend(), [](const Line &l) { return l->isPromotion; });
    // New goods go in front of the promotion lines, which stand at the end: with 5 lines, 2 of
    // them promotions, the new one is inserted at index 3.
    cart.insert(cart.size() - promotions, line);
}

void ProductHandlingCtrlImp::removeProdCreateOrder(const Line &line)
{
    if (line->quantity > 0)
        return;
    const qint64 unit = line->productProductUnitId;
    state().listProductOrder.removeIf([unit](const Line &l) { return l->productProductUnitId == unit; });
}

// The line is taken by value because a caller may pass the cart's own pointer: removeIf destroys
// that element, and the object is still used afterwards.
void ProductHandlingCtrlImp::removeProd(Line line)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    CreateOrderState &s = state();
    line->isSelected = line->haveTopping;
    // Compared by object, so that other lines of the same product, such as another topping choice,
    // stay in the cart.
    s.listProductOrder.removeIf([&line](const Line &l) { return l == line; });
    if (line->haveTopping) {
        const qint64 unit = line->productProductUnitId;
        // The product stays selected while another line of its unit is in the cart. With two
        // topping choices, removing the first leaves it selected and removing the second clears
        // it.
        line->isSelected = std::any_of(s.listProductOrder.cbegin(), s.listProductOrder.cend(),
            [unit](const Line &l) { return l->productProductUnitId == unit; });
        line->toppings.clear();
        line->quantity = 0;
    }
    c.removeVoucherCtrl().removeVoucherType200(*line);
    c.removeVoucherCtrl().removeListVoucherType102();
    if (s.listProductOrder.isEmpty()) {
        c.recompute(); // no voucher is left to apply: the whole bill again
    } else {
        updateDiscountOrder(s);
        c.removeVoucherCtrl().removeType102WithCondition();
    }
    getListAfterApplyFilter(s);
    addCart();
    c.checkUpdate();
    c.orderChanged();
}

QCoro::Task<> ProductHandlingCtrlImp::actionRemove(Line line)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    // A line whose notifiedQuantity is 0 is taken out at once, even on a saved kitchen bill; the
    // cancel flow is for the others.
    if (c.isUpdate() && c.isKitchen() && line->notifiedQuantity != 0) {
        co_await c.cancelDishHanlingCtrl().checkRemoveProd(line, line->quantity);
        co_return;
    }
    removeProd(line);
}

// ---- the cart bar ----

void ProductHandlingCtrlImp::addCart()
{
    // Lines are counted, not units: a line with quantity 5 adds 1.
    int count = 0;
    for (const Line &l : std::as_const(state().listProductOrder)) {
        if (l->isSelected && l->quantity != 0)
            ++count;
    }
    qint64 total = 0;
    for (const Line &l : std::as_const(state().listProductOrder)) {
        // Each line is cut to a whole number before it is added, so two lines of 10.9 show 20 and
        // not 21. finiteMoney comes first because converting a non-finite double to an integer is
        // undefined.
        if (l->isSelected)
            total += qint64(std::trunc(finiteMoney(l->totalAmountMax)));
    }
    m_createOrderCtrl.setCartCounters(count, total);
}

void ProductHandlingCtrlImp::calculatorOrder()
{
    addCart();
}

void ProductHandlingCtrlImp::getProductToCreateOrder()
{
    CreateOrderState &s = state();
    QList<Line> picked;
    for (const Line &l : std::as_const(s.listProduct)) {
        if (l->isSelected && l->quantity != 0)
            picked.append(l);
    }
    if (s.listProduct.isEmpty())
        s.listProduct = picked;
    else
        updateListSelected(picked, true);
    updateListProductCreateOrder();
    m_createOrderCtrl.setSelectProduct(false);
}

// ---- the typed VAT rate ----

QCoro::Task<> ProductHandlingCtrlImp::getUpdateVatOther(Line product, int)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    const auto typed = co_await c.askText(
        c.tr().t(QStringLiteral("order_productOrder")) + QStringLiteral(": ") + product->productName);
    // A dialog closed without a text leaves the line untouched, as does a text that
    // acceptTypedVatRate turns down.
    if (!owner || !typed)
        co_return;
    const auto rate = c.acceptTypedVatRate(*typed);
    if (!rate)
        co_return;
    switch (checkStock(*product, product->quantity)) {
    case StockDecision::Accepted: break;
    case StockDecision::Refused: co_return; // the message says why; the rate is not applied
    case StockDecision::Undecided: product->quantity = product->inventoryCount; break;
    }
    updateProductVatOther(product, *rate);
}

void ProductHandlingCtrlImp::updateProductVatOther(const Line &product, int rate)
{
    product->vatRate = rate;
    // Has to be on before updateAmountProduct, whose merge skips grid lines that are not selected.
    product->isSelected = true;
    updateAmountProduct(product);
}

// ---- the line editor ----

QCoro::Task<> ProductHandlingCtrlImp::productDetail(Line line)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    LineDetailArgument argument;
    argument.product = line;
    argument.settings = sellingSettings();
    // The editor gets a guarded pointer and a static function instead of this object, so the
    // callback can find out that the screen is gone.
    argument.cancelDish
        = [owner](Line copy) { return CancelDishHanlingCtrl::cancelFromEditor(owner, std::move(copy)); };
    const Line edited = co_await LineDetailPages::openLineDetail(std::move(argument), c.services());
    if (!owner)
        co_return;
    if (!edited) {
        (void)updateMutipleItemOrder(state(), false);
        c.orderChanged();
        co_return;
    }
    CreateOrderState &s = state();
    // The editor may return another object than the one in the cart, so it is put in the old
    // line's place by identity before anything is computed. A line with toppings goes by its
    // idUpdateTopping, others by their product unit; a plain line no longer in the cart is not
    // added here.
    if (carriesToppings(*edited)) {
        addListProductCreateOrder(edited);
    } else {
        const qsizetype i = getIndex(s.listProductOrder, *edited);
        if (i >= 0)
            s.listProductOrder[i] = edited;
    }
    getListAfterApplyFilter(s);
    c.returnHandlingCtrl().giftsFollow(*edited);
    updateAmountProduct(edited);
    // The editor changes the quantity given back as the cart's field does.
    c.returnHandlingCtrl().billGiftsFollow();
    if (s.isTaxReductionProduct)
        s.orderModel.discountVatAmount = getDiscountVatAmount(s);
    // A bill line of a return stays at 0: the cashier may still give some of it back.
    if (edited->quantity <= 0 && edited->returnQuantity.value_or(0) == 0)
        removeProd(edited);
    c.orderChanged();
}

void ProductHandlingCtrlImp::scrollerToItem(int index)
{
    if (!isMobile(m_createOrderCtrl.appConfig()))
        return;
    // Index 3 scrolls to group 2; index 1, 0 or a negative one scrolls to group 0.
    Q_EMIT m_createOrderCtrl.scrollGroupsTo(index > 0 ? index - 1 : 0);
}

bool ProductHandlingCtrlImp::enableProductGroup() const
{
    return m_createOrderCtrl.isDisplayActive(QStringLiteral("PRODUCT_GROUP"));
}

// ---- the bill request's lines ----

void ProductHandlingCtrlImp::addProdDefaultToCreateOrderRequest()
{
    CreateOrderState &s = state();
    // Runs on the cart before the lines are copied, so that what it writes on them reaches the
    // request.
    getDiscountVatRateOrder(s, s.listProductOrder);
    s.listRequestProduct.clear();
    s.listRequestProduct.reserve(s.listProductOrder.size() + 3);
    // The request works on copies, so the positions and figures written for sending stay off the
    // cart's line objects. The reserve leaves room for the extra lines of the three calls that
    // follow.
    for (const Line &l : std::as_const(s.listProductOrder))
        s.listRequestProduct.append(std::make_shared<OrderProductMB>(rec::copyOf(*l)));
    updateProductVoucher(s);
    updateProductDiscountOrder(s);
    setProductTaxReduction(s.orderModel);
}

void ProductHandlingCtrlImp::setProductTaxReduction(const OrderModelMB &order)
{
    CreateOrderState &s = state();
    const double reduction = order.discountVatAmount.value_or(0);
    // No note is sent when the reduction is absent or 0, or when neither the bill nor the products
    // are under tax reduction.
    if (!(order.haveDiscountVat.value_or(false) || s.isTaxReductionProduct) || reduction == 0)
        return;
    auto note = std::make_shared<OrderProductMB>(m_createOrderCtrl.productTaxReduction());
    note->quantity = 0;
    // The feature also keeps the note in a return: convertListProductRequest drops lines at
    // quantity 0 only when they are goods or promotion lines.
    note->feature = OrderProductMB::NoteLine;
    note->productName = convertTaxReduction(reduction, m_createOrderCtrl.tr());
    s.listRequestProduct.append(note);
}

void ProductHandlingCtrlImp::convertListProductRequest()
{
    CreateOrderState &s = state();
    addProdDefaultToCreateOrderRequest();
    m_listRequestLines.clear();
    m_listToppingRequest.clear();
    int position = 1;
    for (const Line &line : std::as_const(s.listRequestProduct)) {
        int next = position + 1;
        if (s.isGas) {
            line->position = position;
            m_listRequestLines.append(line);
            position = next;
            continue;
        }
        updateListProductPrimaryRequest(s, *line, position);
        updateProdVoucherOrderRequest(s, *line, position);
        for (const Line &gift : std::as_const(line->voucherProducts))
            updateListVoucherProdRequest(s, *gift, next++);
        for (ProductToppingMB &topping : line->toppings) {
            updateListToppingRequest(s, *line, topping, next++);
            // Appended after its position and figures are set, because the list takes a copy of
            // the topping.
            m_listToppingRequest.append(topping);
        }
        m_listRequestLines.append(line);
        if (s.isReturn) {
            // A gift given back travels as a line of its own, naming its line: the back-end
            // records it against that line's gifts, not as one more unit of the product.
            for (const Line &gift : std::as_const(line->voucherProducts)) {
                if (gift->quantity <= 0)
                    continue;
                gift->parentProductId = line->productProductUnitId;
                m_listRequestLines.append(gift);
            }
        }
        position = next;
    }
    // The positions are already given, so a dropped line leaves a gap in the numbering and the
    // others keep theirs.
    if (s.isReturn) {
        // Goods and promotion lines nothing is given back of are not sent.
        m_listRequestLines.removeIf([](const Line &l) {
            return (l->feature == OrderProductMB::Goods || l->feature == OrderProductMB::PromotionLine)
                && l->quantity == 0;
        });
    }
}

void ProductHandlingCtrlImp::updateVoucherValue()
{
    CreateOrderState &s = state();
    // Each voucher is valued on the full amountSum but capped by what the earlier ones left, so
    // the list order counts. On 100,000, vouchers worth 70,000 and 50,000 are recorded as 70,000
    // and 30,000. The lower bound of 0 on the remainder keeps the clamp's range valid for a
    // negative sum.
    double remaining = s.amountSum;
    for (Voucher &v : s.listVoucher) {
        if (v.type != Voucher::TieredBillDiscount && v.type != Voucher::SimpleVoucher)
            continue;
        // The tier the bill's discount used (the best that holds), so the recorded values add up
        // to what the bill takes off.
        const double value = std::clamp(voucherDiscount(s.scales, v, s.amountSum), 0.0, std::max(remaining, 0.0));
        v.voucherValue = value;
        remaining -= value;
    }
}

// ---- loading a saved bill ----

qint64 ProductHandlingCtrlImp::newLineId() const
{
    const QList<Line> &cart = state().listProductOrder;
    for (;;) {
        const qint64 id = genId();
        // Checked against both numbers because updateProductVoucherArg also uses the result as a
        // product unit. Only lines in the cart are seen, so a loaded line has to be appended
        // before the next one asks for an identity.
        const bool taken = std::any_of(cart.cbegin(), cart.cend(),
            [id](const Line &l) { return l->idUpdateTopping == id || l->productProductUnitId == id; });
        if (!taken)
            return id;
    }
}

void ProductHandlingCtrlImp::getListProductCreateOrder(const OrderModelMB &order)
{
    CreateOrderState &s = state();
    for (const Line &line : order.products) {
        // A line object is in the cart once: the lists that show it are keyed by the object.
        if (s.listProductOrder.contains(line))
            continue;
        updateProductTopping(s, *line, s.isTaxReductionProduct);
        updateProductArg(line);
        // The gift tier is chosen by the bill's saved amount, because the cart is still being
        // filled and its own sum would be too low.
        updateProductVoucherArg(line, order.customerId, order.amount);
        // A return starts every line at 0 with what may still be given back.
        updateProdReturn(s, *line);
        // Runs after updateProdReturn, which sets the returnQuantity tested here; a line with
        // nothing left to give back has no gifts to prepare.
        if (s.isReturn && line->returnQuantity.value_or(0) != 0)
            updateProdVoucherReturn(s, *line);
        s.listProductOrder.append(line);
    }
    // The order discount is worked out once, when all the lines are in the cart.
    updateDiscountOrder(s);
    addCart();
    getListAfterApplyFilter(s);
}

void ProductHandlingCtrlImp::updateProductArg(const Line &line)
{
    const CreateOrderState &s = state();
    line->totalDiscount = setTotalDiscountProduct(s.scales, *line, s.isTaxReductionProduct);
    line->vatAmount = setVatAmount(s.scales, *line);
    // Each loaded line gets a new number, so two lines of one product with different toppings can
    // be told apart in the cart.
    line->idUpdateTopping = newLineId();
}

void ProductHandlingCtrlImp::updateProductVoucherArg(const Line &line, qint64 customerId, double amount)
{
    CreateOrderState &s = state();
    if (line->feature != OrderProductMB::PromotionLine) {
        updateListVoucherProd(customerId, line->voucherProducts, line);
        return;
    }
    // A gift of a bill-amount promotion: free while its tier holds, and kept apart from a goods
    // line of the same product by a temporary identity (its own one is kept in idOld).
    std::optional<Conditions> tier;
    // Only the first voucher of this type is looked at. If none of its tiers covers the amount,
    // the line is still set up as a promotion but carries no condition. The 100 percent is written
    // on the voucher's own tier before the copy is taken.
    for (Voucher &v : s.listVoucher) {
        if (v.type != Voucher::GiftForBillAmount)
            continue;
        for (Conditions &c : v.conditions) {
            if (c.covers(amount)) {
                c.discountPercent = 100;
                tier = c;
                break;
            }
        }
        break;
    }
    line->isPromotion = true;
    // Has to be saved before productProductUnitId is overwritten below: a gift of unit 42 keeps 42
    // in idOld and takes the new number as its unit.
    line->idOld = line->productProductUnitId;
    const qint64 id = newLineId();
    line->idAddPromotion = id;
    line->productProductUnitId = id;
    line->amount = finiteMoney(line->salePrice * line->quantity);
    line->conditions = tier;
}

void ProductHandlingCtrlImp::updateListVoucherProd(qint64 customerId, const QList<Line> &gifts, const Line &line)
{
    CreateOrderState &s = state();
    for (const Line &gift : gifts) {
        Voucher *voucher = nullptr;
        for (Voucher &v : s.listVoucher) {
            if (gift->voucherId && v.id == *gift->voucherId) {
                voucher = &v;
                break;
            }
        }
        std::optional<Conditions> matching;
        if (voucher) {
            const bool fixed
                = voucher->differentExtConditions ? voucher->differentExtConditions->isFixedQuantity : false;
            // The conditions are stamped before any is copied, so the line's list, the matching
            // condition and the gift's copies all carry the customer, the voucher and the
            // fixed-quantity flag.
            for (Conditions &c : voucher->conditions) {
                c.isFixedQuantity = fixed;
                c.customerId = customerId;
                c.idVoucher = voucher->id;
            }
            for (const Conditions &c : std::as_const(voucher->conditions)) {
                // A condition without product groups asks for the line's product unit; one with
                // groups asks for at least one group of the line, and a group without an id does
                // not count. The first condition that fits is taken.
                const bool bought = c.buyProductGroupId.isEmpty()
                    ? c.buyProductProductUnitId.contains(line->productProductUnitId)
                    : std::any_of(line->groups.cbegin(), line->groups.cend(),
                        [&c](const ProductGroups &g) { return g.id && c.buyProductGroupId.contains(*g.id); });
                if (bought) {
                    matching = c;
                    break;
                }
            }
            line->listCondition = voucher->conditions;
        } else {
            line->listCondition = std::nullopt;
        }
        // Each pass overwrites the line's condition, so the gift takes its copy within the same
        // pass.
        line->conditions = matching;
        if (!matching)
            continue; // the gift keeps its amounts as loaded
        // Summed over all gifts of the line, not just the one at hand: gifts of 20,000 and 15,000
        // give 35,000. A matching condition is only found with a voucher, so the pointer is set
        // from here on.
        double giftsPreTax = 0;
        for (const Line &g : std::as_const(line->voucherProducts))
            giftsPreTax += finiteMoney(g->totalPreTax);
        line->conditions->totalAmount = rounding(s.scales, giftsPreTax);
        line->conditions->idVoucher = voucher->id;
        gift->conditions = line->conditions;
        gift->listCondition = line->listCondition;
        priceGiftLine(s, *gift);
    }
}

// ---- the sheets ----

ProductHandlingCtrlImp::Line ProductHandlingCtrlImp::lineFromResult(const QVariant &result)
{
    // The exact type is asked for as well, because canConvert alone would accept values that
    // merely convert to a line pointer.
    if (result.canConvert<Line>() && result.metaType() == QMetaType::fromType<Line>())
        return result.value<Line>();
    if (result.metaType() != QMetaType::fromType<QVariantMap>())
        return nullptr;
    QVariantMap map = result.toMap();
    // The line's fields may sit under "product" or be the map itself. An empty map counts as no
    // line, as does the invalid value of a sheet closed without a result.
    if (map.contains(QStringLiteral("product")))
        map = map.value(QStringLiteral("product")).toMap();
    if (map.isEmpty())
        return nullptr;
    QString error;
    auto line = rec::fromJson<OrderProductMB>(QJsonObject::fromVariantMap(map), &error);
    if (!line) {
        qCWarning(lcCart) << "a sheet closed with a line that does not read:" << error;
        return nullptr;
    }
    // This is a new object that the cart does not hold, so the caller has to match it to its line
    // by identity, not by pointer.
    return std::make_shared<OrderProductMB>(std::move(*line));
}

} // namespace qorv
