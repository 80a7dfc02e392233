/*
 * Runs the topping picker for one product line: it copies the line, loads the topping groups, lays
 * the line's own toppings over them and recomputes the amounts on picks and typed quantities.
 * onInit starts getProduct, which needs the groups in place before getArgumentTopping can pick
 * from them. Picks and accepted quantity edits end in calculatorCart, which reads the quantity
 * field and the picked list and writes the totals into m_product. The groups and the picked list
 * share the same topping objects, and m_toppingFields is keyed by their addresses. addCart and
 * checkBackButton close the picker through finish.
 */
#include "picktoppingctrlimp.h"

#include "toppingotherctrl.h"

#include "createorder/utils/rounding.h"
#include "topping/toppinglog.h"
#include "topping/typednumber.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "session/appinfor/appinfor.h"
#include "utils/appconfig.h"
#include "utils/currencyutils.h"

#include <QJSEngine>
#include <QPointer>

#include <algorithm>

namespace qorv {

namespace {
// Settings handed over by the opener win; the last company's settings serve only when the argument
// has none.
SellingSettings settingsOf(const ToppingArgument &argument, const Services &services)
{
    if (argument.settings)
        return *argument.settings;
    return SellingSettings::fromCompany(services.appInfor->lastCompany().get());
}
} // namespace

PickToppingCtrlImp::PickToppingCtrlImp(ToppingArgument argument, const Services &services, QObject *parent)
    : PickToppingCtrl(services, parent)
    , m_appConfig(*services.appConfig)
    , m_registry(*services.registry)
{
    // Has to come before the std::move of `argument` below, which would leave nothing reliable to
    // read the settings from.
    m_settings = settingsOf(argument, services);
    m_state = m_settings.state();
    m_toppingArgument = std::move(argument);
}

void PickToppingCtrlImp::onInit()
{
    PickToppingCtrl::onInit();
    // The task is not awaited: onInit returns when the load first suspends, and the rest runs
    // later from the event loop.
    getProduct();
}

QString PickToppingCtrlImp::quantityText(double quantity) const
{
    return CurrencyUtils::formatCurrencyForeign(quantity, m_settings.scales.roundScaleQuantity);
}

QCoro::Task<> PickToppingCtrlImp::getProduct()
{
    const ToppingArgument &argument = m_toppingArgument;
    if (!argument.product)
        co_return; // opened without a line: nothing to show
    setFlags(argument.isUpdateTopping, argument.isAddMoreProduct, argument.isUpdateFromCreateOrder);
    // The picker edits an object of its own, so leaving without a result does not change the
    // quantity or totals of the opener's line.
    m_product = std::make_shared<OrderProductMB>(rec::copyOf(*argument.product));
    Q_EMIT productChanged();
    // The controller can be destroyed while the request is awaited, yet the coroutine still
    // resumes. The QPointer lives in the coroutine frame, so it can be tested before a member is
    // touched.
    const QPointer<PickToppingCtrlImp> self(this);
    if (m_appConfig.isOffline())
        getProductFromHive(m_product->productProductUnitId);
    else
        co_await getProductFromBE(m_product->productId.value_or(0));
    if (!self)
        co_return;
    // Runs only after the load, since it looks for the line's toppings in m_listToppingGroup;
    // after a refused load that list has no new groups to match.
    if (!m_product->toppings.isEmpty())
        getArgumentTopping();
}

QCoro::Task<> PickToppingCtrlImp::getProductFromBE(qint64 productId)
{
    const QPointer<PickToppingCtrlImp> self(this);
    setLoading(true);
    auto page = co_await m_pickToppingRepository.getProductTopping(productId);
    if (!self)
        co_return;
    // Comes after the `self` test because it already touches the controller.
    setLoading(false);
    if (!page || !page->status) {
        // No groups: the product sells without toppings once a quantity is typed; until then it
        // has the "0" the field shows. (Without an answer the request service has said why.)
        if (page)
            qCWarning(lcTopping) << "the topping groups of product" << productId << "were refused";
        calculatorCart();
        co_return;
    }
    // showGroups fills m_listToppingGroup, from which checkRequired then derives the required
    // flag, so the order matters.
    showGroups(std::move(page->data));
    checkRequired();
}

void PickToppingCtrlImp::getProductFromHive(qint64 productProductUnitId)
{
    // The offline product box does not keep topping groups yet: the product sells without them.
    Q_UNUSED(productProductUnitId)
    showGroups({});
    checkRequired();
}

void PickToppingCtrlImp::showGroups(QList<ToppingResponse> groups)
{
    // The stable sort keeps the received order among groups of equal id: ids 3, 1, 3 become 1, 3,
    // 3 with the two 3s as they arrived.
    std::stable_sort(
        groups.begin(), groups.end(), [](const ToppingResponse &a, const ToppingResponse &b) { return a.id < b.id; });
    // A group entry the back-end sent as null would have failed the read; an empty one is dropped.
    for (auto &g : groups)
        g.products.removeIf([](const std::shared_ptr<OrderProductMB> &p) { return !p; });
    m_listToppingGroup = std::move(groups);
    // The model keeps the address of this member and positions worked out from it. Replacing a
    // topping in place keeps those positions valid, but adding or removing groups or toppings
    // needs another setGroups. The callback hides the field of an unpicked topping, though the
    // field itself stays in the map for a later pick.
    m_toppingRows.setGroups(&m_listToppingGroup, [this](const OrderProductMB &topping) -> QObject * {
        return topping.isSelected ? m_toppingFields.value(&topping, nullptr) : nullptr;
    });
}

void PickToppingCtrlImp::checkRequired()
{
    if (!m_product)
        return;
    // One required group is enough to make the whole picker required.
    setRequired(std::any_of(m_listToppingGroup.cbegin(), m_listToppingGroup.cend(),
        [](const ToppingResponse &g) { return g.requiredOptional; }));
    const bool editing = isUpdateTopping() || isUpdateFromCreateOrder();
    if (isRequired()) {
        // Nothing to sell until a required topping is picked.
        m_quantityController.setText(editing ? quantityText(m_product->quantity) : QStringLiteral("0"));
        return;
    }
    // An edited line keeps its quantity, so 3 shows as 3, while a new one starts at 1. The text is
    // set first because calculatorCart reads the quantity from the field.
    m_quantityController.setText(editing ? quantityText(m_product->quantity) : QStringLiteral("1"));
    calculatorCart();
}

void PickToppingCtrlImp::getArgumentTopping()
{
    // Walks by position because entries are replaced during the loop and pickProductTopping takes
    // positions.
    for (int g = 0; g < m_listToppingGroup.size(); ++g) {
        for (int i = 0; i < m_listToppingGroup[g].products.size(); ++i) {
            const qint64 key = m_listToppingGroup[g].products[i]->productProductUnitId;
            const auto has = std::find_if(m_product->toppings.cbegin(), m_product->toppings.cend(),
                [key](const ProductToppingMB &t) { return t.productProductUnitId == key; });
            if (has == m_product->toppings.cend())
                continue;
            // The line's own topping, with its quantity and prices, takes the group's entry.
            m_listToppingGroup[g].products[i] = has->mapToOrderProductMB();
            // The pick follows the replacement: it fetches the topping again by position and
            // creates the field under the new object's address.
            pickProductTopping(g, i);
        }
    }
}

void PickToppingCtrlImp::pickProductTopping(int group, int index)
{
    const std::shared_ptr<OrderProductMB> topping = toppingAt(group, index);
    if (!m_product || !topping)
        return;
    const ToppingResponse &g = m_listToppingGroup[group];
    topping->isSelected = true;
    topping->requiredOptional = g.requiredOptional;
    // A topping brought over from the line with quantity 2 keeps 2; one that is at 0 starts with
    // 1.
    if (topping->quantity <= 0)
        topping->quantity = 1;
    pickTopping(g);
    // A topping already in the picked list is replaced where it stands, so picking it again does
    // not count it twice.
    const qsizetype at = getIndex(m_listToppingSelected, *topping);
    if (at < 0)
        m_listToppingSelected.append(topping);
    else
        m_listToppingSelected[at] = topping;
    fieldFor(*topping)->setText(quantityText(topping->quantity));
    // Picking a topping lifts a product quantity of 0 to 1. This precedes getProductTopping, whose
    // calculatorCart call takes the quantity from this field. A line edited from the order screen
    // keeps the text it has.
    if (!isUpdateFromCreateOrder())
        m_quantityController.setText(quantityText(m_product->quantity > 0 ? m_product->quantity : 1));
    getProductTopping(*topping);
    refresh(*topping);
}

// m_listGroupSelected holds copies of the groups, so a later pick in the same group overwrites its
// entry and brings in toppings replaced since the first pick.
void PickToppingCtrlImp::pickTopping(const ToppingResponse &group)
{
    const auto same = std::find_if(m_listGroupSelected.begin(), m_listGroupSelected.end(),
        [&group](const ToppingResponse &g) { return g.id == group.id; });
    if (same == m_listGroupSelected.end())
        m_listGroupSelected.append(group);
    else
        *same = group;
}

void PickToppingCtrlImp::setQuantityTopping(int group, int index)
{
    const std::shared_ptr<OrderProductMB> topping = toppingAt(group, index);
    if (!m_product || !topping)
        return;
    const ToppingResponse &g = m_listToppingGroup[group];
    // Looks the field up with value(), which adds no entry to the map, unlike fieldFor.
    QORVInputTextModel *field = m_toppingFields.value(topping.get(), nullptr);
    if (!field)
        return; // never picked: it has no quantity field
    const std::optional<double> typed = readTypedQuantity(field->text());
    if (!typed)
        return; // still being typed
    // The `true` argument goes with quantities; the money amounts in this class are rounded
    // without it.
    const double quantity = rounding(m_settings.scales, *typed, true);
    switch (m_settings.checkStock(m_ui, m_tr, *topping, quantity)) {
    case StockDecision::Accepted:
        topping->quantity = quantity;
        // The order counts here. removeProduct judges by the quantity just stored,
        // updateProductPrimary needs the picked list already pruned, and getProductTopping reads
        // the product quantity that updateProductPrimary may have reset. Typing 0 for the only
        // pick of a required picker thus empties the list, puts the product at 0 and then computes
        // the amount from that.
        removeProduct(*topping);
        updateProductPrimary(g);
        getProductTopping(*topping);
        refresh(*topping);
        break;
    case StockDecision::Refused:
        // The topping keeps its quantity; the field shows what there is.
        field->setText(quantityText(topping->inventoryCount));
        break;
    case StockDecision::Undecided: break;
    }
}

void PickToppingCtrlImp::removeProduct(OrderProductMB &topping)
{
    // Prunes the whole picked list by quantity, not just `topping`. The caller's own shared
    // pointer keeps `topping` alive when its entry goes.
    m_listToppingSelected.removeIf([](const std::shared_ptr<OrderProductMB> &t) { return t->quantity <= 0; });
    topping.isSelected = topping.quantity > 0;
    if (!topping.isSelected)
        topping.quantity = 0; // a later tap picks it again with 1
}

void PickToppingCtrlImp::updateProductPrimary(const ToppingResponse &group)
{
    // If another topping is still picked, the product keeps its quantity even when this group has
    // none left.
    const bool groupHasUnpicked = std::any_of(group.products.cbegin(), group.products.cend(),
        [](const std::shared_ptr<OrderProductMB> &t) { return t->quantity <= 0; });
    if (groupHasUnpicked && isRequired() && m_listToppingSelected.isEmpty())
        m_quantityController.setText(QStringLiteral("0"));
}

void PickToppingCtrlImp::getProductTopping(OrderProductMB &topping)
{
    updateAmountProductTopping(topping);
    // Zeroed first because calculatorCart returns early while the product's quantity text cannot
    // be read; the picker then shows 0 instead of an outdated amount.
    setTotalAmountCart(0);
    calculatorCart();
}

void PickToppingCtrlImp::updateAmountProductTopping(OrderProductMB &topping) const
{
    const StoreScales whole{0, m_settings.scales.roundScaleQuantity};
    // Each figure builds on the one before. Quantity 2 at 15000 gives an amount of 30000; a
    // discount of 5000 leaves 25000 before tax, and a VAT amount of 2000 makes the total 27000.
    topping.amount = rounding(whole, topping.quantity * topping.salePrice);
    topping.totalPreTax = sumAtScale(m_settings.scales, topping.amount, -topping.discountAmount);
    topping.vatAmount = setVatAmount(m_settings.scales, topping);
    topping.totalAmount = rounding(whole, topping.totalPreTax + topping.vatAmount);
}

void PickToppingCtrlImp::calculatorCart()
{
    if (!m_product)
        return;
    double quantity = 0;
    // An empty field counts as 0, whereas text that is not yet a number leaves the product and its
    // totals untouched.
    if (!m_quantityController.text().trimmed().isEmpty()) {
        const std::optional<double> typed = readTypedQuantity(m_quantityController.text());
        if (!typed)
            return; // still being typed
        quantity = rounding(m_settings.scales, *typed, true);
    }
    // Beyond a tracked stock the picker sells what there is; the field keeps what was typed.
    const bool capped = m_product->inventoryTracking && !m_settings.allowOverStock && !m_settings.isReturn;
    // With a stock of 5, a typed 8 sells 5; with a stock of -2 it sells 0, never a negative
    // quantity.
    if (capped && quantity > m_product->inventoryCount)
        quantity = std::max(0.0, m_product->inventoryCount);
    // Stored before the totals, because updateTotalAmountMax multiplies by it.
    m_product->quantity = quantity;
    updateTotalAmountMax(*m_product, updateTotalAmountTopping());
    setTotalAmountCart(rounding(m_settings.scales, m_product->totalAmountMax));
    Q_EMIT productChanged();
}

double PickToppingCtrlImp::updateTotalAmountTopping()
{
    double sum = 0;
    // Besides summing, this writes amount and totalPreTax into each picked topping. Unit prices of
    // 5000 and 3000 with quantities 2 and 1, and a discount of 1000 on the second, give 10000 +
    // 2000 = 12000.
    for (const auto &t : std::as_const(m_listToppingSelected)) {
        t->amount = rounding(m_settings.scales, t->quantity * t->unitPrice.value_or(0));
        t->totalPreTax = sumAtScale(m_settings.scales, t->amount, -t->discountAmount);
        sum = sumAtScale(m_settings.scales, sum, t->totalPreTax);
    }
    return sum;
}

void PickToppingCtrlImp::updateTotalAmountMax(OrderProductMB &product, double toppingTotal) const
{
    const StoreScales &scales = m_settings.scales;
    // Net of the line's discount, as the cart reckons it, so the amount with toppings is the
    // same figure the cart shows for the line.
    const double gross = rounding(scales, product.salePrice * product.quantity);
    // A discount larger than the gross price leaves 0, not a negative amount.
    product.totalPreTax = std::max(0.0, sumAtScale(scales, gross, -product.discountAmount));
    // toppingTotal is for one unit of the product: 12000 with a product quantity of 3 makes 36000.
    product.totalAmountTopping = rounding(scales, toppingTotal * product.quantity);
    product.totalAmountMax
        = sumAtScale(scales, product.totalAmountTopping, product.totalPreTax, product.discountAmount);
}

void PickToppingCtrlImp::addCart()
{
    if (!m_product)
        return;
    // requiredOptional was stamped on each topping by pickProductTopping from its group, so the
    // picked list alone answers this.
    if (isRequired()
        && std::none_of(m_listToppingSelected.cbegin(), m_listToppingSelected.cend(),
            [](const std::shared_ptr<OrderProductMB> &t) { return t->requiredOptional; })) {
        showSnackBar(QStringLiteral("order_primaryToppingEmpty"), 2000, false);
        return;
    }
    // The list is rebuilt from the picks, so toppings already on an edited line are not appended a
    // second time.
    m_product->toppings.clear();
    m_product->isSelected = true;
    if (m_product->quantity > 0) {
        for (const auto &t : std::as_const(m_listToppingSelected)) {
            t->parentProductId = m_product->productProductUnitId;
            m_product->toppings.append(t->mapToProductToppingMB());
        }
    }
    const bool fromToppingLines = isUpdateTopping() || isAddMoreProduct();
    if (m_product->quantity > 0) {
        ToppingArgument result;
        result.product = m_product;
        result.productHandlingCtrl = m_toppingArgument.productHandlingCtrl;
        result.isUpdateTopping = isUpdateTopping();
        result.isAddMoreProduct = false;
        result.isUpdateFromCreateOrder = isUpdateFromCreateOrder();
        // Hands on the opener's settings as received, so they stay empty if none were given, even
        // though m_settings was filled from the company.
        result.settings = m_toppingArgument.settings;
        finish(QVariant::fromValue(result), fromToppingLines);
        return;
    }
    if (isUpdateTopping()) {
        // Nothing left of the line: it leaves the cart.
        if (const auto cart = m_toppingArgument.productHandlingCtrl.lock()) {
            // m_product is a copy, so the cart's own line has to be found by its topping-update id
            // before it can be removed.
            if (const auto line = cart->lineByIdUpdateTopping(m_product->idUpdateTopping))
                cart->removeProd(line);
        }
        finish(QVariant(), true);
        return;
    }
    if (isAddMoreProduct())
        finish(QVariant(), false); // nothing to add: the topping lines stay as they were
}

void PickToppingCtrlImp::checkBackButton()
{
    // An empty result tells the opener that nothing was chosen.
    finish(QVariant(), isUpdateTopping() || isAddMoreProduct());
}

void PickToppingCtrlImp::finish(const QVariant &result, bool alsoToppingLines)
{
    // A slot connected to closeRequested may destroy this controller, so m_registry is read only
    // after `self` is tested.
    const QPointer<PickToppingCtrlImp> self(this);
    Q_EMIT closeRequested(result);
    if (!self || !alsoToppingLines)
        return;
    if (auto *lines = m_registry.find<ToppingOtherCtrl>())
        lines->close();
}

QORVInputTextModel *PickToppingCtrlImp::fieldFor(const OrderProductMB &topping)
{
    // The reference into the map lets the new field be stored without a second lookup; a missing
    // key is inserted as null first.
    QORVInputTextModel *&field = m_toppingFields[&topping];
    if (!field) {
        field = new QORVInputTextModel(this);
        // With this ownership and the picker as parent, the field lives as long as the picker and
        // is not left to the QML engine's garbage collector.
        QJSEngine::setObjectOwnership(field, QJSEngine::CppOwnership);
    }
    return field;
}

void PickToppingCtrlImp::refresh(const OrderProductMB &topping)
{
    for (int g = 0; g < m_listToppingGroup.size(); ++g) {
        for (int i = 0; i < m_listToppingGroup[g].products.size(); ++i) {
            // Compares addresses, not ids, so a separate object for the same topping in another
            // group is not redrawn.
            if (m_listToppingGroup[g].products[i].get() == &topping)
                m_toppingRows.refreshTopping(g, i);
        }
    }
}

} // namespace qorv
